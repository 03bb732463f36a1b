#include "toolkit/ImageData.h"

void CImageData::Allocate(int newWidth, int newHeight, int newBitsPerPixel)
{
    if (!pixels.empty() && width == newWidth && height == newHeight && bitsPerPixel == newBitsPerPixel)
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

void CImageData::FreePixels()
{
    pixels = Bytes();
    width = kEmptyWidth;
    height = kEmptyHeight;
}

void CImageData::FreeHandles() {}
