#pragma once

#include "platform/JpegCodec.h"
#include "toolkit/ImageData.h"
#include "toolkit/SPIControl.h"

#include <QImage>

#include <array>

class QPainter;

/// Which decoder does the work. The values are those of the setting "jpegcodec".
enum class Codec { BuiltIn = 0, PlugIns = 1 };

/// Red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour MakeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return red | green << 8 | blue << 16;
}

/// Channel 0 is red, 1 green and 2 blue.
constexpr std::uint8_t ChannelOf(Colour colour, int channel)
{
    return colour >> 8 * channel & 0xFF;
}

/// A picture for display: 24 bits, blue first, rows aligned to 4 bytes. A null one is an empty slot.
using IplImageHeader = QImage;

/// Decodes pictures and works on their pixels. It keeps nothing between calls, so several threads may share
/// one.
class CImageFunc {
public:
    using DecodeStatus = platform::DecodeStatus;

    /// Loads the plug-ins of the program folder. Copies of the object share them.
    CImageFunc();
    const CSPIControl& PluginHost() const { return *m_pluginHost; }

    // Decoding (ImageFuncDecode.cpp)

    /// Reuses the record's buffer when the picture has the same shape. `filledRows` is that of DecodeJpeg;
    /// a plug-in tells nothing of it.
    bool DecodeToImageData(ByteSpan data, CImageData& image, Codec codec, bool* filledRows = nullptr) const;
    /// The slot is replaced once the stream's parameters are read, and is white where the data gives nothing.
    DecodeStatus DecodeToIplStatus(ByteSpan data, IplImageHeader& slot, Codec codec) const;
    bool DecodeToIpl(ByteSpan data, IplImageHeader& slot, Codec codec) const;

    static bool DecodeIjlImageData(ByteSpan data, CImageData& image, bool* filledRows = nullptr);
    static DecodeStatus DecodeIjlIplStatus(ByteSpan data, IplImageHeader& slot);
    static bool DecodeIjlIpl(ByteSpan data, IplImageHeader& slot);
    static bool TestDecodeIjl(ByteSpan data);
    static bool TestDecodeFile(const Path& path);

    bool DecodeSusie(ByteSpan data, CImageData& image) const;
    /// The slot is replaced only on success. A bitmap of a depth that the program cannot read is a failure.
    bool DecodeSusieIpl(ByteSpan data, IplImageHeader& slot) const;

    /// Makes a white picture, in the old one's memory where that fits. The slot is left empty for lack of
    /// memory.
    static void CreateIplImage(IplImageHeader& slot, int width, int height);
    static void ReleaseIplImage(IplImageHeader& slot);

    // Pixels and drawing (ImageFuncPixels.cpp). Coordinates are the caller's duty.

    static PixelView ViewOf(const IplImageHeader& picture);
    /// Turns a picture of any depth into one of 24 bits.
    static void MakeTrueColour(CImageData& image);

    /// Indexes without a colour table read as shades of grey, and an unknown depth as black.
    static Colour GetPixelRgb(const CImageData& image, int x, int y);
    /// A pixel of 8 bits gets the mean of the three channels; other indexed and unknown depths are left
    /// alone.
    static void SetPixelRgb(CImageData& image, int x, int y, Colour colour);
    static Colour GetPixel24(const std::uint8_t* pixels, int width, int x, int y, int rowPadding);
    static void PutPixel24(std::uint8_t* pixels, int width, int x, int y, Colour colour, int rowPadding);

    /// Fills a 24-bit buffer with padded rows from `source`, by the nearest neighbour.
    static void Resample(std::uint8_t* target, QSize targetSize, PixelView source);
    /// The same for the `rows` of the target alone; `target` points at the first of them.
    static void ResampleRows(std::uint8_t* target, QSize targetSize, PixelView source, RowRange rows);
    /// The rows of a target of `targetHeight` that resampling takes from the `rows` of a source.
    static RowRange ScaledRows(RowRange rows, int sourceHeight, int targetHeight);
    /// Draws a region centred in the area of size `target` at the painter's origin, with its proportions
    /// kept. Returns the rectangle that it covers, moved by `origin`; an empty one for an empty region.
    static QRect DrawRegionFitted(QPainter& painter, PixelView source, const QRect& region, QSize target,
                                  QPoint origin = {});

    // Logs (ImageFuncLog.cpp)

    /// Appends the line in code page 932 with CR LF. No file stays open between calls.
    static bool AppendLogLine(const QString& line, const Path& path);
    /// The local time as the logs write it.
    static QString LogTimeStamp();

    // ---- Operations that the program itself does not use. `grey` is always a byte buffer. ----

    // Files (extras/ImageFuncFiles.cpp)

    bool LoadFileSusie(const Path& path, CImageData& image) const;
    static Outcome SaveIplAsBmp(const IplImageHeader& picture, const Path& path);
    /// Writes 24 bits, whatever the picture's depth.
    static Outcome SaveImageDataAsBmp(const CImageData& image, const Path& path);
    static Outcome WriteRawFile(ByteSpan bytes, const Path& path);

    // Single pixels and grey pictures (extras/ImageFuncGrey.cpp)

    static std::optional<Colour> GetPixelRgbChecked(const CImageData& image, int x, int y);
    /// 0 outside the picture.
    static std::uint8_t GetGrey(const CImageData& grey, int x, int y);
    static void SetGrey(CImageData& grey, int x, int y, std::uint8_t value);
    /// The grey whose level is the sum of the pixel's bytes, 255 at the most.
    static Colour GetPixelGreySum(const IplImageHeader& picture, int x, int y);
    /// Stores red as the first byte, where a decoded picture has blue.
    static void PutPixelIpl(IplImageHeader& picture, int x, int y, Colour colour);

    /// The first byte of every pixel.
    static CImageData IplToGrey(const IplImageHeader& picture);
    /// Without the outermost pixels.
    static CImageData IplToGreyInner(const IplImageHeader& picture);
    /// Sets the first byte of every pixel.
    static void GreyToIpl(const CImageData& grey, IplImageHeader& picture);
    /// The pixel (x, y) takes the byte of (x + 1, y + 1).
    static void GreyToIplShifted(const CImageData& grey, IplImageHeader& picture);
    static void InvertGrey(CImageData& grey);
    static void InvertIplFirstChannel(IplImageHeader& picture);

    // Filters (extras/ImageFuncFilters.cpp). Beyond its edge a picture repeats the outermost pixels.

    /// Leaves the values sorted.
    static std::uint8_t Median9(std::array<std::uint8_t, 9>& values);
    static CImageData MedianFilter(const CImageData& source);
    static CImageData MedianFilterGrey(const CImageData& grey);
    /// Draws the edges dark on white.
    static CImageData EdgeFilter(const CImageData& grey, double gain);

    // Blending and rotation (extras/ImageFuncRotate.cpp)

    /// The weight at which a blend is all of the right, or the lower, pair.
    static constexpr int kWeightScale = 512;
    /// The corners are top left, top right, bottom left and bottom right.
    static Colour Blend4(const std::array<Colour, 4>& corners, int weightX, int weightY);
    static std::uint8_t Blend4Grey(const std::array<std::uint8_t, 4>& corners, int weightX, int weightY);
    /// Turns the picture anticlockwise about its centre. What it no longer covers is black.
    static CImageData Rotate(const CImageData& source, double degrees);
    /// Makes `target` the `region` of the source, turned about the centre of a picture of `centreSize`. A
    /// pixel that would come from outside `bounds` is not written.
    static void RotateRegion(CImageData& target, const CImageData& source, double degrees, QSize centreSize,
                             const QRect& region, const QRect& bounds);

    // Copies and thumbnails (extras/ImageFuncThumbnail.cpp). A target keeps its size and its depth.

    /// Copies the part that both pictures have.
    static void CopyImageData(const CImageData& source, CImageData& target);
    static void ResampleImageData(const CImageData& source, CImageData& target);
    /// MakeFramedThumbnail with the margins that keep the source's proportions.
    static void FitThumbnail(const CImageData& source, CImageData& target);
    /// Clears the target to black inside a frame with a shadow.
    static void DrawThumbnailFrame(CImageData& target);
    /// The picture is written upside down, for a target that is shown from its last row up.
    static void MakeFramedThumbnail(const CImageData& source, CImageData& target, int marginX, int marginY);
    /// A black picture of 320 x 320 pixels.
    static CImageData CreateDib320();

private:
    /// `value` x `numerator` / `denominator`, rounded down: the mapping of every nearest-neighbour scaling.
    static int Scale(int value, int numerator, int denominator);
    /// The size of `picture` when it just fits into `area`.
    static QSize FittedSize(QSize picture, QSize area);
    /// The record as a picture for display; a null one for an empty record, or for lack of memory.
    static IplImageHeader ToIpl(const CImageData& image);

    std::shared_ptr<const CSPIControl> m_pluginHost;
};
