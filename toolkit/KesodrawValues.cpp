/*
 * Converts rectangles and times for storage, and sorts and searches runs of integers. RectToStr
 * and StrToRect share one layout of four fixed-width columns and must be changed together.
 */
#include "toolkit/Kesodraw.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Writes the right and bottom edges, not the size: a rectangle at 10, 10 of 290 by 190 becomes
// "0010 0010 0300 0200". StrToRect subtracts again, 300 - 10 = 290.
QString CKesodraw::RectToStr(const QRect& rect)
{
    return QString::asprintf("%04d %04d %04d %04d", rect.x(), rect.y(), rect.x() + rect.width(),
                             rect.y() + rect.height());
}

QRect CKesodraw::StrToRect(const QString& text)
{
    if (text.isEmpty())
        return {0, 0, 200, 200};
    // The bound keeps the width and the height of a hand-edited text within an int.
    static constexpr int kFarthest = 1'000'000;
    // Four characters and a space, which holds for coordinates from -999 to 9999.
    constexpr int kFieldWidth = 5;
    const auto field = [&text](int index) {
        return std::clamp(StrToInt(text.mid(index * kFieldWidth)), -kFarthest, kFarthest);
    };
    return {field(0), field(1), field(2) - field(0), field(3) - field(1)};
}

bool CKesodraw::IsPointOnScreen(QPoint point)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only the primary screen counts; a point on another one is rejected.
    return screen && screen->geometry().contains(point);
}

// Drops the fraction of a second and gives local time; an invalid moment stays invalid.
QDateTime CKesodraw::TimeToOleTime(const QDateTime& moment)
{
    return moment.isValid() ? QDateTime::fromSecsSinceEpoch(moment.toSecsSinceEpoch()) : QDateTime();
}

std::optional<QDateTime> CKesodraw::OleTimeToTime(const QDateTime& local)
{
    if (!local.isValid() || local.toSecsSinceEpoch() < 0)
        return std::nullopt;
    return TimeToOleTime(local);
}

void CKesodraw::QuickSort(std::span<int> values, int first, int last)
{
    // The last index is inclusive, hence the + 1 for the end iterator.
    if (first < last)
        std::sort(values.begin() + first, values.begin() + last + 1);
}

// Gives the first of equal maxima, and 0 for an empty span.
int CKesodraw::GetMaxIndex(std::span<const int> values)
{
    return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
}

// Searches only what lies before the maximum: in 4, 7, 2, 9 that is 4, 7, 2, which gives index 1.
// A maximum at the front leaves nothing to search, and the result is 0.
int CKesodraw::GetPrevMaxIndex(std::span<const int> values)
{
    return GetMaxIndex(values.first(GetMaxIndex(values)));
}
