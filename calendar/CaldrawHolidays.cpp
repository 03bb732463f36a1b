#include "calendar/Caldraw.h"

namespace {

struct Holiday {
    int month;
    int day;
    const char* name;
    bool isMadeUpOnMonday = true; ///< When it falls on a Sunday.
};

/// `dayIn1980` is the moment of the equinox in that year, as a day of the month with its fraction.
int EquinoxDay(int year, double dayIn1980)
{
    constexpr double kDriftPerYear = 0.242194;
    const int years = year - 1980;
    const int leapDays = years / 4;
    return static_cast<int>(dayIn1980 + kDriftPerYear * years - leapDays);
}

int SecondMonday(int year, int month)
{
    const int daysToMonday = (Qt::Monday - QDate(year, month, 1).dayOfWeek() + kDaysPerWeek) % kDaysPerWeek;
    return 1 + daysToMonday + kDaysPerWeek;
}

/// The national holidays as the law stood in the year 2000, when two of them were moved to Mondays.
std::vector<Holiday> HolidaysOf(int year)
{
    const bool onMondays = year >= 2000;
    std::vector<Holiday> holidays = {
        {1, 1, "元旦"},
        {1, onMondays ? SecondMonday(year, 1) : 15, "成人の日"},
        {2, 11, "建国記念の日"},
        {3, EquinoxDay(year, 20.8431), "春分の日"},
        {4, 29, "みどりの日"},
        {5, 3, "憲法記念日", false},
        {5, 5, "こどもの日"},
        {7, 20, "海の日"},
        {9, 15, "敬老の日"},
        {9, EquinoxDay(year, 23.2488), "秋分の日"},
        {10, onMondays ? SecondMonday(year, 10) : 10, "体育の日"},
        {11, 3, "文化の日"},
        {11, 23, "勤労感謝の日"},
        {12, 23, "天皇誕生日"},
    };
    if (QDate(year, 5, 4).dayOfWeek() != Qt::Sunday)
        holidays.push_back({5, 4, "国民の休日"});
    return holidays;
}

} // namespace

std::optional<QString> CCaldraw::GetHolidayName(int year, int month, int day)
{
    const bool isMonday = QDate(year, month, day).dayOfWeek() == Qt::Monday;
    for (const Holiday& holiday : HolidaysOf(year)) {
        if (holiday.month != month)
            continue;
        if (day == holiday.day)
            return holiday.name;
        if (day == holiday.day + 1 && isMonday && holiday.isMadeUpOnMonday)
            return "振替休日";
    }
    return std::nullopt;
}
