/*
 * Decodes JPEG streams with the built-in codec into both kinds of target, a CImageData record and
 * an IplImageHeader slot, and checks what happens to the target on success and on each kind of
 * failure. Streams without usable parameters must leave the slot alone, while one that breaks off
 * later replaces it and keeps the rows it got. The remaining tests cover resampling, fitted
 * drawing and the log file.
 */
#include "toolkit/ImageFunc.h"

#include "support/Pictures.h"
#include "support/Sandbox.h"

#include <QPainter>

#include <random>

using platform::DecodeStatus;

namespace {

// The frame header holds marker, length and precision in five bytes, followed by height and width
// in two bytes each, high byte first. The text must therefore give four bytes, height first.
Bytes WithSize(Bytes jpeg, const char* hexHeightAndWidth)
{
    const Bytes size = FromHex(hexHeightAndWidth);
    std::copy(size.begin(), size.end(), jpeg.begin() + FindMarker(jpeg, 0xC0) + 5);
    return jpeg;
}

/// 8 x 8 pixels of four channels, all at half their range: every block is the two one-bit codes for nothing.
Bytes FourChannelJpeg()
{
    // Each Huffman table has one code of one bit: the count 01, fifteen zero counts and the symbol
    // 0, the last two from Bytes(16). Four blocks with a DC and an AC code each take eight bits,
    // so the single byte 00 before FFD9 is the whole scan.
    return Joined({FromHex("FFD8 FFDB 0043 00"), Bytes(64, 1),
                   FromHex("FFC0 0014 08 0008 0008 04 011100 021100 031100 041100"),
                   FromHex("FFC4 0014 00 01"), Bytes(16), FromHex("FFC4 0014 10 01"), Bytes(16),
                   FromHex("FFDA 000E 04 0100 0200 0300 0400 003F00 00 FFD9")});
}

} // namespace

class ImageFuncTest : public CSandboxTest {
protected:
    const CImageFunc m_imageFunc;
    CImageData m_image;
};

TEST_F(ImageFuncTest, ARecordTakesTheShapeOfItsPicture)
{
    // A row takes 11 * 3 = 33 bytes, padded to 36, and ten rows make 360.
    ASSERT_TRUE(m_imageFunc.DecodeToImageData(MakeJpeg(11, 10), m_image, Codec::BuiltIn));
    EXPECT_EQ(m_image.pixels.size(), 360U) << "the size that marks an empty record is a size like any other";

    const Bytes grey = MakeJpeg(7, 5, {.sampling = platform::Sampling::Grey});
    ASSERT_TRUE(m_imageFunc.DecodeToImageData(grey, m_image, Codec::BuiltIn));
    EXPECT_EQ(m_image.rowPadding, 3);
    EXPECT_EQ(m_image.byteSize, 24 * 5);
    const int level = qRed(Decoded(grey).pixel(6, 4));
    EXPECT_EQ(CImageFunc::GetPixelRgb(m_image, 6, 4), MakeColour(level, level, level));
}

TEST_F(ImageFuncTest, TheBufferIsReusedUntilTheDepthChanges)
{
    ASSERT_TRUE(CImageFunc::DecodeIjlImageData(MakeJpeg(8, 8), m_image));
    const std::uint8_t* buffer = m_image.pixels.data();
    m_image.byteSize = 1;
    ASSERT_TRUE(CImageFunc::DecodeIjlImageData(MakeJpeg(8, 8, {}, 1), m_image));
    // The second picture has the same shape, so neither the buffer nor byteSize is set up again;
    // the false 1 proves it.
    EXPECT_EQ(m_image.pixels.data(), buffer);
    EXPECT_EQ(m_image.byteSize, 1);

    ASSERT_TRUE(CImageFunc::DecodeIjlImageData(FourChannelJpeg(), m_image));
    EXPECT_EQ(m_image.bitsPerPixel, 32);
    EXPECT_EQ(m_image.byteSize, 8 * 8 * 4);
    CImageFunc::MakeTrueColour(m_image);
    // A colour at half its range, scaled by a fourth channel at half, leaves a quarter of 255, cut
    // to 63.
    EXPECT_EQ(m_image.pixels, Bytes(8 * 8 * 3, 63));

    IplImageHeader slot;
    ASSERT_TRUE(m_imageFunc.DecodeToIpl(FourChannelJpeg(), slot, Codec::BuiltIn));
    EXPECT_EQ(slot.pixel(7, 7), qRgb(63, 63, 63));
}

TEST_F(ImageFuncTest, AStreamWithoutUsableParametersLeavesTheSlotAsItWas)
{
    const Bytes jpeg = MakeJpeg(16, 16);
    Bytes noise(4096);
    // The generator starts from its default seed, so the noise is the same in every run.
    std::generate(noise.begin(), noise.end(), std::minstd_rand());
    // The last two cases patch only the size of a valid stream: a width of 0, and 65280 x 65280
    // pixels, which at three bytes each need about 12.8 billion bytes.
    const std::pair<Bytes, DecodeStatus> cases[] = {
        {{}, DecodeStatus::BadParameters},
        {noise, DecodeStatus::BadParameters},
        {Bytes(jpeg.begin(), jpeg.begin() + 100), DecodeStatus::BadParameters},
        {WithSize(jpeg, "0010 0000"), DecodeStatus::EmptyPicture},
        {WithSize(jpeg, "FF00 FF00"), DecodeStatus::OutOfMemory},
    };
    IplImageHeader slot = MakePicture(3, 3);
    for (const auto& [data, status] : cases) {
        EXPECT_EQ(m_imageFunc.DecodeToIplStatus(data, slot, Codec::BuiltIn), status);
        EXPECT_FALSE(m_imageFunc.DecodeToIpl(data, slot, Codec::BuiltIn));
        EXPECT_FALSE(m_imageFunc.DecodeToImageData(data, m_image, Codec::BuiltIn));
        EXPECT_EQ(slot, MakePicture(3, 3));
    }
}

TEST_F(ImageFuncTest, ATruncatedStreamFailsAndLeavesItsRowsOnWhite)
{
    const Bytes jpeg = MakeJpeg(64, 64);
    // The cut lies midway between the start of the scan and the end, so the headers are complete
    // and only picture data is missing.
    const ByteSpan half = ByteSpan(jpeg).first((ScanStart(jpeg) + jpeg.size()) / 2);
    IplImageHeader slot = MakePicture(3, 3);
    EXPECT_EQ(m_imageFunc.DecodeToIplStatus(half, slot, Codec::BuiltIn), DecodeStatus::BadData);
    EXPECT_EQ(slot.copy(0, 0, 64, 16), Decoded(jpeg).copy(0, 0, 64, 16));
    EXPECT_EQ(slot.pixel(63, 63), qRgb(255, 255, 255));

    EXPECT_TRUE(CImageFunc::TestDecodeFile(Write("whole.jpg", jpeg)));
    EXPECT_FALSE(CImageFunc::TestDecodeFile(Write("half.jpg", half)));
    EXPECT_FALSE(CImageFunc::TestDecodeFile(PathOf("missing.jpg")));
}

TEST_F(ImageFuncTest, ResampleTakesTheNearestPixelBefore)
{
    const QImage source = MakePicture(3, 4);
    QImage target(6, 2, QImage::Format_BGR888);
    // Only the bits and the size are passed, so the row padding of the target has to be worked out
    // inside: 18 bytes become 20.
    CImageFunc::Resample(target.bits(), target.size(), CImageFunc::ViewOf(source));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(target.pixel(x, y), source.pixel(x / 2, 2 * y));
    }
}

TEST_F(ImageFuncTest, ARegionIsDrawnCentredWithItsProportions)
{
    struct Case {
        QRect region;
        QSize target;
        QRect covered;
    };
    // The smaller scale wins and the spare room is halved, rounding down: 100 x 50 in 50 x 50
    // becomes 50 x 25, starting at 25 / 2 = 12. A height of 100 x 1 in 10 x 10 shrinks to 0, so
    // nothing is drawn.
    const Case cases[] = {
        {{5, 7, 100, 50}, {200, 200}, {0, 50, 200, 100}}, {{5, 7, 100, 50}, {50, 50}, {0, 12, 50, 25}},
        {{9, 0, 20, 60}, {40, 30}, {15, 0, 10, 30}},      {{0, 0, 100, 1}, {10, 10}, {0, 5, 10, 0}},
        {{4, 4, 0, 0}, {10, 10}, {0, 0, 0, 0}},
    };
    const QImage source = MakePicture(110, 60);
    const QPoint origin(1000, 2000);
    for (const auto& [region, target, covered] : cases) {
        QImage canvas(target, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The origin moves only the returned rectangle; the pixels below are still expected at
        // canvas coordinates.
        EXPECT_EQ(CImageFunc::DrawRegionFitted(painter, CImageFunc::ViewOf(source), region, target, origin),
                  covered.translated(origin));
        for (int y = 0; y < target.height(); ++y) {
            // White stands for untouched, so the source must not contain a white pixel.
            for (int x = 0; x < target.width(); ++x)
                ASSERT_EQ(canvas.pixelColor(x, y) != Qt::white, !covered.isEmpty() && covered.contains(x, y));
        }
        if (!covered.isEmpty()) {
            EXPECT_EQ(canvas.pixel(covered.topLeft()), source.pixel(region.topLeft()));
        }
    }
}

TEST_F(ImageFuncTest, LogLinesAreAppendedInCodePage932)
{
    EXPECT_TRUE(CImageFunc::AppendLogLine("", PathOf("a.log")));
    EXPECT_TRUE(CImageFunc::AppendLogLine("表", PathOf("a.log")));
    // The empty line gives the first 0D0A; the second call appends behind it. The second byte of 表
    // is 5C, the backslash, and must pass unchanged.
    EXPECT_EQ(ContentsOf(PathOf("a.log")), FromHex("0D0A 955C 0D0A"));
    EXPECT_FALSE(CImageFunc::AppendLogLine("line", PathOf("missing/a.log")));
}
