// Input: any bytes, to be split, optimised and extracted from.

#include "fuzz/Support.h"
#include "platform/Folders.h"
#include "toolkit/JpegHeaderList.h"
#include "toolkit/Kesodraw.h"

void Fuzz(ByteSpan input)
{
    static const QStringList keepMarkers = CKesodraw::LoadKeyList(platform::ProgramFolder() / "nok_code.pdt");
    static CJpegHeaderList list;
    list.LoadKeepMarkers(keepMarkers);
    list.m_rawData.assign(input.begin(), input.end());

    for (const auto extent : {CJpegHeaderList::Extent::FirstPicture, CJpegHeaderList::Extent::AllData}) {
        if (!list.SplitData(extent))
            return;
        CJpegHeaders optimised;
        CJpegHeaders extracted;
        list.Optimize(list.m_headers, optimised);
        Require(CJpegHeaderList::TotalSize(optimised) <= CJpegHeaderList::TotalSize(list.m_headers));
        const bool found = CJpegHeaderList::ExtractFollowingImage(list.m_headers, extracted);
        Require(found || !CJpegHeaderList::HasTwoImages(list.m_headers));
        list.EnsureEndMarker();
        Require(list.EnsureEndMarker());
    }
}
