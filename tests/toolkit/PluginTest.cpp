/*
 * Installs small test plug-ins in the program folder and drives them through CSPIControl, the
 * host, and CImageFunc, which owns one. Plug-ins have to be installed before LoadPlugins is called
 * or a CImageFunc is built, since that is when the folder is searched. The "raw" plug-in hands
 * over whatever bitmap a test describes, which makes odd depths and sizes possible; the "jpeg" one
 * can be compared with the built-in codec. Other tests cover which libraries are admitted, kept in
 * memory and let go.
 */
#include "platform/Folders.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "toolkit/ImageFunc.h"

#include <climits>
#include <thread>

#include <dlfcn.h>

namespace fs = std::filesystem;
using platform::DecodeStatus;
using platform::ProgramFolder;

namespace {

// Each index gets a colour of its own, and red never equals blue, so swapped channels show up:
// index 5 is (5, 100, 250).
constexpr Colour PaletteColour(int index)
{
    return MakeColour(index, 100, 255 - index);
}

/// The input of the "raw" plug-in.
Bytes RawPicture(int width, int height, int bitsPerPixel, const char* hexBits)
{
    const Bytes bits = FromHex(hexBits);
    spi::BitmapInfo bitmap = {width, height, bitsPerPixel, static_cast<std::uint32_t>(bits.size()), {}};
    // A palette entry starts with blue and ends with a reserved zero, so index 5 is stored as 250,
    // 100, 5, 0.
    for (int index = 0; index < std::ssize(bitmap.palette); ++index)
        bitmap.palette[index] = {ChannelOf(PaletteColour(index), 2), 100, ChannelOf(PaletteColour(index), 0),
                                 0};
    return Joined({BytesOf("RAW"), {reinterpret_cast<const std::uint8_t*>(&bitmap), sizeof bitmap}, bits});
}

Bytes RawPixel()
{
    // The bytes are blue, green and red, then one byte that fills the row up to four. The pixel
    // reads as (3, 2, 1).
    return RawPicture(1, 1, 24, "01020300");
}

bool IsInMemory(const Path& library)
{
    // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle counts as
    // another reference, so it must be closed or the check itself would keep the library in
    // memory.
    void* handle = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    return handle && ::dlclose(handle) == 0;
}

// Notes each call of the hook in order, so a test can compare names and running counts.
class CRecordingHost : public CSPIControl {
public:
    std::vector<std::pair<Path, int>> loaded;

private:
    void OnPluginLoaded(const Path& fileName, int count) override { loaded.emplace_back(fileName, count); }
};

} // namespace

using PluginTest = CSandboxTest;

TEST_F(PluginTest, OnlyPictureReadersAreKeptAndEachNameOnce)
{
    const Path archive = InstallPlugin("archive");
    const Path nameless = InstallPlugin("nameless");
    const Path raw = InstallPlugin("raw");
    // Two names that differ only in case: "JPEG.SPI" is kept and the copy of "raw" under
    // "jpeg.spi" is not. "other.so" has the wrong extension, and "text.spi" is no library.
    fs::rename(InstallPlugin("jpeg"), ProgramFolder() / "JPEG.SPI");
    fs::copy(raw, ProgramFolder() / "jpeg.spi");
    fs::copy(raw, ProgramFolder() / "other.so");
    fs::copy(Write("text.spi", BytesOf("no library")), ProgramFolder());

    CRecordingHost host;
    EXPECT_EQ(host.LoadPlugins(PathOf("missing")), 0);
    EXPECT_EQ(host.LoadPlugins(ProgramFolder()), 2);
    // A second pass over the same folder adds nothing, because both names are already taken.
    EXPECT_EQ(host.LoadPlugins(ProgramFolder()), 0);
    EXPECT_THAT(host.loaded, testing::ElementsAre(testing::Pair("JPEG.SPI", 1), testing::Pair("raw.spi", 2)));
    EXPECT_TRUE(IsInMemory(raw));
    EXPECT_FALSE(IsInMemory(archive));
    EXPECT_FALSE(IsInMemory(nameless));

    // The jpeg plug-in names two formats and the raw one a single format. Disabling the first
    // therefore leaves one.
    EXPECT_EQ(host.GetFormatCount(), 3);
    host.Plugins()[0].SetEnabled(false);
    EXPECT_EQ(host.GetFormatCount(), 1);
}

TEST_F(PluginTest, PluginsComeFromTheProgramFolderAndNeverFromTheCurrentOne)
{
    fs::rename(InstallPlugin("jpeg"), PathOf("jpeg.spi"));
    const Path previous = fs::current_path();
    // The current folder is changed just while the object is built, the moment at which it looks
    // for plug-ins, and is put back before anything is checked.
    fs::current_path(PathOf());
    const CImageFunc without;
    fs::current_path(previous);
    EXPECT_EQ(without.PluginHost().GetFormatCount(), 0);

    CImageData image;
    IplImageHeader slot = MakePicture(3, 3);
    EXPECT_FALSE(without.DecodeToImageData(MakeJpeg(8, 8), image, Codec::PlugIns));
    EXPECT_EQ(without.DecodeToIplStatus(MakeJpeg(8, 8), slot, Codec::PlugIns), DecodeStatus::BadData);
    // A failed decode must leave the picture already in the slot untouched.
    EXPECT_EQ(slot, MakePicture(3, 3));

    InstallPlugin("jpeg");
    EXPECT_EQ(CImageFunc().PluginHost().GetFormatCount(), 2);
}

TEST_F(PluginTest, TheFirstPluginThatSucceedsGivesPictureAndInformation)
{
    InstallPlugin("jpeg");
    InstallPlugin("raw");
    const CImageFunc imageFunc;
    const CSPIControl& host = imageFunc.PluginHost();
    const Bytes jpeg = MakeJpeg(64, 64);
    SpiPicture picture;

    // The plug-in fails after it has handed over its handles; the sanitizer sees to it that they are freed.
    EXPECT_EQ(host.LoadPictureFromMemory(ByteSpan(jpeg).first(ScanStart(jpeg) + 9), picture),
              SpiStatus::NoPlugin);
    EXPECT_EQ(host.LastIndex(), -1);

    // The jpeg plug-in at index 0 is asked first and refuses the data, so the raw one at index 1
    // delivers.
    ASSERT_EQ(host.LoadPictureFromMemory(RawPixel(), picture), SpiStatus::Decoded);
    EXPECT_EQ(host.LastIndex(), 1);
    EXPECT_STREQ(picture.text.get(), "raw picture");

    ASSERT_EQ(host.LoadPictureFromMemory(jpeg, picture), SpiStatus::Decoded);
    EXPECT_EQ(host.LastIndex(), 0);
    // The jpeg plug-in supplies no text, so the one left from the raw picture has to be cleared.
    EXPECT_EQ(picture.text, nullptr);
}

TEST_F(PluginTest, TwoThreadsDecodeThroughOneObjectWhatTheBuiltInCodecGives)
{
    InstallPlugin("jpeg");
    const CImageFunc imageFunc;
    // Each thread decodes its own scene, so a result that strayed from one thread to the other
    // would differ from the expected pixels. A row of 37 pixels takes 111 bytes and also needs
    // padding.
    const auto decode = [&imageFunc](int scene) {
        const Bytes jpeg = MakeJpeg(37, 21, {}, scene);
        CImageData expected;
        ASSERT_TRUE(imageFunc.DecodeToImageData(jpeg, expected, Codec::BuiltIn));
        for (int round = 0; round < 20; ++round) {
            CImageData image;
            IplImageHeader slot;
            ASSERT_TRUE(imageFunc.DecodeToImageData(jpeg, image, Codec::PlugIns));
            ASSERT_TRUE(imageFunc.DecodeToIpl(jpeg, slot, Codec::PlugIns));
            ASSERT_EQ(image.pixels, expected.pixels);
            ASSERT_EQ(slot, Decoded(jpeg));
        }
    };
    // The thread joins when it goes out of scope, before `imageFunc`, which was declared earlier,
    // is destroyed.
    const std::jthread other(decode, 1);
    decode(2);
}

TEST_F(PluginTest, EveryDepthReadsAlikeInTheRecordInTheSlotAndAsTrueColour)
{
    struct Case {
        Bytes data;
        QPoint point;
        Colour colour;
        int rowPadding;
    };
    // A positive height stores the bottom row first, so (0, 0) reads the second group of bytes; a
    // negative one stores the top row first. Below eight bits the leftmost pixel sits in the
    // highest bits: BF is 10111111, and its second bit gives index 0 for x = 9. The padding is
    // counted from the whole bytes in a row: three pixels of four bits fill one, so it is 3 and
    // not 2.
    const Case cases[] = {
        {RawPicture(1, 2, 24, "01020300 04050600"), {0, 0}, MakeColour(6, 5, 4), 1},
        {RawPicture(1, -2, 24, "01020300 04050600"), {0, 0}, MakeColour(3, 2, 1), 1},
        {RawPicture(3, 2, 8, "0102FF00 04050600"), {2, 1}, PaletteColour(255), 1},
        {RawPicture(3, 2, 4, "12300000 45600000"), {1, 0}, PaletteColour(5), 3},
        {RawPicture(3, 2, 4, "12300000 45600000"), {2, 1}, PaletteColour(3), 3},
        {RawPicture(10, 2, 1, "00400000 FFBF0000"), {9, 1}, PaletteColour(1), 3},
        {RawPicture(10, 2, 1, "00400000 FFBF0000"), {9, 0}, PaletteColour(0), 3},
    };
    InstallPlugin("raw");
    const CImageFunc imageFunc;
    for (const auto& [data, point, colour, rowPadding] : cases) {
        SCOPED_TRACE(colour);
        CImageData image;
        ASSERT_TRUE(imageFunc.DecodeSusie(data, image));
        EXPECT_EQ(image.rowPadding, rowPadding);
        EXPECT_EQ(CImageFunc::GetPixelRgb(image, point.x(), point.y()), colour);

        IplImageHeader slot;
        ASSERT_TRUE(imageFunc.DecodeSusieIpl(data, slot));
        EXPECT_EQ(slot.pixel(point), qRgb(ChannelOf(colour, 0), ChannelOf(colour, 1), ChannelOf(colour, 2)));

        CImageFunc::MakeTrueColour(image);
        // MakeTrueColour changes the row layout, so the padding has to be taken from the image
        // after the call.
        EXPECT_EQ(
            CImageFunc::GetPixel24(image.pixels.data(), image.width, point.x(), point.y(), image.rowPadding),
            colour);
    }
}

TEST_F(PluginTest, OnlyPixelsOfEightBitsOrOfTrueColourCanBeSet)
{
    InstallPlugin("raw");
    const CImageFunc imageFunc;
    CImageData image;
    // At 24 bits the colour is stored as blue 5A, green 1E, red 00. At eight bits it becomes the
    // mean, (0 + 30 + 90) / 3 = 40, which is 28 in hex. At the other depths the pixel stays as it
    // was.
    for (const auto& [depth, row] :
         {std::pair(24, "5A1E0000"), {8, "28000000"}, {4, "00000000"}, {16, "00000000"}, {32, "00000000"}}) {
        ASSERT_TRUE(imageFunc.DecodeSusie(RawPicture(1, 1, depth, "00000000"), image));
        CImageFunc::SetPixelRgb(image, 0, 0, MakeColour(0, 30, 90));
        EXPECT_EQ(image.pixels, FromHex(row)) << depth;
    }
}

TEST_F(PluginTest, APictureOfAnUnknownDepthOrWithoutItsPaletteIsSafeToRead)
{
    InstallPlugin("raw");
    const CImageFunc imageFunc;
    const Bytes highColour = RawPicture(2, 1, 16, "FFFFFFFF");
    CImageData image;
    IplImageHeader slot;
    ASSERT_TRUE(imageFunc.DecodeSusie(highColour, image));
    EXPECT_EQ(CImageFunc::GetPixelRgb(image, 1, 0), 0U);
    EXPECT_FALSE(imageFunc.DecodeSusieIpl(highColour, slot));

    ASSERT_TRUE(imageFunc.DecodeSusie(RawPicture(32, 1, 1, "00000001"), image));
    // The failed call drops the handles, and the palette with them, but the pixels remain. The
    // last bit is set, and without a palette it reads as white.
    EXPECT_FALSE(imageFunc.DecodeToImageData({}, image, Codec::BuiltIn));
    EXPECT_EQ(image.handles, nullptr);
    EXPECT_EQ(CImageFunc::GetPixelRgb(image, 31, 0), 0xFFFFFFU);

    image.FreePixels();
    CImageFunc::MakeTrueColour(image);
    EXPECT_TRUE(image.pixels.empty());
}

TEST_F(PluginTest, AnAbsurdBitmapIsAFailure)
{
    // Besides zero and negative sizes there are values that break the arithmetic: INT_MIN has no
    // positive counterpart, and (1 << 27) * 32 bits is 2 to the power of 32. The shapes 2 x 1 at
    // 24 bits and 1 x 2 at 8 bits are sound but need eight bytes, and four are given.
    const std::array<int, 3> shapes[] = {
        {0, 1, 24}, {1, 0, 24}, {-1, 1, 24}, {-1, -1, 24}, {1, INT_MIN, 24}, {INT_MAX, INT_MAX, 32},
        {2, 1, 24}, {1, 2, 8},  {1, 1, 0},   {1, 1, -8},   {1, 1, INT_MAX},  {1 << 27, 1, 32},
    };
    InstallPlugin("raw");
    const CImageFunc imageFunc;
    CImageData image;
    for (const auto& [width, height, depth] : shapes) {
        EXPECT_FALSE(imageFunc.DecodeSusie(RawPicture(width, height, depth, "00000000"), image))
            << width << 'x' << height << 'x' << depth;
    }
    // Without bits the plug-in reports success and sets no handle for them, so the host has to
    // check for that itself.
    EXPECT_FALSE(imageFunc.DecodeSusie(RawPicture(1, 1, 24, ""), image));
}

TEST_F(PluginTest, AFileIsDecodedFromItsStartOrBehindAWrapper)
{
    InstallPlugin("jpeg");
    InstallPlugin("raw");
    const CImageFunc imageFunc;
    // The first name is not valid UTF-8 and must still reach the plug-in unchanged. The second
    // file has 128 bytes in front of the picture, which the loader has to skip.
    for (const Path& path :
         {Write("\x83\x65", RawPixel()), Write("wrapped", Joined({Bytes(128), RawPixel()}))}) {
        CImageData image;
        ASSERT_TRUE(imageFunc.LoadFileSusie(path, image)) << path;
        EXPECT_EQ(CImageFunc::GetPixelRgb(image, 0, 0), MakeColour(3, 2, 1));
        EXPECT_STREQ(image.handles->text.get(), "raw picture");
    }

    const CSPIControl& host = imageFunc.PluginHost();
    SpiPicture picture;
    // Three failures are kept apart: no path, a file that cannot be read, and a file that is read
    // but that no plug-in takes.
    EXPECT_EQ(host.LoadPictureFromFile({}, picture), SpiStatus::BadArgument);
    EXPECT_EQ(host.LoadPictureFromFile(PathOf("missing"), picture), SpiStatus::CannotRead);
    EXPECT_EQ(host.LoadPictureFromFile(Write("short", Bytes(1)), picture), SpiStatus::NoPlugin);
    EXPECT_FALSE(host.Plugins()[0].IsSupportedFile(PathOf("wrapped")));
    EXPECT_TRUE(host.Plugins()[1].IsSupportedFile(PathOf("wrapped")));
}

TEST_F(PluginTest, TheHostListsTheFormatsAndPassesOnItsCallback)
{
    CSPIControl host;
    // These entries are there even without plug-ins. Later come one entry that joins the plug-ins'
    // patterns and one for each format.
    const QString fixed = "全てのﾌｧｲﾙ(*.*)|*.*|JPEGﾌｧｲﾙ(*.jpg;*.jpeg)|*.jpg;*.jpeg|";
    EXPECT_EQ(host.BuildFilterString(), fixed);

    InstallPlugin("jpeg");
    InstallPlugin("raw");
    host.LoadPlugins(ProgramFolder());
    EXPECT_EQ(
        host.BuildFilterString(),
        fixed +
            "全ての読込可能画像|*.jpg;*.jfif;*.raw|JPEG (*.jpg)|*.jpg|JFIF画像 (*.jfif)|*.jfif|Raw (*.raw)|*.raw|");
    EXPECT_EQ(host.Plugins()[0].GetExtension(1), "*.jfif");
    EXPECT_EQ(host.Plugins()[0].GetDescription(2), std::nullopt);

    SpiPicture picture;
    // The return value is the callback set before, here none. The new one answers 1, which makes
    // the raw plug-in cancel, and the host reports that as no plug-in.
    EXPECT_EQ(host.SetProgressCallback([](int, int, std::int32_t) { return 1; }), nullptr);
    EXPECT_EQ(host.LoadPictureFromMemory(RawPixel(), picture), SpiStatus::NoPlugin);
}

TEST_F(PluginTest, AnotherMaskAdmitsAnArchiveReaderHoweverBadItsTexts)
{
    const Path archive = InstallPlugin("archive");
    InstallPlugin("raw");
    CSPIControl host;
    // Both plug-ins have the multi-picture bit, which alone admits neither.
    EXPECT_EQ(host.SetTypeMask(CSPICore::kArchive | CSPICore::kMultiPicture), CSPICore::kImport);
    ASSERT_EQ(host.LoadPlugins(ProgramFolder()), 1);
    // The archive plug-in answers to every number, so counting its formats ends only at the limit.
    EXPECT_EQ(host.GetFormatCount(), CSPICore::kMaxFormats);

    CSPICore& plugin = host.Plugins()[0];
    EXPECT_EQ(plugin.GetType(), 0x82);
    // The text has no terminator, so the host itself has to end it, after 256 characters.
    EXPECT_EQ(plugin.GetDescription(0), QString(256, 'x'));
    for (int number = 0; number <= 10; ++number)
        EXPECT_EQ(plugin.HasExport(number), number == 1 || number == 7) << number;
    std::array<char, 8> member = {};
    // The plug-in returns the extent as its result and copies the name, which shows that the
    // arguments arrive unchanged.
    EXPECT_EQ(plugin.CallGetFileInfo({"path", 42, spi::kFile}, "name", member.data()), 42);
    EXPECT_STREQ(member.data(), "name");
    EXPECT_EQ(plugin.CallConfigurationDlg(nullptr, 0), spi::kNotImplemented);

    // A load that fails still lets go of the library held before.
    EXPECT_FALSE(plugin.Load({}));
    EXPECT_FALSE(plugin.HasExport(1));
    EXPECT_FALSE(IsInMemory(archive));
}
