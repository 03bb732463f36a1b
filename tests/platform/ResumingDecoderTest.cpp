// That the pixels are right is shown by the candidate decoder's tests; these show that work is saved.

#include "platform/ResumingDecoder.h"

#include "support/Pictures.h"
#include "support/Sandbox.h"

using namespace platform;
using Effect = CResumingDecoder::Effect;

namespace {

// The changed range is half-open, so it covers one byte. With flippedBits 0 the variant equals the
// original although a change is announced.
Effect EffectOfChangeAt(const Bytes& jpeg, std::size_t position, int flippedBits = 1)
{
    Bytes variant = jpeg;
    variant[position] ^= flippedBits;
    return CResumingDecoder(jpeg).Begin(variant, {position, position + 1});
}

} // namespace

TEST(ResumingDecoderTest, DecodesNothingOrEverythingOnlyWhereItMust)
{
    const Bytes plain = WithSegment(MakeJpeg(64, 64), 0xE1, Bytes(100, 'x'));
    const Bytes trailing = Joined({plain, Bytes(100, 'x')});
    const Bytes progressive = WithSegment(MakeJpeg(64, 64, {.progressive = true}), 0xFE, Bytes(100, 'x'));
    const Bytes unclosed = Joined({ByteSpan(plain).first(plain.size() - 2), Bytes(100, 'x')});
    const std::size_t inScan = ScanStart(plain) + 100;
    Bytes strayEnd = plain;
    std::ranges::copy(FromHex("FFD9"), strayEnd.begin() + inScan);

    // None of these reach a pixel: an application segment, a comment, a byte that stays the same,
    // and bytes after an end marker, even a stray one inside the scan.
    EXPECT_EQ(EffectOfChangeAt(plain, 50), Effect::None);
    EXPECT_EQ(EffectOfChangeAt(progressive, 50), Effect::None);
    EXPECT_EQ(EffectOfChangeAt(plain, inScan, 0), Effect::None);
    EXPECT_EQ(EffectOfChangeAt(trailing, plain.size() + 50), Effect::None);
    EXPECT_EQ(EffectOfChangeAt(strayEnd, inScan + 2), Effect::None);

    EXPECT_EQ(EffectOfChangeAt(plain, ScanStart(plain)), Effect::OnRows);
    EXPECT_EQ(EffectOfChangeAt(trailing, inScan), Effect::OnRows);
    // Flipping the lowest bit turns the stray FF into FE, so the marker is gone and the data after
    // it counts again.
    EXPECT_EQ(EffectOfChangeAt(strayEnd, inScan), Effect::OnRows);

    // These touch a segment length, a quantization table or the end marker, or a stream that is
    // progressive or has no end marker.
    EXPECT_EQ(EffectOfChangeAt(plain, 5), Effect::Unknown);
    EXPECT_EQ(EffectOfChangeAt(plain, FindMarker(plain, 0xDB) + 10), Effect::Unknown);
    EXPECT_EQ(EffectOfChangeAt(plain, plain.size() - 1), Effect::Unknown);
    EXPECT_EQ(EffectOfChangeAt(progressive, progressive.size() - 50), Effect::Unknown);
    EXPECT_EQ(EffectOfChangeAt(unclosed, inScan), Effect::Unknown);
}

TEST(ResumingDecoderTest, BeginsAtTheChangedRowAndEndsWhereTheStreamIsItselfAgain)
{
    const Bytes jpeg = MakeJpeg(256, 256, {.restartInterval = 16});
    // With 16-pixel units, 16 units make one row of 256 pixels, so a restart marker ends each row.
    // D0 follows the first, D3 the fourth.
    const std::size_t inFifthRow = FindMarker(jpeg, 0xD3) + 100;
    Bytes variant = jpeg;
    variant[inFifthRow] ^= 0x10;

    CResumingDecoder decoder(jpeg);
    ASSERT_EQ(decoder.Begin(variant, {inFifthRow, inFifthRow + 1}), Effect::OnRows);
    // A stride of 0 puts every row in the same buffer, as only the row numbers matter here.
    Bytes row(RowStride(256));
    while (decoder.DecodeMore({row.data(), 0})) {
    }

    EXPECT_EQ(decoder.FirstRow(), 4 * 16);
    // The fifth row ends at 80; one more row of units is allowed, up to 96.
    EXPECT_LE(decoder.EndRow(), 6 * 16);
}
