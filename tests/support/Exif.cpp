/*
 * Builds a JPEG with a small, complete EXIF block whose offsets and values are known. TiffWriter
 * collects two runs of bytes: the directories, which lie at fixed places, and the longer values,
 * whose offsets follow from how much data has been added so far. WithExif fills both, joins them
 * and lets WithTiff wrap the result in a segment.
 */
#include "support/Exif.h"

#include "support/Pictures.h"
#include "support/Sandbox.h"

using namespace std::string_view_literals;

namespace {

enum Type { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5 };

/// Writes directories one after the other, and the data that they point to behind them.
struct TiffWriter {
    static constexpr std::size_t kDataStart = 160;

    bool bigEndian;
    Bytes directories = {};
    Bytes data = {};

    Bytes Number(std::size_t value, int size) const
    {
        Bytes bytes;
        // Number(42, 2) gives 00 2A in big-endian order and 2A 00 in little-endian order.
        for (int i = 0; i < size; ++i)
            bytes.push_back(value >> 8 * (bigEndian ? size - 1 - i : i) & 0xFF);
        return bytes;
    }

    void Put(ByteSpan bytes) { directories = Joined({directories, bytes}); }

    Bytes Outside(ByteSpan bytes)
    {
        // Taken before the bytes are added, so it is where they begin: the maker's 17 bytes get
        // 160, the model after them 177.
        Bytes offset = Number(kDataStart + data.size(), 4);
        data = Joined({data, bytes});
        return offset;
    }

    void Entry(int tag, Type type, std::size_t count, Bytes value)
    {
        value.resize(4, 0xAA); // Not every camera clears the bytes that a value leaves over.
        Put(Joined({Number(tag, 2), Number(type, 2), Number(count, 4), value}));
    }

    void Text(int tag, std::string_view text) { Entry(tag, Ascii, text.size(), Outside(BytesOf(text))); }

    void Fraction(int tag, int numerator, int denominator)
    {
        Entry(tag, Rational, 1, Outside(Joined({Number(numerator, 4), Number(denominator, 4)})));
    }
};

} // namespace

Bytes WithExif(ByteSpan jpeg, ByteSpan thumbnail, bool bigEndian, ByteSpan padding)
{
    // A directory takes 2 bytes for its count, 12 for each entry and 4 for the link to the next: 8
    // + 2 + 3 * 12 + 4 = 50, and 50 + 2 + 6 * 12 + 4 = 128. Adding an entry moves what follows.
    constexpr int kExifIfd = 50;
    constexpr int kThumbnailIfd = 128;
    TiffWriter tiff = {bigEndian};
    tiff.Put(Joined({BytesOf(bigEndian ? "MM" : "II"), tiff.Number(42, 2), tiff.Number(8, 4)}));

    tiff.Put(tiff.Number(3, 2));
    tiff.Text(0x010F, "Example Co.,Ltd.\0"sv);
    tiff.Text(0x0110, "Model 7\0"sv);
    tiff.Entry(0x8769, Long, 1, tiff.Number(kExifIfd, 4));
    tiff.Put(tiff.Number(kThumbnailIfd, 4));

    tiff.Put(tiff.Number(6, 2));
    tiff.Fraction(0x829A, 10, 1250);
    tiff.Fraction(0x829D, 28, 10);
    tiff.Entry(0x8827, Short, 1, tiff.Number(100, 2));
    tiff.Text(0x9003, "2003:01:31 10:20:30\0"sv);
    tiff.Entry(0x9209, Byte, 1, tiff.Number(16, 1));
    tiff.Fraction(0x920A, 54, 10);
    tiff.Put(tiff.Number(0, 4));

    tiff.Put(tiff.Number(2, 2));
    tiff.Entry(0x0201, Long, 1, tiff.Outside(thumbnail));
    tiff.Entry(0x0202, Long, 1, tiff.Number(thumbnail.size(), 4));

    // The last directory ends at 154 without a link; the zeros that fill up to 160 stand for "no
    // next directory".
    tiff.directories.resize(TiffWriter::kDataStart);
    return WithTiff(jpeg, Joined({tiff.directories, tiff.data, padding}));
}

Bytes WithTiff(ByteSpan jpeg, ByteSpan tiff)
{
    return WithSegment(jpeg, 0xE1, Joined({BytesOf("Exif\0\0"sv), tiff}));
}
