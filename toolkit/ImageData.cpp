#include "toolkit/ImageData.h"

#include "toolkit/SpiPicture.h"

#include <algorithm>

CImageData CImageData::MakeByteBuffer(int newWidth, int newHeight)
{
    CImageData buffer;
    if (newWidth <= 0 || newHeight <= 0)
        return buffer;
    buffer.width = newWidth;
    buffer.height = newHeight;
    buffer.byteSize = newWidth * newHeight;
    buffer.bitsPerPixel = 8;
    buffer.rowPadding = kByteBuffer;
    buffer.pixels.resize(buffer.byteSize);
    return buffer;
}

void CImageData::Allocate(int newWidth, int newHeight, int newBitsPerPixel)
{
    const bool hasShape = width == newWidth && height == newHeight && bitsPerPixel == newBitsPerPixel;
    if (hasShape && !pixels.empty() && rowPadding != kByteBuffer)
        return;
    FreePixels();
    const int stride = RowStride(newWidth, newBitsPerPixel);
    pixels.resize(static_cast<std::size_t>(stride) * newHeight);
    width = newWidth;
    height = newHeight;
    bitsPerPixel = newBitsPerPixel;
    byteSize = stride * height;
    rowPadding = stride - static_cast<int>(std::int64_t{bitsPerPixel} * width / 8);
}

bool CImageData::Adopt(SpiPicture picture)
{
    FreePixels();
    FreeHandles();
    try {
        Allocate(picture.bitmap->width, picture.Height(), picture.bitmap->bitsPerPixel);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int y = 0; y < height; ++y)
        std::copy_n(picture.Row(y), Stride(), Row(y));
    picture.bits.reset();
    handles = std::make_shared<SpiPicture>(std::move(picture));
    if (!HasKnownDepth())
        rowPadding = Stride();
    return true;
}

void CImageData::FreePixels()
{
    pixels = Bytes();
    width = kEmptyWidth;
    height = kEmptyHeight;
}

void CImageData::FreeHandles()
{
    handles.reset();
}
