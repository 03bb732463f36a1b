#include "toolkit/ImageFunc.h"
#include "toolkit/extras/PixelWalk.h"

namespace {

std::uint8_t* PixelOf(IplImageHeader& picture, int x, int y)
{
    return picture.scanLine(y) + PixelView::kChannels * x;
}

CImageData ReadFirstBytes(const IplImageHeader& picture, int border)
{
    const PixelView view = CImageFunc::ViewOf(picture);
    CImageData grey = CImageData::MakeByteBuffer(view.width - 2 * border, view.height - 2 * border);
    ForEachPixel(AreaOf(grey), [&](int x, int y) { grey.Row(y)[x] = *view.At(x + border, y + border); });
    return grey;
}

void WriteFirstBytes(const CImageData& grey, IplImageHeader& picture, int shift)
{
    ForEachPixel(picture.rect(), [&](int x, int y) {
        *PixelOf(picture, x, y) = CImageFunc::GetGrey(grey, x + shift, y + shift);
    });
}

} // namespace

std::optional<Colour> CImageFunc::GetPixelRgbChecked(const CImageData& image, int x, int y)
{
    return AreaOf(image).contains(x, y) ? std::optional(GetPixelRgb(image, x, y)) : std::nullopt;
}

std::uint8_t CImageFunc::GetGrey(const CImageData& grey, int x, int y)
{
    return AreaOf(grey).contains(x, y) ? grey.Row(y)[x] : 0;
}

void CImageFunc::SetGrey(CImageData& grey, int x, int y, std::uint8_t value)
{
    grey.Row(y)[x] = value;
}

Colour CImageFunc::GetPixelGreySum(const IplImageHeader& picture, int x, int y)
{
    const std::uint8_t* pixel = ViewOf(picture).At(x, y);
    const int level = std::min(pixel[0] + pixel[1] + pixel[2], 255);
    return MakeColour(level, level, level);
}

void CImageFunc::PutPixelIpl(IplImageHeader& picture, int x, int y, Colour colour)
{
    for (int channel = 0; channel < PixelView::kChannels; ++channel)
        PixelOf(picture, x, y)[channel] = ChannelOf(colour, channel);
}

CImageData CImageFunc::IplToGrey(const IplImageHeader& picture)
{
    return ReadFirstBytes(picture, 0);
}

CImageData CImageFunc::IplToGreyInner(const IplImageHeader& picture)
{
    return ReadFirstBytes(picture, 1);
}

void CImageFunc::GreyToIpl(const CImageData& grey, IplImageHeader& picture)
{
    WriteFirstBytes(grey, picture, 0);
}

void CImageFunc::GreyToIplShifted(const CImageData& grey, IplImageHeader& picture)
{
    WriteFirstBytes(grey, picture, 1);
}

void CImageFunc::InvertGrey(CImageData& grey)
{
    for (std::uint8_t& byte : grey.pixels)
        byte = 255 - byte;
}

void CImageFunc::InvertIplFirstChannel(IplImageHeader& picture)
{
    CImageData grey = IplToGrey(picture);
    InvertGrey(grey);
    GreyToIpl(grey, picture);
}
