#include "toolkit/Kesodraw.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr double kLastDay = 2'958'465; ///< 31 December 9999
constexpr char16_t kReadOnlyAttribute = 0x01;
constexpr char16_t kPlainFileAttribute = 0x20;

/// In UTC, where every day has the same length; the times measured against it are clock readings.
QDateTime DayZero()
{
    return QDate(1899, 12, 30).startOfDay(Qt::UTC);
}

double ToDayNumber(const QDateTime& moment)
{
    const QDateTime local = CKesodraw::TimeToOleTime(moment);
    return static_cast<double>(DayZero().secsTo({local.date(), local.time(), Qt::UTC})) / kSecondsPerDay;
}

QDateTime FromDayNumber(const QString& text)
{
    const double days = CKesodraw::StrToDouble(text);
    if (days <= 0 || days >= kLastDay + 1)
        return {};
    const QDateTime reading = DayZero().addSecs(std::llround(days * kSecondsPerDay));
    return {reading.date(), reading.time()};
}

} // namespace

QString CKesodraw::IndexTimeRecord(int index, const QDateTime& time)
{
    return IntToStr(index) + kSeparator + DoubleToStr(ToDayNumber(time)) + kSeparator;
}

QString CKesodraw::StatusTimeText(const platform::FileStatus& status)
{
    return DoubleToStr(ToDayNumber(status.modified));
}

QString CKesodraw::StatusAccessRecord(const platform::FileStatus& status)
{
    const bool isReadOnly = (status.permissions & fs::perms::owner_write) == fs::perms::none;
    const QChar attributes(kPlainFileAttribute | (isReadOnly ? kReadOnlyAttribute : 0));
    return DoubleToStr1(ToDayNumber(status.accessed)) + kSeparator + attributes + kSeparator;
}

bool CKesodraw::SplitRecordField(const QString& record, QString& field, QString& rest)
{
    if (!record.endsWith(kSeparator))
        return false;
    const QString fields = CutByLengthOf(record, kSeparator);
    const qsizetype end = fields.indexOf(kSeparator[0]);
    if (end < 0 || end != fields.indexOf(kSeparator))
        return false;
    field = fields.first(end);
    rest = fields.sliced(end + qstrlen(kSeparator));
    return true;
}

void CKesodraw::RecordToStatus(const QString& created, const QString& modified, const QString& accessed,
                               const QString& attributes, platform::FileStatus& status)
{
    status.created = FromDayNumber(created);
    status.modified = FromDayNumber(modified);
    status.accessed = FromDayNumber(accessed);
    if (!attributes.isEmpty() && (attributes.front().unicode() & kReadOnlyAttribute) != 0)
        status.permissions &= ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    else
        status.permissions |= fs::perms::owner_write;
}
