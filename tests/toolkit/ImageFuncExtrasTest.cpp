/*
 * Runs pixel operations on pictures small enough to work out by hand, then saves, loads and draws
 * BMP files in a sandbox folder. Picture and Grey turn a flat list into a CImageData, and
 * ColoursOf turns one back into a list, so input and expectation read alike, row by row. ColoursOf
 * appends in the order of ForEachPixel and therefore depends on that walk going along the rows.
 */
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "toolkit/ImageFunc.h"
#include "toolkit/extras/BitmapFile.h"
#include "toolkit/extras/PixelWalk.h"

using Colours = std::vector<Colour>;

namespace {

// The height follows from the list, so its length has to be a multiple of the width; colours of an
// incomplete last row would be left out.
CImageData Picture(int width, const Colours& colours)
{
    CImageData image;
    image.Allocate(width, static_cast<int>(colours.size()) / width);
    ForEachPixel(AreaOf(image),
                 [&](int x, int y) { CImageFunc::SetPixelRgb(image, x, y, colours[y * width + x]); });
    return image;
}

Colours ColoursOf(const CImageData& image)
{
    Colours colours;
    ForEachPixel(AreaOf(image),
                 [&](int x, int y) { colours.push_back(CImageFunc::GetPixelRgb(image, x, y)); });
    return colours;
}

// The assignment replaces the whole buffer, so the levels must fill width times height exactly,
// without padding at the row ends.
CImageData Grey(int width, const Bytes& levels)
{
    CImageData grey = CImageData::MakeByteBuffer(width, static_cast<int>(levels.size()) / width);
    grey.pixels = levels;
    return grey;
}

} // namespace

TEST(BlendTest, FourEqualColoursBlendToThatColour)
{
    for (int level = 0; level < 256; ++level) {
        const Colour colour = MakeColour(level, 255 - level, level / 2);
        // The full weight is a legal value, hence the inclusive bound. Dividing one weight by 3
        // makes the two differ, and a rounding loss in their products would show as a changed
        // colour.
        for (int weight = 0; weight <= CImageFunc::kWeightScale; ++weight)
            ASSERT_EQ(CImageFunc::Blend4({colour, colour, colour, colour}, weight, weight / 3), colour);
    }
}

TEST(BlendTest, TheWeightsLeadFromCornerToCorner)
{
    const std::array<int, 3> cases[] = {{0, 0, 200},   {512, 0, 0},   {0, 512, 40},   {512, 512, 240},
                                        {128, 0, 150}, {0, 256, 120}, {256, 256, 120}};
    // A weight of 512 is all the way to the next corner. With 128 across and 0 down, the result is
    // (200 * 384 + 0 * 128) / 512 = 150; with 256 both ways it is the mean of all four, 480 / 4 =
    // 120.
    for (const auto& [weightX, weightY, level] : cases)
        EXPECT_EQ(CImageFunc::Blend4Grey({200, 0, 40, 240}, weightX, weightY), level);
}

TEST(RotateTest, RightAnglesLoseNothing)
{
    const CImageData source = Picture(2, {0x10, 0xFF00, 0x300000, 0xFFFFFF});
    EXPECT_EQ(ColoursOf(CImageFunc::Rotate(source, 0)), ColoursOf(source));
    // A positive angle turns counter-clockwise: the right column, 0xFF00 over 0xFFFFFF, becomes
    // the top row.
    EXPECT_EQ(ColoursOf(CImageFunc::Rotate(source, 90)), Colours({0xFF00, 0xFFFFFF, 0x10, 0x300000}));
    EXPECT_EQ(ColoursOf(CImageFunc::Rotate(source, -180)), Colours({0xFFFFFF, 0x300000, 0xFF00, 0x10}));
    EXPECT_TRUE(CImageFunc::Rotate({}, 30).pixels.empty());
}

TEST(RotateTest, PixelsAreBlendedAndThoseFromOutsideAreNotWritten)
{
    // Turned by 60 degrees, the pixel right of the centre comes from half-way between two columns.
    const CImageData source = Picture(3, {0, 0, 200, 0, 0, 200, 0, 0, 200});
    // All rows are alike, so only the column counts: 1 + cos 60° = 1.5 takes half of 0 and half of
    // 200.
    EXPECT_EQ(CImageFunc::GetPixelRgb(CImageFunc::Rotate(source, 60), 2, 1), 100U);

    CImageData target = Picture(2, {7, 7});
    CImageFunc::RotateRegion(target, source, 180, {3, 3}, {0, 1, 2, 1}, {2, 0, 50, 50});
    // The second pixel has no source inside the region and keeps its 7 instead of turning black.
    EXPECT_EQ(ColoursOf(target), Colours({200, 7}));
}

TEST(FilterTest, TheMedianRemovesASpeckFromEachChannel)
{
    // The centre sees 1 2 3 4 6 7 8 9 99 and takes the fifth, 6. At the border the nearest pixel
    // counts again: the top left corner sees 1 four times, 2 and 4 twice each and 99, which gives
    // 2.
    EXPECT_EQ(CImageFunc::MedianFilterGrey(Grey(3, {1, 2, 3, 4, 99, 6, 7, 8, 9})).pixels,
              Bytes({2, 3, 3, 4, 6, 6, 7, 8, 9}));
    EXPECT_EQ(ColoursOf(CImageFunc::MedianFilter(Picture(3, {0x010305, 0xFF0200, 0x030107}))),
              Colours({0x010305, 0x030205, 0x030107}));
}

TEST(FilterTest, EdgesAreDarkAndSaturate)
{
    // The first pixel's diagonals differ by 3 and 4, a length of 5; times 1.5 that is 7.5, cut to
    // 7, and 255 - 7 = 248. The last pixel has no neighbour beyond it, so it stays at 255.
    EXPECT_EQ(CImageFunc::EdgeFilter(Grey(2, {0, 4, 0, 3}), 1.5).pixels, Bytes({248, 253, 249, 255}));
    // The step is far larger than the range, so the result must stop at 0 and not wrap round.
    EXPECT_EQ(CImageFunc::EdgeFilter(Grey(2, {0, 255}), 2).pixels, Bytes({0, 255}));
}

TEST(GreyTest, TheFirstChannelGoesToABufferAndBack)
{
    IplImageHeader picture(3, 3, QImage::Format_BGR888);
    picture.fill(Qt::black);
    const CImageData grey = Grey(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    CImageFunc::GreyToIpl(grey, picture);
    EXPECT_EQ(CImageFunc::IplToGrey(picture).pixels, grey.pixels);
    EXPECT_EQ(CImageFunc::IplToGreyInner(picture).pixels, Bytes{5});
    EXPECT_EQ(CImageFunc::GetPixelGreySum(picture, 2, 1), 0x060606U);

    // Everything moves one pixel up and to the left; the freed last row and column become 0.
    CImageFunc::GreyToIplShifted(grey, picture);
    EXPECT_EQ(CImageFunc::IplToGrey(picture).pixels, Bytes({5, 6, 0, 8, 9, 0, 0, 0, 0}));

    CImageFunc::PutPixelIpl(picture, 1, 2, MakeColour(10, 20, 30));
    CImageFunc::InvertIplFirstChannel(picture);
    // The first channel of BGR888 is blue, so 10 is stored there and inverted to 245, while 20 and
    // 30 stay.
    EXPECT_EQ(picture.pixel(1, 2), qRgb(30, 20, 245));
    EXPECT_TRUE(CImageFunc::IplToGreyInner(MakePicture(1, 1)).pixels.empty());
}

TEST(CopyTest, NothingOutsideEitherPictureIsTouched)
{
    const CImageData source = Picture(3, {1, 2, 3});
    CImageData target = Picture(2, {9, 9, 9, 9});
    CImageFunc::CopyImageData(source, target);
    CImageFunc::CopyImageData({}, target);
    EXPECT_EQ(ColoursOf(target), Colours({1, 2, 9, 9}));

    EXPECT_EQ(CImageFunc::GetPixelRgbChecked(source, 2, 0), 3U);
    EXPECT_EQ(CImageFunc::GetPixelRgbChecked(source, 3, 0), std::nullopt);
    EXPECT_EQ(CImageFunc::GetPixelRgbChecked({}, 0, 0), std::nullopt);
}

TEST(ThumbnailFrameTest, ThePictureStandsUpsideDownInsideTheFrame)
{
    constexpr Colour kGrey = 8685188;
    constexpr Colour kDark = 65793;
    CImageData target = Picture(7, Colours(35, 9));
    // The grey frame is 6 x 4, with a dark line above it and to its right. Its inside is 4 x 2, so
    // the 2 x 2 picture gets a black column on either side, and its second row comes out on top.
    CImageFunc::FitThumbnail(Picture(2, {1, 2, 3, 4}), target);
    EXPECT_EQ(ColoursOf(target), Colours({kDark, kDark, kDark, kDark, kDark, kDark, kDark, //
                                          kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kDark, //
                                          kGrey, 0,     3,     4,     0,     kGrey, kDark, //
                                          kGrey, 0,     1,     2,     0,     kGrey, kDark, //
                                          kGrey, kGrey, kGrey, kGrey, kGrey, kGrey, kDark}));

    CImageData tiny = Picture(1, {9});
    CImageFunc::FitThumbnail(CImageFunc::CreateDib320(), tiny);
    EXPECT_EQ(ColoursOf(tiny), Colours{kDark});
}

using BmpTest = CSandboxTest;

TEST_F(BmpTest, AFileHasTwentyFourBitsInPaddedRowsFromTheBottom)
{
    ASSERT_TRUE(CImageFunc::SaveImageDataAsBmp(Grey(1, {0x11, 0x22}), PathOf("a.bmp")).ok);
    const Bytes file = ContentsOf(PathOf("a.bmp"));
    ASSERT_EQ(file.size(), 62U);
    // Little-endian fields: 0x3E is the file size of 62, 54 bytes of headers and two rows of four;
    // 0x36 is the offset of the pixels.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 34),
              FromHex("424D 3E000000 00000000 36000000 28000000 01000000 02000000 0100 1800 00000000"));
    EXPECT_EQ(Bytes(file.begin() + 54, file.end()), FromHex("22222200 11111100"));

    // An empty picture must be refused before the existing file is opened for writing.
    EXPECT_FALSE(CImageFunc::SaveImageDataAsBmp({}, PathOf("a.bmp")).ok);
    EXPECT_EQ(ContentsOf(PathOf("a.bmp")), file);
}

TEST_F(BmpTest, ASavedPictureIsLoadedAndDrawn)
{
    const QImage picture = MakePicture(5, 3);
    ASSERT_TRUE(CImageFunc::SaveIplAsBmp(picture, PathOf("a.bmp")).ok);
    CBitmapFile bitmap(PathOf("a.bmp"));
    QImage canvas(8, 8, QImage::Format_BGR888);
    QPainter painter;
    // The painter has not begun on a device yet, which has its own status.
    EXPECT_EQ(bitmap.Draw(painter, {2, 1}), CBitmapFile::DrawStatus::NoDevice);
    painter.begin(&canvas);
    EXPECT_EQ(bitmap.Draw(painter, {2, 1}), CBitmapFile::DrawStatus::Drawn);
    EXPECT_EQ(canvas.copy(2, 1, 5, 3), picture);

    using enum CBitmapFile::LoadStatus;
    // A failed load also gives up the picture that was loaded before.
    EXPECT_EQ(bitmap.LoadFromFile(PathOf("missing.bmp")), NotLoaded);
    EXPECT_TRUE(bitmap.GetHandle().isNull());
    // The content decides, not the extension.
    EXPECT_EQ(bitmap.LoadFromFile(Write("photo.bmp", MakeJpeg(8, 8))), NotLoaded);
    EXPECT_EQ(bitmap.LoadFromFile(Write("cut.bmp", BytesOf("BM"))), NoDescription);
    EXPECT_EQ(bitmap.LoadFromResource("missing.bmp"), NotLoaded);
}
