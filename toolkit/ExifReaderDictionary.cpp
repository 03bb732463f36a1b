#include "toolkit/ExifReader.h"
#include "toolkit/Kesodraw.h"

namespace {
constexpr char kNoInformation[] = "情報がありません";
}

CExifReader::CExifReader()
{
    LoadTagDictionary(CKesodraw::GetExeFolder() / "exif_inf.pdt");
}

void CExifReader::LoadTagDictionary(const Path& path)
{
    FreeDictionary();
    CExifInfo entry;
    QString rest;
    for (const QString& line : CKesodraw::LoadLineList(path)) {
        CKesodraw::SplitAtComma(line, entry.tag, rest);
        CKesodraw::SplitAtComma(rest, entry.name, entry.description);
        AddDictionaryEntry(entry);
    }
}

void CExifReader::AddDictionaryEntry(const CExifInfo& entry)
{
    m_dictionary.push_back({entry.tag, entry.name, entry.description, {}});
}

void CExifReader::FreeDictionary()
{
    m_dictionary.clear();
}

bool CExifReader::LookupTagName(const QString& tag, QString& name, QString& description) const
{
    const std::optional<std::size_t> index = FindEntry(tag);
    name = index ? m_dictionary[*index].name : "不明なﾀｸﾞ";
    description = index ? m_dictionary[*index].description : kNoInformation;
    return index.has_value();
}

bool CExifReader::LookupTagValue(const QString& tag, QString& value) const
{
    const std::optional<std::size_t> index = FindEntry(tag);
    value = index ? m_dictionary[*index].value : kNoInformation;
    return index.has_value();
}

bool CExifReader::SetTagValue(const QString& tag, const QString& value)
{
    const std::optional<std::size_t> index = FindEntry(tag);
    if (index)
        m_dictionary[*index].value = value;
    return index.has_value();
}

std::optional<std::size_t> CExifReader::FindEntry(const QString& tag) const
{
    for (std::size_t index = 0; index < m_dictionary.size(); ++index) {
        if (m_dictionary[index].tag == tag)
            return index;
    }
    return std::nullopt;
}

QString CExifReader::TextOf(const QString& tag) const
{
    QString value;
    LookupTagValue(tag, value);
    return value;
}

int CExifReader::NumberOf(const QString& tag) const
{
    return CKesodraw::HexToInt(TextOf(tag));
}
