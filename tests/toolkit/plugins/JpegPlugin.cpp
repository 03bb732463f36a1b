// Decodes JPEG data in memory with the program's own codec.

#include "PluginSupport.h"
#include "platform/JpegCodec.h"

int spi::GetPluginInfo(int number, char* buffer, int size)
{
    // Number 0 is the type and 1 the name; after them come pairs of pattern and description, so
    // there are two formats here.
    return CopyText({"00IN", "JPEG reader", "*.jpg", "JPEG", "*.jfif", "JFIF画像"}, number, buffer, size);
}

int spi::GetPicture(const void* source, std::int64_t extent, SourceKind kind, BitmapInfo** bitmap,
                    std::uint8_t** bits, ProgressCallback, std::int32_t)
{
    if (kind != kMemory)
        return kNotImplemented;
    // Runs once the size is known. The handles go out to the caller at once, so the caller also
    // has them to free when decoding fails later on.
    const auto provideTarget = [&](const platform::JpegInfo& info) {
        const int stride = RowStride(info.width);
        const BitmapInfo header = {
            info.width, info.height, 24, static_cast<std::uint32_t>(stride * info.height), {}};
        *bitmap = HandleOf<BitmapInfo>(&header, sizeof header);
        *bits = static_cast<std::uint8_t*>(std::calloc(header.byteCount, 1));
        // Starts at the last row and steps backwards, which stores the picture bottom row first.
        return platform::PixelTarget{*bits + header.byteCount - stride, -stride};
    };
    const ByteSpan data(static_cast<const std::uint8_t*>(source), extent);
    return platform::DecodeJpeg(data, provideTarget) == platform::DecodeStatus::Decoded ? kSuccess
                                                                                        : kUnknownFormat;
}
