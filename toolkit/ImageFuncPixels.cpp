#include "toolkit/ImageFunc.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int kChannels = PixelView::kChannels;

Colour ReadColour(const std::uint8_t* pixel)
{
    return MakeColour(pixel[2], pixel[1], pixel[0]);
}

void WriteColour(std::uint8_t* pixel, Colour colour)
{
    pixel[0] = ChannelOf(colour, 2);
    pixel[1] = ChannelOf(colour, 1);
    pixel[2] = ChannelOf(colour, 0);
}

std::ptrdiff_t OffsetOf(int width, int x, int y, int rowPadding)
{
    return std::ptrdiff_t{y} * (kChannels * width + rowPadding) + kChannels * x;
}

Colour ReadIndexedColour(const CImageData& image, int x, int y)
{
    const int perByte = 8 / image.bitsPerPixel;
    const int lastIndex = (1 << image.bitsPerPixel) - 1;
    const int shift = (perByte - 1 - x % perByte) * image.bitsPerPixel;
    const int index = image.Row(y)[x / perByte] >> shift & lastIndex;
    if (!image.handles) {
        const int level = index * 255 / lastIndex;
        return MakeColour(level, level, level);
    }
    const spi::PaletteEntry& entry = image.handles->bitmap->palette[index];
    return MakeColour(entry.red, entry.green, entry.blue);
}

/// Writes a row of any depth as 24-bit pixels.
void ConvertRow(const CImageData& image, int y, std::uint8_t* target)
{
    if (image.bitsPerPixel == 24) {
        std::copy_n(image.Row(y), kChannels * image.width, target);
        return;
    }
    for (int x = 0; x < image.width; ++x)
        WriteColour(target + kChannels * x, CImageFunc::GetPixelRgb(image, x, y));
}

} // namespace

int CImageFunc::Scale(int value, int numerator, int denominator)
{
    return static_cast<int>(std::int64_t{value} * numerator / denominator);
}

QSize CImageFunc::FittedSize(QSize picture, QSize area)
{
    const bool isTaller =
        std::int64_t{picture.width()} * area.height() < std::int64_t{area.width()} * picture.height();
    return isTaller ? QSize(Scale(picture.width(), area.height(), picture.height()), area.height())
                    : QSize(area.width(), Scale(picture.height(), area.width(), picture.width()));
}

IplImageHeader CImageFunc::ToIpl(const CImageData& image)
{
    IplImageHeader picture;
    if (!image.pixels.empty())
        CreateIplImage(picture, image.width, image.height);
    for (int y = 0; y < picture.height(); ++y)
        ConvertRow(image, y, picture.scanLine(y));
    return picture;
}

PixelView CImageFunc::ViewOf(const IplImageHeader& picture)
{
    return {picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine()};
}

void CImageFunc::MakeTrueColour(CImageData& image)
{
    if (image.bitsPerPixel == 24 || image.pixels.empty())
        return;
    CImageData converted;
    converted.Allocate(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        ConvertRow(image, y, converted.Row(y));
    image = std::move(converted);
}

Colour CImageFunc::GetPixelRgb(const CImageData& image, int x, int y)
{
    if (image.IsIndexed())
        return ReadIndexedColour(image, x, y);
    return image.HasKnownDepth() ? ReadColour(image.Row(y) + x * (image.bitsPerPixel / 8)) : 0;
}

void CImageFunc::SetPixelRgb(CImageData& image, int x, int y, Colour colour)
{
    if (image.bitsPerPixel == 8)
        image.Row(y)[x] = (ChannelOf(colour, 0) + ChannelOf(colour, 1) + ChannelOf(colour, 2)) / kChannels;
    else if (image.HasKnownDepth() && !image.IsIndexed())
        WriteColour(image.Row(y) + x * (image.bitsPerPixel / 8), colour);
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
    ResampleRows(target, targetSize, source, {0, targetSize.height()});
}

void CImageFunc::ResampleRows(std::uint8_t* target, QSize targetSize, PixelView source, RowRange rows)
{
    // Every row takes the same columns, so they are found once.
    std::vector<std::ptrdiff_t> columns(targetSize.width());
    for (int x = 0; x < targetSize.width(); ++x)
        columns[x] = std::ptrdiff_t{Scale(x, source.width, targetSize.width())} * kChannels;
    const std::ptrdiff_t stride = RowStride(targetSize.width());
    for (int y = rows.begin; y < rows.end; ++y) {
        const std::uint8_t* sourceRow = source.At(0, Scale(y, source.height, targetSize.height()));
        std::uint8_t* row = target + (y - rows.begin) * stride;
        for (const std::ptrdiff_t column : columns)
            row = std::copy_n(sourceRow + column, kChannels, row);
    }
}

RowRange CImageFunc::ScaledRows(RowRange rows, int sourceHeight, int targetHeight)
{
    // Target row y takes source row y * sourceHeight / targetHeight, rounded down.
    const auto firstTaking = [=](int sourceRow) {
        return static_cast<int>((std::int64_t{sourceRow} * targetHeight + sourceHeight - 1) / sourceHeight);
    };
    return {firstTaking(std::max(rows.begin, 0)), firstTaking(std::min(rows.end, sourceHeight))};
}

QRect CImageFunc::DrawRegionFitted(QPainter& painter, PixelView source, const QRect& region, QSize target,
                                   QPoint origin)
{
    if (region.isEmpty() || target.isEmpty())
        return {origin, QSize(0, 0)};

    const QSize fitted = FittedSize(region.size(), target);
    const QPoint margin((target.width() - fitted.width()) / 2, (target.height() - fitted.height()) / 2);

    IplImageHeader scaled;
    CreateIplImage(scaled, fitted.width(), fitted.height());
    Resample(scaled.bits(), scaled.size(),
             {source.At(region.x(), region.y()), region.width(), region.height(), source.stride});
    painter.drawImage(margin, scaled);
    return {origin + margin, fitted};
}
