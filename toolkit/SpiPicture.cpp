#include "toolkit/SpiPicture.h"

#include "platform/JpegCodec.h"

namespace {

constexpr int kMaxBitsPerPixel = 32;

std::int64_t StrideOf(const spi::BitmapInfo& bitmap)
{
    return RowStride(bitmap.width, bitmap.bitsPerPixel);
}

} // namespace

bool SpiPicture::IsSound() const
{
    if (!bitmap || !bits || bitmap->bitsPerPixel < 1 || bitmap->bitsPerPixel > kMaxBitsPerPixel)
        return false;
    const std::int64_t rows = std::abs(std::int64_t{bitmap->height});
    const std::int64_t pixelCount = rows * bitmap->width;
    return pixelCount > 0 && pixelCount <= platform::kMaxPixels &&
           rows * StrideOf(*bitmap) <= bitmap->byteCount;
}

const std::uint8_t* SpiPicture::Row(int y) const
{
    return bits.get() + (bitmap->height < 0 ? y : Height() - 1 - y) * StrideOf(*bitmap);
}
