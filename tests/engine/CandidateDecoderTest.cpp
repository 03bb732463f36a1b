#include "engine/CandidateDecoder.h"

#include "support/Pictures.h"
#include "support/Sandbox.h"

#include <random>

using platform::Sampling;

namespace {

class CRandomChanges {
public:
    int Below(std::size_t bound) { return static_cast<int>(m_random() % bound); }

    /// Favours the places and the values where resuming is most likely to go wrong.
    ByteRange Apply(Bytes& jpeg, std::size_t scanStart, std::size_t scanEnd)
    {
        const std::size_t inScan = scanStart + Below(scanEnd - scanStart);
        const std::size_t places[] = {
            inScan,
            inScan,
            inScan,
            scanStart - 2 + Below(5),
            scanEnd - 6 + Below(8),
            static_cast<std::size_t>(std::find(jpeg.begin() + inScan, jpeg.end(), 0xFF) - jpeg.begin()) +
                Below(2),
            static_cast<std::size_t>(Below(jpeg.size()))};
        const std::size_t begin = std::min(places[Below(std::size(places))], jpeg.size() - 1);
        const std::size_t lengths[] = {1, 1, 1, 2, 3, static_cast<std::size_t>(1 + Below(200))};
        const ByteRange range = {begin, std::min(begin + lengths[Below(std::size(lengths))], jpeg.size())};
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const int values[] = {Below(256), Below(256), Below(256), 0xFF, 0xFF, 0x00, 0xD0 + Below(10)};
            jpeg[i] = values[Below(std::size(values))];
        }
        // Markers that are fatal between the scans of a progressive stream only end a sequential scan early.
        if (const std::uint8_t codes[] = {0xC5, 0x1C, 0x0F, 0xC0, 0xDA, 0xD8, 0x02};
            range.end - range.begin >= 2 && Below(4) == 0) {
            jpeg[range.begin] = 0xFF;
            jpeg[range.begin + 1] = codes[Below(std::size(codes))];
        }
        return range;
    }

private:
    std::mt19937 m_random;
};

std::optional<std::size_t> FirstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int i = 0; i < 3 * a.width(); ++i) {
            if (a.scanLine(y)[i] != b.scanLine(y)[i])
                return y * a.bytesPerLine() + i;
        }
    }
    return std::nullopt;
}

void CompareWithWholeDecodes(const Bytes& untouched, std::size_t scanEnd, CRandomChanges& changes)
{
    const CImageFunc imageFunc;
    CCandidateDecoder decoder(imageFunc, Codec::BuiltIn, untouched, CCandidateDecoder::Effort::Least);
    ASSERT_TRUE(decoder.LoadReference());
    const QImage reference = Decoded(untouched);

    for (int trial = 0; trial < 150; ++trial) {
        Bytes candidate = untouched;
        const ByteRange changed = changes.Apply(candidate, ScanStart(untouched), scanEnd);
        SCOPED_TRACE(testing::Message() << "bytes " << changed.begin << " to " << changed.end);
        if (const auto info = platform::ReadJpegInfo(candidate); info && info->width * info->height > 100'000)
            continue;
        const QImage expected = Decoded(candidate);

        ASSERT_EQ(decoder.Decodes(candidate, changed), !expected.isNull());
        ASSERT_EQ(decoder.Load(candidate, changed), expected.size() == reference.size());
        if (expected.size() != reference.size())
            continue;
        const auto expectRows = [&](int first, int end) {
            const PixelView rows = decoder.Rows(first, end);
            for (int y = first; y < end; ++y)
                ASSERT_TRUE(std::ranges::equal(rows.Row(y), CImageFunc::ViewOf(expected).Row(y)))
                    << "row " << y;
        };
        const int someRow = changes.Below(reference.height());
        if (trial % 2 == 0)
            expectRows(someRow, std::min(someRow + 4, reference.height()));
        ASSERT_EQ(decoder.FirstDifferentByte(), FirstDifference(reference, expected));
        expectRows(someRow, someRow + 1);
        expectRows(0, reference.height());
    }
}

class CandidateDecoderTest : public CSandboxTest, public testing::WithParamInterface<Sampling> {};

} // namespace

TEST_P(CandidateDecoderTest, GivesTheVerdictAndThePixelsOfAWholeDecode)
{
    CRandomChanges changes;
    // The last picture is long enough for libjpeg's fast bit reader, which leaves the final kilobytes alone.
    for (const auto& [size, quality] :
         {std::pair{QSize(1, 1), 90}, {QSize(37, 51), 90}, {QSize(101, 131), 100}}) {
        for (const int restartInterval : {0, 1, 5}) {
            const Bytes sound =
                WithSegment(MakeJpeg(size.width(), size.height(), {quality, GetParam(), restartInterval}),
                            0xE1, Bytes(60, 'x'));
            Bytes damaged = sound;
            std::ranges::copy(FromHex("FFD9"),
                              damaged.begin() + (ScanStart(sound) + sound.size() * 3 - 6) / 4);
            for (const Bytes& untouched :
                 {sound, damaged, Joined({sound, FromHex("0102 FFD8 0304 FFD9 05")})}) {
                SCOPED_TRACE(testing::Message() << "width " << size.width() << ", restarts "
                                                << restartInterval << ", " << untouched.size() << " bytes");
                ASSERT_NO_FATAL_FAILURE(CompareWithWholeDecodes(untouched, sound.size(), changes));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samplings, CandidateDecoderTest,
                         testing::Values(Sampling::Ycc444, Sampling::Ycc422, Sampling::Ycc420,
                                         Sampling::Ycc440, Sampling::Grey));
