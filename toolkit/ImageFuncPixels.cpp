#include "toolkit/ImageFunc.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kChannels = PixelView::kChannels;

Colour ReadColour(const std::uint8_t* pixel)
{
    return pixel[2] | pixel[1] << 8 | pixel[0] << 16;
}

void WriteColour(std::uint8_t* pixel, Colour colour)
{
    pixel[0] = colour >> 16 & 0xFF;
    pixel[1] = colour >> 8 & 0xFF;
    pixel[2] = colour & 0xFF;
}

std::ptrdiff_t OffsetOf(int width, int x, int y, int rowPadding)
{
    return std::ptrdiff_t{y} * (kChannels * width + rowPadding) + kChannels * x;
}

int Scale(int value, int numerator, int denominator)
{
    return static_cast<int>(std::int64_t{value} * numerator / denominator);
}

} // namespace

PixelView CImageFunc::ViewOf(const IplImageHeader& picture)
{
    return {picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine()};
}

void CImageFunc::MakeTrueColour(CImageData& image)
{
    if (image.bitsPerPixel == 24)
        return;
    CImageData converted;
    converted.Allocate(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            SetPixelRgb(converted, x, y, GetPixelRgb(image, x, y));
    }
    image = std::move(converted);
}

Colour CImageFunc::GetPixelRgb(const CImageData& image, int x, int y)
{
    return ReadColour(image.pixels.data() + std::ptrdiff_t{y} * image.Stride() +
                      x * (image.bitsPerPixel / 8));
}

void CImageFunc::SetPixelRgb(CImageData& image, int x, int y, Colour colour)
{
    WriteColour(image.pixels.data() + std::ptrdiff_t{y} * image.Stride() + x * (image.bitsPerPixel / 8),
                colour);
}

Colour CImageFunc::GetPixel24(const std::uint8_t* pixels, int width, int x, int y, int rowPadding)
{
    return ReadColour(pixels + OffsetOf(width, x, y, rowPadding));
}

void CImageFunc::PutPixel24(std::uint8_t* pixels, int width, int x, int y, Colour colour, int rowPadding)
{
    WriteColour(pixels + OffsetOf(width, x, y, rowPadding), colour);
}

void CImageFunc::Resample(std::uint8_t* target, QSize targetSize, PixelView source)
{
    const std::ptrdiff_t stride = RowStride(targetSize.width());
    for (int y = 0; y < targetSize.height(); ++y) {
        const int sourceY = Scale(y, source.height, targetSize.height());
        for (int x = 0; x < targetSize.width(); ++x) {
            std::copy_n(source.At(Scale(x, source.width, targetSize.width()), sourceY), kChannels,
                        target + y * stride + x * kChannels);
        }
    }
}

QRect CImageFunc::DrawRegionFitted(QPainter& painter, PixelView source, const QRect& region, QSize target,
                                   QPoint origin)
{
    if (region.isEmpty() || target.isEmpty())
        return {origin, QSize(0, 0)};

    const int width = region.width();
    const int height = region.height();
    const bool isTaller = std::int64_t{width} * target.height() < std::int64_t{target.width()} * height;
    const QSize fitted = isTaller ? QSize(Scale(width, target.height(), height), target.height())
                                  : QSize(target.width(), Scale(height, target.width(), width));
    const QPoint margin((target.width() - fitted.width()) / 2, (target.height() - fitted.height()) / 2);

    IplImageHeader scaled;
    CreateIplImage(scaled, fitted.width(), fitted.height());
    Resample(scaled.bits(), scaled.size(), {source.At(region.x(), region.y()), width, height, source.stride});
    painter.drawImage(margin, scaled);
    return {origin + margin, fitted};
}
