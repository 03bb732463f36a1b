#include "support/SearchSamples.h"

#include "support/Pictures.h"

namespace {

/// Tall, so that the strongest edges of a sound picture's columns are spread over many rows.
QImage TallPicture(int scene)
{
    return MakePicture(322, 480, scene);
}

} // namespace

Bytes SoundJpeg(int scene)
{
    return Encoded(TallPicture(scene), {.sampling = platform::Sampling::Ycc444});
}

Bytes DiscolouredJpeg()
{
    QImage picture = TallPicture(0);
    for (int y = 128; y < picture.height(); ++y) {
        for (int x = y < 136 ? 160 : 0; x < picture.width(); ++x)
            picture.setPixel(x, y, picture.pixel(x, y) + 0x404040);
    }
    return Encoded(picture, {.sampling = platform::Sampling::Ycc444});
}

std::array<Bytes, 3> Thirds(ByteSpan data)
{
    const auto cut = [data](int thirds) { return data.begin() + std::ssize(data) * thirds / 3; };
    return {Bytes(cut(0), cut(1)), Bytes(cut(1), cut(2)), Bytes(cut(2), cut(3))};
}
