/*
 * Makes repeatable test pictures and takes JPEG data apart at the byte level. MakePicture computes
 * the dots, Encoded and Decoded pass them through the program's own codec, and the marker
 * functions find or insert segments without decoding. DamagedJpeg joins these: it encodes a
 * picture, alters one byte and compares both decoded versions to learn where the damage shows.
 */
#include "support/Pictures.h"

#include "support/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <random>

QImage MakePicture(int width, int height, int scene)
{
    std::minstd_rand grain(scene + 1);
    QImage picture(width, height, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto wave = [&](double across, double down, double phase) {
                const double angle = x / across + y / down + phase * (scene + 1);
                // Gives 25 to 123, so a test can still brighten a channel by 64 without overflow.
                return static_cast<int>(70 + 45 * std::sin(angle) + static_cast<double>(grain() % 9));
            };
            // Red and green are drawn in statements of their own, because the order in which
            // arguments are evaluated is not fixed and each call takes the next number from
            // `grain`.
            const int red = wave(31, 47, 0.3);
            const int green = wave(-43, 29, 1.1);
            picture.setPixel(x, y, qRgb(red, green, wave(59, -37, 2.3)));
        }
    }
    return picture;
}

Bytes Encoded(const QImage& picture, const platform::EncodeOptions& options)
{
    const QImage bgr = picture.convertToFormat(QImage::Format_BGR888);
    return platform::EncodeJpeg({bgr.constBits(), bgr.width(), bgr.height(), bgr.bytesPerLine()}, options)
        .value();
}

Bytes MakeJpeg(int width, int height, const platform::EncodeOptions& options, int scene)
{
    return Encoded(MakePicture(width, height, scene), options);
}

QImage Decoded(ByteSpan jpeg)
{
    QImage picture;
    const platform::DecodeStatus status =
        platform::DecodeJpeg(jpeg, [&picture](const platform::JpegInfo& info) {
            picture = QImage(info.width, info.height, QImage::Format_BGR888);
            return platform::PixelTarget{picture.bits(), picture.bytesPerLine()};
        });
    // The callback may have made a picture already when decoding fails, so the status decides.
    return status == platform::DecodeStatus::Decoded ? picture : QImage();
}

std::size_t FindMarker(ByteSpan jpeg, std::uint8_t code)
{
    const Bytes marker = {0xFF, code};
    // Without a match this is the size of the data.
    return std::search(jpeg.begin(), jpeg.end(), marker.begin(), marker.end()) - jpeg.begin();
}

std::size_t ScanStart(ByteSpan jpeg)
{
    std::size_t position = 2;
    for (bool isScanHeader = false; !isScanHeader;) {
        // Noted before the step, so that the loop also passes the scan header itself. With FFD8
        // FFDA 0002 the position goes from 2 to 6. The data must hold a scan header.
        isScanHeader = jpeg[position + 1] == 0xDA;
        position += 2 + (jpeg[position + 2] << 8 | jpeg[position + 3]);
    }
    return position;
}

Bytes WithSegment(ByteSpan jpeg, std::uint8_t code, ByteSpan payload)
{
    // The length counts its own two bytes, so a payload may have at most 65,533.
    const std::size_t length = payload.size() + 2;
    const Bytes head = {0xFF, code, static_cast<std::uint8_t>(length >> 8),
                        static_cast<std::uint8_t>(length)};
    return Joined({jpeg.first(2), head, payload, jpeg.subspan(2)});
}

DamagedJpeg::DamagedJpeg(int scene)
    : sound(MakeJpeg(kSize.width(), kSize.height(), {.sampling = platform::Sampling::Ycc444}, scene)),
      damaged(sound)
{
    damaged[position] ^= 0x54;

    const QImage expected = Decoded(sound);
    const QImage actual = Decoded(damaged);
    // Row by row in steps of a block, which is 8 dots wide and high because the colours are not
    // subsampled.
    for (int y = 0; y < kSize.height() && point.isNull(); y += 8) {
        for (int x = 0; x < kSize.width() && point.isNull(); x += 8) {
            if (expected.copy(x, y, 8, 8) != actual.copy(x, y, 8, 8))
                point = {x, y};
        }
    }
}
