/*
 * Checks that CCandidatePicture turns the picture of one candidate into that of the next by
 * decoding only the rows that differ, with the same result as a whole decode. One picture and one
 * CCandidatePicture go through all the steps, so each step starts from what the last one left.
 */
#include "app/CandidatePicture.h"

#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace {

struct Step {
    const char* what;
    Bytes candidate;
    std::optional<RowRange> changedRows; ///< Nothing: to be decoded whole.
};

} // namespace

TEST(CandidatePictureTest, EachCandidateIsItsWholeDecodeAfterDecodingOnlyTheRowsThatDiffer)
{
    // Each MCU row of 16 pixel rows is a restart interval of its own. A change shows in its own row, and the
    // decoder finds itself again at the latest after the next.
    const Bytes untouched = WithSegment(MakeJpeg(256, 256, {.restartInterval = 16}), 0xE1, Bytes(100, 'x'));
    const auto changedAt = [&untouched](std::size_t position) {
        Bytes candidate = untouched;
        candidate[position] ^= 0x10;
        return candidate;
    };
    const Bytes inFifthRow = changedAt(FindMarker(untouched, 0xD3) + 100);
    // The first 0xD3 marker ends the fourth MCU row, so a change behind it starts at pixel row 4 *
    // 16 = 64 and may reach 96. Behind 0xD6 it covers 112 to 128. The second step also has to put
    // the first change back, which joins both to 64 to 128.
    const Step steps[] = {
        {"two MCU rows", inFifthRow, RowRange{64, 96}},
        {"another, the first put back", changedAt(FindMarker(untouched, 0xD6) + 100), RowRange{64, 128}},
        {"the untouched data", untouched, RowRange{112, 128}},
        {"a changed table", changedAt(FindMarker(untouched, 0xDB) + 10), std::nullopt},
        {"bytes that no decoder reads", changedAt(FindMarker(untouched, 0xE1) + 50), RowRange{}},
        {"the first again", inFifthRow, RowRange{64, 96}},
    };

    CCandidatePicture pictures;
    pictures.Reset(untouched, Decoded(untouched));
    QImage picture = Decoded(untouched);
    for (const Step& step : steps) {
        const QImage before = picture;
        EXPECT_EQ(pictures.Update(step.candidate,
                                  CCandidatePicture::DifferingBytes(untouched, step.candidate), picture),
                  step.changedRows)
            << step.what;
        // Where the update declines, it must leave the picture alone, as the next step builds on
        // it.
        EXPECT_EQ(picture, step.changedRows ? Decoded(step.candidate) : before) << step.what;
    }

    pictures.Forget();
    picture = QImage();
    EXPECT_EQ(pictures.Update(inFifthRow, CCandidatePicture::DifferingBytes(untouched, inFifthRow), picture),
              RowRange({0, 256}));
    EXPECT_EQ(picture, Decoded(inFifthRow));
}

TEST(CandidatePictureTest, FindsTheBytesInWhichCandidatesDiffer)
{
    const Bytes data(10'000, 0x55);
    for (const ByteRange changed : {ByteRange{0, 1}, ByteRange{4095, 4097}, ByteRange{9000, 10'000}}) {
        Bytes candidate = data;
        // Changes only the outermost bytes, for the last range 9000 and 9999; the equal bytes
        // between them still belong to the range found.
        candidate[changed.begin] = candidate[changed.end - 1] = 0;
        const ByteRange found = CCandidatePicture::DifferingBytes(data, candidate);
        EXPECT_EQ(std::pair(found.begin, found.end), std::pair(changed.begin, changed.end));
    }
    EXPECT_TRUE(CCandidatePicture::DifferingBytes(data, data).IsEmpty());
}
