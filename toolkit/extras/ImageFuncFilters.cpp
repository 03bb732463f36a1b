#include "toolkit/ImageFunc.h"
#include "toolkit/extras/PixelWalk.h"

#include <cmath>

namespace {

std::uint8_t ClampedChannel(const CImageData& image, int x, int y, int channel)
{
    const QPoint point = NearestIn(AreaOf(image), x, y);
    return ChannelOf(CImageFunc::GetPixelRgb(image, point.x(), point.y()), channel);
}

std::uint8_t MedianAround(const CImageData& image, int x, int y, int channel)
{
    std::array<std::uint8_t, 9> values = {};
    for (int i = 0; i < std::ssize(values); ++i)
        values[i] = ClampedChannel(image, x + i % 3 - 1, y + i / 3 - 1, channel);
    return CImageFunc::Median9(values);
}

} // namespace

std::uint8_t CImageFunc::Median9(std::array<std::uint8_t, 9>& values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

CImageData CImageFunc::MedianFilter(const CImageData& source)
{
    CImageData target = source;
    MakeTrueColour(target);
    ForEachPixel(AreaOf(source), [&](int x, int y) {
        const auto median = [&](int channel) { return MedianAround(source, x, y, channel); };
        SetPixelRgb(target, x, y, MakeColour(median(0), median(1), median(2)));
    });
    return target;
}

CImageData CImageFunc::MedianFilterGrey(const CImageData& grey)
{
    CImageData target = grey;
    ForEachPixel(AreaOf(grey), [&](int x, int y) { SetGrey(target, x, y, MedianAround(grey, x, y, 0)); });
    return target;
}

CImageData CImageFunc::EdgeFilter(const CImageData& grey, double gain)
{
    const auto level = [&grey](int x, int y) { return ClampedChannel(grey, x, y, 0); };
    CImageData target = grey;
    ForEachPixel(AreaOf(grey), [&](int x, int y) {
        const int falling = level(x, y) - level(x + 1, y + 1);
        const int rising = level(x + 1, y) - level(x, y + 1);
        const double strength = gain * std::sqrt(falling * falling + rising * rising);
        SetGrey(target, x, y, 255 - static_cast<int>(std::clamp(strength, 0.0, 255.0)));
    });
    return target;
}
