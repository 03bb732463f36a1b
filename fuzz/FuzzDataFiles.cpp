// Input: the contents of a data file, for the readers of the tips, the keep-marker list and the tag
// dictionary.

#include "fuzz/Support.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "toolkit/ExifReader.h"
#include "toolkit/JpegHeaderList.h"
#include "toolkit/Kesodraw.h"

void Fuzz(ByteSpan input)
{
    const Path path = platform::ProgramFolder() / "fuzzed.pdt";
    Require(platform::WriteWorkFile(path, input).ok);

    const QStringList keys = CKesodraw::LoadKeyList(path);
    Require(keys.size() == CKesodraw::LoadLineList(path).size());
    static CJpegHeaderList list;
    list.LoadKeepMarkers(keys);

    static CExifReader reader;
    reader.LoadTagDictionary(path);
    Require(keys.isEmpty() || reader.SetTagValue(keys.last(), "value"));
}
