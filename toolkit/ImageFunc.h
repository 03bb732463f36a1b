#pragma once

#include "platform/JpegCodec.h"
#include "toolkit/ImageData.h"

#include <QImage>

class QPainter;

/// Which decoder does the work. The values are those of the setting "jpegcodec".
enum class Codec { BuiltIn = 0, PlugIns = 1 };

/// Red in the low byte, then green, then blue.
using Colour = std::uint32_t;

/// A picture for display: 24 bits, blue first, rows aligned to 4 bytes. A null one is an empty slot.
using IplImageHeader = QImage;

/// Decodes pictures and works on their pixels. It keeps nothing between calls, so several threads may share
/// one.
class CImageFunc {
public:
    using DecodeStatus = platform::DecodeStatus;

    // Decoding (ImageFuncDecode.cpp)

    /// Reuses the record's buffer when the picture has the same shape.
    bool DecodeToImageData(ByteSpan data, CImageData& image, Codec codec) const;
    /// The slot is replaced once the stream's parameters are read, and is white where the data gives nothing.
    DecodeStatus DecodeToIplStatus(ByteSpan data, IplImageHeader& slot, Codec codec) const;
    bool DecodeToIpl(ByteSpan data, IplImageHeader& slot, Codec codec) const;

    static bool DecodeIjlImageData(ByteSpan data, CImageData& image);
    static DecodeStatus DecodeIjlIplStatus(ByteSpan data, IplImageHeader& slot);
    static bool DecodeIjlIpl(ByteSpan data, IplImageHeader& slot);
    static bool TestDecodeIjl(ByteSpan data);
    static bool TestDecodeFile(const Path& path);

    bool DecodeSusie(ByteSpan data, CImageData& image) const;
    bool DecodeSusieIpl(ByteSpan data, IplImageHeader& slot) const;

    /// Makes a white picture; the slot is left empty when there is no memory for it.
    static void CreateIplImage(IplImageHeader& slot, int width, int height);
    static void ReleaseIplImage(IplImageHeader& slot);

    // Pixels and drawing (ImageFuncPixels.cpp). Coordinates are the caller's duty.

    static PixelView ViewOf(const IplImageHeader& picture);
    /// Turns a picture of any depth into one of 24 bits.
    static void MakeTrueColour(CImageData& image);

    static Colour GetPixelRgb(const CImageData& image, int x, int y);
    static void SetPixelRgb(CImageData& image, int x, int y, Colour colour);
    static Colour GetPixel24(const std::uint8_t* pixels, int width, int x, int y, int rowPadding);
    static void PutPixel24(std::uint8_t* pixels, int width, int x, int y, Colour colour, int rowPadding);

    /// Fills a 24-bit buffer with padded rows from `source`, by the nearest neighbour.
    static void Resample(std::uint8_t* target, QSize targetSize, PixelView source);
    /// Draws a region centred in the area of size `target` at the painter's origin, with its proportions
    /// kept. Returns the rectangle that it covers, moved by `origin`; an empty one for an empty region.
    static QRect DrawRegionFitted(QPainter& painter, PixelView source, const QRect& region, QSize target,
                                  QPoint origin = {});

    // Logs (ImageFuncLog.cpp)

    /// Appends the line in code page 932 with CR LF. No file stays open between calls.
    static bool AppendLogLine(const QString& line, const Path& path);
    /// The local time as the logs write it.
    static QString LogTimeStamp();
};
