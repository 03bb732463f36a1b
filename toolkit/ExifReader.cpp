/*
 * Finds the Exif block of a JPEG, reads its tags, locates the thumbnail and can cut the block out.
 * FindThumbnail turns the segment into hex text for ReadExif, which fills the dictionary through
 * ParseTiff; the thumbnail's place is then looked up there. The dictionary therefore describes the
 * block read last. StripExifSegment works on the bytes alone and does not touch it.
 */
#include "toolkit/ExifReader.h"

#include "platform/Markers.h"
#include "toolkit/HexCodec.h"
#include "toolkit/Kesodraw.h"

#include <algorithm>
#include <array>

using namespace markers;

namespace {

constexpr std::array<std::uint8_t, 6> kSignature = {'E', 'x', 'i', 'f', 0, 0};
constexpr int kMarkerSize = 2;
constexpr int kLengthSize = 2;
constexpr std::size_t kMaxSegmentLength = 0xFFFF;
constexpr int kBytesBeforeTiff = kLengthSize + kSignature.size();

constexpr char kThumbnailOffsetTag[] = "0201";
constexpr char kThumbnailLengthTag[] = "0202";

bool StartsWith(ByteSpan data, ByteSpan head)
{
    return data.size() >= head.size() && std::equal(head.begin(), head.end(), data.begin());
}

/// The position of the first signature that begins on a byte boundary; negative for none.
qsizetype FindSignature(QStringView hex)
{
    const QString signature = BytesToHexString(kSignature);
    qsizetype position = hex.indexOf(signature);
    // A match at an odd digit straddles the bytes: 04 57 86 96 60 00 00 contains the signature's
    // digits from the second digit on.
    while (position > 0 && position % 2 != 0)
        position = hex.indexOf(signature, position + 1);
    return position;
}

/// Takes the next segment, from its marker on, off `rest`; like a decoder, it passes over stray bytes. The
/// result is empty at the scan, at another picture's start or end, and at a length that cannot be right.
ByteSpan TakeSegment(ByteSpan& rest)
{
    for (; rest.size() >= kMarkerSize + kLengthSize; rest = rest.subspan(1)) {
        if (rest[0] != kPrefix)
            continue;
        const std::uint8_t code = rest[1];
        if (code == kStartOfScan || code == kStartOfImage || code == kEndOfImage)
            break;
        if (!HasLength(code))
            continue;
        // The length counts its own two bytes but not the marker, so FF E1 00 10 is a segment of 2
        // + 16 = 18 bytes. A length below 2 is therefore impossible.
        const std::size_t size = kMarkerSize + (rest[2] << 8 | rest[3]);
        if (size < kMarkerSize + kLengthSize || size > rest.size())
            break;
        const ByteSpan segment = rest.first(size);
        rest = rest.subspan(size);
        return segment;
    }
    return {};
}

} // namespace

ExifBlock CExifReader::ReadExif(QStringView hex, CExifJpeg& summary)
{
    // Otherwise a tag that this block lacks would still show the value from the picture before.
    for (CExifInfo& entry : m_dictionary)
        entry.value.clear();

    // Positions count hex digits, two for a byte. Without a signature this is -1 - 4 = -5, so one
    // test for a negative value covers both that case and a signature too close to the start.
    const qsizetype lengthField = FindSignature(hex) - 2 * kLengthSize;
    const qsizetype tiffStart = lengthField + 2 * kBytesBeforeTiff;
    if (lengthField < 0 || tiffStart >= hex.size())
        return {};

    ExifBlock block;
    block.segmentLength = CKesodraw::HexToInt(hex.sliced(lengthField, 2 * kLengthSize).toString());
    if (block.segmentLength <= kBytesBeforeTiff)
        return block;
    block.tiffOffset = tiffStart / 2;
    // A file that is cut off within its block may still hold all of the thumbnail, so the rest is walked.
    block.isValid = ParseTiff(hex.mid(tiffStart, 2 * (block.segmentLength - kBytesBeforeTiff)), summary);
    return block;
}

ExifThumbnail CExifReader::FindThumbnail(ByteSpan file)
{
    const qsizetype signature = QByteArrayView(file).indexOf(QByteArrayView(kSignature));
    // Without a usable signature the segment is empty, and ReadExif then returns an empty block.
    const std::size_t start = signature < kLengthSize ? file.size() : signature - kLengthSize;
    const ByteSpan segment = file.subspan(start, std::min(kMaxSegmentLength, file.size() - start));

    CExifJpeg summary;
    ExifThumbnail found = {ReadExif(BytesToHexString(segment), summary), {}};
    if (!found.block.isValid)
        return found;
    // ReadExif counted from the start of the segment; from here on the offset is a position in the
    // file.
    found.block.tiffOffset += start;

    const int offset = NumberOf(kThumbnailOffsetTag);
    const std::size_t begin = found.block.tiffOffset + offset;
    const ByteRange range = {begin, begin + NumberOf(kThumbnailLengthTag)};
    // Offset 0 means that there is no thumbnail. One that runs past the end of the file is left
    // out as well, while the block is still returned.
    if (offset > 0 && range.end <= file.size())
        found.range = range;
    return found;
}

bool CExifReader::StripExifSegment(Bytes& jpeg)
{
    if (!StartsWith(jpeg, kStartMarker))
        return false;
    Bytes stripped(kStartMarker.begin(), kStartMarker.end());
    ByteSpan rest = ByteSpan(jpeg).subspan(kMarkerSize);
    // Collects into a copy, so `jpeg` stays unchanged if no Exif segment turns up.
    for (ByteSpan segment = TakeSegment(rest); !segment.empty(); segment = TakeSegment(rest)) {
        const std::uint8_t code = segment[1];
        if (code == kApp1 && StartsWith(segment.subspan(kMarkerSize + kLengthSize), kSignature)) {
            // `rest` already begins behind the Exif segment, so everything after it, the scan
            // included, is taken over as it stands.
            stripped.insert(stripped.end(), rest.begin(), rest.end());
            jpeg = std::move(stripped);
            return true;
        }
        // Of the segments ahead of the Exif one, those with codes below APP0 and the Adobe one are
        // kept; a JFIF header in front of it goes too.
        if (code < kApp0 || code == kAdobe)
            stripped.insert(stripped.end(), segment.begin(), segment.end());
    }
    return false;
}
