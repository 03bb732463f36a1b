#include "toolkit/JpegHeaderList.h"

#include "toolkit/Kesodraw.h"

#include <algorithm>

using namespace markers;

bool CJpegHeaderList::SplitData(Extent extent)
{
    if (m_rawData.empty())
        return false;
    ClearList(m_headers);
    m_leftTail = false;
    m_splitFlag = SplitIntoHeaders(extent);
    return true;
}

CJpegHeaderList::SplitFlag CJpegHeaderList::SplitIntoHeaders(Extent extent)
{
    constexpr std::size_t kPictureAndThumbnail = 2;
    std::size_t starts = 0;
    std::size_t ends = 0;
    std::uint8_t code = kStuffedByte; // Also stands for the marker of data that has none.
    Bytes data;

    const auto last = m_rawData.cend();
    for (auto next = m_rawData.cbegin();;) {
        const auto prefix = std::find(next, last, kPrefix);
        data.insert(data.end(), next, prefix);
        // What precedes the first start marker is gathered, and becomes that marker's data.
        if (starts > 0 || prefix == last) {
            AddHeader(m_headers, {code, data});
            data.clear();
        }
        if (prefix == last) {
            AddHeader(m_headers, {kEndOfImage});
            return SplitFlag::EndMarkerSupplied;
        }
        if (prefix + 1 == last)
            return SplitFlag::Ordinary;

        code = prefix[1];
        next = prefix + 2;
        if (next == last) {
            AddHeader(m_headers, {code});
            return SplitFlag::Ordinary;
        }
        starts += code == kStartOfImage;
        if (extent == Extent::FirstPicture && starts > 0 && code == kEndOfImage && ++ends == starts) {
            AddHeader(m_headers, {kEndOfImage});
            m_leftTail = true;
            return starts == kPictureAndThumbnail ? SplitFlag::CameraTailDropped : SplitFlag::Ordinary;
        }
    }
}

bool CJpegHeaderList::EnsureEndMarker()
{
    bool isClosed = false;
    for (const CJpegHeader& header : m_headers)
        isClosed = header.code == kEndOfImage;
    if (!isClosed)
        AddHeader(m_headers, {kEndOfImage});
    return isClosed;
}

void CJpegHeaderList::FreeData()
{
    m_rawData = Bytes();
}

void CJpegHeaderList::AddHeader(CJpegHeaders& list, const CJpegHeader& header)
{
    Bytes& bytes = list.m_serialised;
    bytes.push_back(kPrefix);
    bytes.push_back(header.code);
    bytes.insert(bytes.end(), header.data.begin(), header.data.end());
}

void CJpegHeaderList::ClearList(CJpegHeaders& list)
{
    list.m_serialised = Bytes();
}

std::size_t CJpegHeaderList::TotalSize(const CJpegHeaders& list)
{
    return list.Serialised().size();
}

Outcome CJpegHeaderList::WriteToFile(const CJpegHeaders& list, const Path& path)
{
    if (TotalSize(list) == 0)
        return Outcome::Failure("保存するﾃﾞｰﾀがありません");
    return CKesodraw::WriteBufferToFile(list.Serialised(), path);
}

CImageFunc::DecodeStatus CJpegHeaderList::DecodeList(const CJpegHeaders& list) const
{
    IplImageHeader picture;
    return m_imageFunc.DecodeToIplStatus(list.Serialised(), picture, m_codec);
}
