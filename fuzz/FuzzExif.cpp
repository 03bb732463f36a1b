// Input: any bytes, for the EXIF reader and for the removal of the EXIF segment.

#include "fuzz/Support.h"
#include "toolkit/ExifReader.h"
#include "toolkit/HexCodec.h"

#include <algorithm>

void Fuzz(ByteSpan input)
{
    static CExifReader reader;
    const ExifThumbnail thumbnail = reader.FindThumbnail(input);
    Require(thumbnail.range.IsEmpty() || thumbnail.range.end <= input.size());
    CExifJpeg summary;
    Require(reader.ReadExif(BytesToHexString(input), summary).isValid == thumbnail.block.isValid);

    Bytes stripped(input.begin(), input.end());
    Require(CExifReader::StripExifSegment(stripped) ? stripped.size() < input.size()
                                                    : std::ranges::equal(stripped, input));
}
