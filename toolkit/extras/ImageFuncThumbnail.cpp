#include "toolkit/ImageFunc.h"
#include "toolkit/extras/PixelWalk.h"

#include <QMargins>

namespace {

constexpr Colour kFrameColour = MakeColour(132, 134, 132);
constexpr Colour kShadowColour = MakeColour(1, 1, 1);
/// The frame, with its shadow at the top and on the right.
constexpr QMargins kFrame(1, 2, 2, 1);

void Fill(CImageData& target, const QRect& area, Colour colour)
{
    ForEachPixel(area & AreaOf(target), [&](int x, int y) { CImageFunc::SetPixelRgb(target, x, y, colour); });
}

} // namespace

void CImageFunc::CopyImageData(const CImageData& source, CImageData& target)
{
    ForEachPixel(AreaOf(source) & AreaOf(target),
                 [&](int x, int y) { SetPixelRgb(target, x, y, GetPixelRgb(source, x, y)); });
}

void CImageFunc::ResampleImageData(const CImageData& source, CImageData& target)
{
    if (source.pixels.empty())
        return;
    ForEachPixel(AreaOf(target), [&](int x, int y) {
        const int sourceX = Scale(x, source.width, target.width);
        SetPixelRgb(target, x, y, GetPixelRgb(source, sourceX, Scale(y, source.height, target.height)));
    });
}

void CImageFunc::FitThumbnail(const CImageData& source, CImageData& target)
{
    const QSize fitted = FittedSize({source.width, source.height}, {target.width, target.height});
    MakeFramedThumbnail(source, target, (target.width - fitted.width()) / 2,
                        (target.height - fitted.height()) / 2);
}

void CImageFunc::DrawThumbnailFrame(CImageData& target)
{
    const int width = target.width;
    const int height = target.height;
    Fill(target, AreaOf(target), kFrameColour);
    Fill(target, {0, 0, width, 1}, kShadowColour);
    Fill(target, {width - 1, 0, 1, height}, kShadowColour);
    if (const QRect inside = AreaOf(target) - kFrame; inside.isValid())
        Fill(target, inside, 0);
}

void CImageFunc::MakeFramedThumbnail(const CImageData& source, CImageData& target, int marginX, int marginY)
{
    DrawThumbnailFrame(target);
    const QRect inner = AreaOf(target) - kFrame - QMargins(marginX, marginY, marginX, marginY);
    if (inner.isEmpty())
        return;
    CImageData scaled;
    scaled.Allocate(inner.width(), inner.height());
    ResampleImageData(source, scaled);
    ForEachPixel(inner & AreaOf(target), [&](int x, int y) {
        SetPixelRgb(target, x, y, GetPixelRgb(scaled, x - inner.left(), inner.bottom() - y));
    });
}

CImageData CImageFunc::CreateDib320()
{
    constexpr int kSide = 320;
    CImageData image;
    image.Allocate(kSide, kSide);
    return image;
}
