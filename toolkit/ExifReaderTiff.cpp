#include "toolkit/ExifReader.h"
#include "toolkit/Kesodraw.h"

#include <map>

namespace {

using ByteOrder = CExifReader::ByteOrder;

// Sizes and positions are in characters, two to a byte.
constexpr qsizetype kByte = 2;
constexpr qsizetype kShort = 4;
constexpr qsizetype kLong = 8;
constexpr qsizetype kRational = 16;
constexpr qsizetype kTiffHeader = 16;
constexpr qsizetype kEntry = 24;
constexpr qsizetype kTypeInEntry = 4;
constexpr qsizetype kCountInEntry = 8;
constexpr qsizetype kValueInEntry = 16;

constexpr int kByteType = 1;
constexpr int kSignedByteType = 6;

constexpr char kMakeTag[] = "010F";
constexpr char kModelTag[] = "0110";
constexpr char kExposureTimeTag[] = "829A";
constexpr char kFNumberTag[] = "829D";
constexpr char kExifIfdTag[] = "8769";
constexpr char kIsoTag[] = "8827";
constexpr char kDateTakenTag[] = "9003";
constexpr char kFlashTag[] = "9209";

/// Reads the numbers of a TIFF structure. One that does not lie wholly within the text reads as 0.
struct TiffText {
    QStringView text;
    ByteOrder order;

    bool Holds(qsizetype position, qsizetype size) const { return position + size <= text.size(); }

    /// The digits of a byte, a short or a long, the most significant first.
    QString Digits(qsizetype position, qsizetype size) const
    {
        if (!Holds(position, size))
            return {};
        QString digits = text.sliced(position, size).toString();
        if (size == kByte)
            return digits;
        return size == kShort ? CExifReader::SwapIfIntel16(digits, order)
                              : CExifReader::SwapIfIntel32(digits, order);
    }

    int Number(qsizetype position, qsizetype size) const
    {
        return CKesodraw::HexToInt(Digits(position, size));
    }
};

/// Where the data of an entry lies, within the entry or elsewhere.
struct Field {
    int type;
    qsizetype unit;
    qsizetype position;
    qsizetype size;
};

std::optional<Field> ReadField(const TiffText& tiff, qsizetype entry)
{
    const int type = tiff.Number(entry + kTypeInEntry, kShort);
    const qsizetype unit = kByte * CExifReader::TiffTypeSize(type);
    const qsizetype size = unit * tiff.Number(entry + kCountInEntry, kLong);
    const qsizetype valueField = entry + kValueInEntry;
    const qsizetype position = size <= kLong ? valueField : kByte * tiff.Number(valueField, kLong);
    if (unit == 0 || !tiff.Holds(entry, kEntry) || !tiff.Holds(position, size))
        return std::nullopt;
    return Field{type, unit, position, size};
}

QString FormatField(const TiffText& tiff, const QString& tag, const Field& field)
{
    if (field.size <= kLong) {
        const bool isNarrow =
            field.unit == kShort || field.type == kByteType || field.type == kSignedByteType;
        return tiff.Digits(field.position, isNarrow ? field.unit : kLong).rightJustified(kLong, '0');
    }
    if (field.unit != kRational)
        return CKesodraw::HexToPrintable(tiff.text.sliced(field.position, field.size).toString());

    const int numerator = tiff.Number(field.position, kLong);
    const int denominator = tiff.Number(field.position + kLong, kLong);
    if (tag == kExposureTimeTag)
        return CExifReader::FormatExposureTime(numerator, denominator);
    if (tag == kFNumberTag)
        return CExifReader::FormatFNumber(numerator, denominator);
    return QString("%1/%2").arg(numerator).arg(denominator);
}

} // namespace

bool CExifReader::ParseTiff(QStringView tiff, CExifJpeg& summary)
{
    const TiffText text = {tiff, tiff.startsWith(u"4949") ? ByteOrder::Intel : ByteOrder::Motorola};
    if (!text.Holds(0, kTiffHeader) || text.Digits(kShort, kShort) != "002A")
        return false;

    // Gives the byte offset of the next directory.
    const auto walk = [this, &text](int byteOffset) {
        const int entryCount = text.Number(kByte * byteOffset, kShort);
        const qsizetype firstEntry = kByte * byteOffset + kShort;
        ParseIfd(text.text, entryCount, firstEntry, text.order);
        return text.Number(firstEntry + kEntry * entryCount, kLong);
    };
    const int thumbnailIfd = walk(text.Number(kLong, kLong));
    for (const int byteOffset : {NumberOf(kExifIfdTag), thumbnailIfd}) {
        if (byteOffset != 0)
            walk(byteOffset);
    }
    summary = Summary();
    return true;
}

void CExifReader::ParseIfd(QStringView tiff, int entryCount, qsizetype firstEntry, ByteOrder order)
{
    // Thousands of entries may each claim the whole block as their data, so only the fields whose values
    // remain are formatted: the last one of each listed tag.
    const TiffText text = {tiff, order};
    std::map<QString, Field> lastFields;
    for (int index = 0; index < entryCount; ++index) {
        const qsizetype entry = firstEntry + kEntry * index;
        const std::optional<Field> field = ReadField(text, entry);
        if (!field)
            break;
        if (const QString tag = text.Digits(entry, kShort); FindEntry(tag))
            lastFields.insert_or_assign(tag, *field);
    }
    for (const auto& [tag, field] : lastFields)
        SetTagValue(tag, FormatField(text, tag, field));
}

CExifJpeg CExifReader::Summary() const
{
    return {.make = NormalizeMaker(TextOf(kMakeTag)),
            .model = NormalizeMaker(TextOf(kModelTag)),
            .dateTaken = ParseExifDate(TextOf(kDateTakenTag)),
            .flash = NumberOf(kFlashTag),
            .iso = CKesodraw::IntToStr(NumberOf(kIsoTag)),
            .fNumber = TextOf(kFNumberTag)};
}
