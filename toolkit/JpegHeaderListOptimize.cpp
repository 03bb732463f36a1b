#include "toolkit/HexCodec.h"
#include "toolkit/JpegHeaderList.h"
#include "toolkit/Settings.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace markers;

namespace {

constexpr qsizetype kMaxKeepMarkers = 64;

void LogRemoval(QString& log, const CJpegHeader& header)
{
    log += u"ﾍｯﾀﾞ ";
    log += BytesToHexString(header.Marker());
    log += header.data.empty() ? QStringView(u" を削除") : QStringView(u" の次の情報を削除... ");
    log += BytesToHexString(header.data);
    log += u"\r\n";
}

std::size_t CountOf(const CJpegHeaders& list, std::uint8_t code)
{
    std::size_t count = 0;
    for (const CJpegHeader& header : list)
        count += header.code == code;
    return count;
}

/// The first APP0 header, if it comes before the second end marker.
std::optional<CJpegHeader> FindApp0(const CJpegHeaders& list)
{
    int ends = 0;
    for (const CJpegHeader& header : list) {
        if (header.code == kApp0)
            return header;
        if (header.code == kEndOfImage && ++ends == 2)
            break;
    }
    return std::nullopt;
}

} // namespace

void CJpegHeaderList::LoadKeepMarkers(const QStringList& codes)
{
    m_keepTable.clear();
    for (const QString& code : codes.mid(0, kMaxKeepMarkers))
        m_keepTable.push_back(HexStrToUInt(code));
}

bool CJpegHeaderList::IsKeepMarker(const CJpegHeader& header) const
{
    return IsKeepMarkerCode(kPrefix, header.code);
}

bool CJpegHeaderList::IsKeepMarkerCode(std::uint8_t first, std::uint8_t second) const
{
    const std::uint32_t marker = first << 8 | second;
    return std::find(m_keepTable.begin(), m_keepTable.end(), marker) != m_keepTable.end();
}

QString CJpegHeaderList::Optimize(const CJpegHeaders& source, CJpegHeaders& target, bool isFollowed) const
{
    ClearList(target);
    bool mayKeepApp0 = settings::kKeepFirstApp0.Read() != 0;
    QString log;
    for (auto position = source.begin(); position != source.end(); ++position) {
        const CJpegHeader header = *position;
        const bool isKept =
            IsKeepMarker(header) || (header.code == kApp0 && std::exchange(mayKeepApp0, false));
        if (!isKept) {
            LogRemoval(log, header);
        } else if (header.code != kEndOfImage) {
            AddHeader(target, header);
        } else {
            AddHeader(target, {kEndOfImage});
            if (++position != source.end() || isFollowed)
                log += u"JPEG終了ﾍｯﾀﾞFFD9以降のすべての情報を削除\r\n";
            return log;
        }
    }
    log += u"JPEG終了ﾍｯﾀﾞFFD9が検出できません。破損画像かもしれません。\r\n";
    return log;
}

bool CJpegHeaderList::HasTwoImages(const CJpegHeaders& list)
{
    return CountOf(list, kStartOfImage) == 2 && CountOf(list, kEndOfImage) == 2;
}

bool CJpegHeaderList::ExtractFollowingImage(const CJpegHeaders& source, CJpegHeaders& target)
{
    ClearList(target);
    const bool hasSecondEnd = CountOf(source, kEndOfImage) >= 2;
    int ends = 0;
    for (const CJpegHeader& header : source) {
        const bool isEnd = header.code == kEndOfImage;
        ends += isEnd;
        if (isEnd && ends == 1 && hasSecondEnd) {
            AddHeader(target, {kStartOfImage});
            if (const auto app0 = FindApp0(source); app0 && settings::kKeepFirstApp0.Read() == 1)
                AddHeader(target, *app0);
        } else if (ends > 0) {
            AddHeader(target, header);
        }
        if (ends == 2)
            break;
    }
    return hasSecondEnd;
}
