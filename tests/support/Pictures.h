#pragma once

// Small pictures that the tests make for themselves.

#include "platform/JpegCodec.h"

#include <QImage>

/// Smooth waves of colour with a fine grain, like an out-of-focus photo. Each `scene` is another picture.
QImage MakePicture(int width, int height, int scene = 0);
Bytes Encoded(const QImage& picture, const platform::EncodeOptions& options = {});
Bytes MakeJpeg(int width, int height, const platform::EncodeOptions& options = {}, int scene = 0);

/// A null picture when the data does not decode.
QImage Decoded(ByteSpan jpeg);

/// The index of the first FF byte that is followed by `code`.
std::size_t FindMarker(ByteSpan jpeg, std::uint8_t code);
/// The index of the first byte of picture data.
std::size_t ScanStart(ByteSpan jpeg);
/// The JPEG with one more segment right after its start marker.
Bytes WithSegment(ByteSpan jpeg, std::uint8_t code, ByteSpan payload);

/// A picture in 8-dot blocks with one wrong byte, from which on it is discoloured. Each `scene` is another
/// picture, damaged at the same byte.
struct DamagedJpeg {
    static constexpr QSize kSize{256, 160};

    explicit DamagedJpeg(int scene = 0);

    Bytes sound;
    Bytes damaged;
    /// Of the wrong byte. At many others some wrong value joins the blocks as smoothly as the right one.
    int position = 4353;
    QPoint point; ///< The top-left corner of the first wrong block.
};
