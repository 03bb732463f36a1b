/*
 * Turns dates into titles and places in the design space, and pixels back into days. CellOf
 * numbers the cells row by row from the weekday of the month's first day; the entry origin and the
 * hit test both start from it, so they agree on where a day lies. CScale divides design units by
 * units per pixel and drops the fraction.
 */
#include "calendar/Caldraw.h"

#include <algorithm>

namespace {

constexpr QChar kWideSpace = u'　';

/// For 1 to 99.
QString KanjiNumeral(int number)
{
    constexpr QStringView kDigits = u"〇一二三四五六七八九";
    const int tens = number / 10;
    const int ones = number % 10;
    QString numeral;
    // A single ten has no digit before it: 10 gives 十, 26 gives 二十六.
    if (tens > 1)
        numeral += kDigits[tens];
    if (tens > 0)
        numeral += u'十';
    if (ones > 0)
        numeral += kDigits[ones];
    return numeral;
}

QString EraText(int year)
{
    constexpr int kYearBeforeHeisei = 1988;
    constexpr int kFirstNamedYear = 1991;
    constexpr int kLastNamedYear = 2014;
    constexpr int kWidth = 6;
    if (year < kFirstNamedYear || year > kLastNamedYear)
        return QString("　　%1　").arg(year);
    // Padding goes on the left: 2000 becomes 平成十二年, five characters, and gets one wide space,
    // while 2014 fills all six.
    return QString("平成%1年").arg(KanjiNumeral(year - kYearBeforeHeisei)).rightJustified(kWidth, kWideSpace);
}

QString MonthText(int month)
{
    constexpr int kWidth = 4;
    return (KanjiNumeral(month) + "月").leftJustified(kWidth, kWideSpace);
}

} // namespace

// One unit more than the grid, so that its right and bottom lines are still inside the control.
CCaldraw::CScale::CScale(QPoint origin, QSize size)
    : m_origin(origin),
      m_unitsPerPixelX((kGridSize.width() + 1.0) / std::max(size.width() - origin.x(), 1)),
      m_unitsPerPixelY((kGridSize.height() + 1.0) / std::max(size.height() - origin.y(), 1))
{
}

QPoint CCaldraw::CScale::Map(QPoint design) const
{
    return m_origin + QPoint(static_cast<int>(design.x() / m_unitsPerPixelX),
                             static_cast<int>(design.y() / m_unitsPerPixelY));
}

QRect CCaldraw::CScale::Map(const QRect& design) const
{
    const QPoint one(1, 1);
    // The far edge is mapped and then one pixel taken off, so that neighbours meet without gap or
    // overlap. At half a unit per pixel, 0 to 79 becomes 0 to 159; mapping 79 itself would end at
    // 158.
    return {Map(design.topLeft()), Map(design.bottomRight() + one) - one};
}

int CCaldraw::CScale::FontHeight(int design) const
{
    // The axis with more units per pixel is the tighter one, so the text fits both.
    return std::max(static_cast<int>(design / std::max(m_unitsPerPixelX, m_unitsPerPixelY)), 1);
}

int CCaldraw::GetDayOfWeek(QDate date)
{
    // Qt counts Monday as 1 and Sunday as 7; the remainder makes Sunday 0.
    return date.isValid() ? date.dayOfWeek() % kDaysPerWeek : kInvalidWeekday;
}

int CCaldraw::GetFirstDayOfWeek(QDate date)
{
    return GetDayOfWeek(QDate(date.year(), date.month(), 1));
}

int CCaldraw::GetDaysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

QString CCaldraw::GetMonthTitle(QDate date)
{
    return date.isValid() ? EraText(date.year()) + MonthText(date.month()) : QString();
}

QRect CCaldraw::CellOf(QDate date)
{
    // If the first is a Wednesday (3), the 15th has index 17: column 3, row 2, corner (240, 140).
    const int index = GetFirstDayOfWeek(date) + date.day() - 1;
    return {QPoint(index % kDaysPerWeek * kCellSize.width(),
                   kHeadersBottom + index / kDaysPerWeek * kCellSize.height()),
            kCellSize};
}

std::optional<QPoint> CCaldraw::GetCellOrigin(QDate date)
{
    constexpr QPoint kEntryOffset(4, 20);
    if (!date.isValid())
        return std::nullopt;
    return CellOf(date).topLeft() + kEntryOffset;
}

std::optional<QDate> CCaldraw::HitTestDay(const CScale& scale, QPoint pixel, QDate shown)
{
    // An invalid date has a month of zero days, so the loop is skipped and no day is found.
    for (int day = 1; day <= GetDaysInMonth(shown.year(), shown.month()); ++day) {
        const QDate date(shown.year(), shown.month(), day);
        // A cell's rectangle begins with its left and top grid lines.
        if (scale.Map(CellOf(date)).adjusted(1, 1, 0, 0).contains(pixel))
            return date;
    }
    return std::nullopt;
}
