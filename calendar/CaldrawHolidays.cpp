#include "calendar/Caldraw.h"

namespace {

constexpr const char* kMadeUpDay = "振替休日";
constexpr const char* kDayBetween = "国民の休日";

// The years from which the law changed.
constexpr int kSecondMondays = 2000;
constexpr int kThirdMondays = 2003; ///< Also the first year of the day between two holidays.
constexpr int kShowaDay = 2007;     ///< Also the first year whose made-up day may come after the Monday.
constexpr int kMountainDay = 2016;
constexpr int kNewEmperor = 2019;
constexpr int kSportsDay = 2020;

struct Holiday {
    int month;
    int day;
    const char* name;
};

/// The summers whose holidays were moved for that year only: all in July but the mountain day in August.
struct MovedSummer {
    int year;
    int seaDay;
    int sportsDay;
    int mountainDay;
};

constexpr MovedSummer kMovedSummers[] = {{2020, 23, 24, 10}, {2021, 22, 23, 8}};

/// `dayIn1980` is the moment of the equinox in that year, as a day of the month with its fraction.
int EquinoxDay(int year, double dayIn1980)
{
    constexpr double kDriftPerYear = 0.242194;
    const int years = year - 1980;
    const int leapDays = years / 4;
    return static_cast<int>(dayIn1980 + kDriftPerYear * years - leapDays);
}

int NthMonday(int year, int month, int nth)
{
    const int daysToMonday = (Qt::Monday - QDate(year, month, 1).dayOfWeek() + kDaysPerWeek) % kDaysPerWeek;
    return 1 + daysToMonday + (nth - 1) * kDaysPerWeek;
}

void AddSummerHolidays(int year, std::vector<Holiday>& holidays)
{
    for (const MovedSummer& moved : kMovedSummers) {
        if (moved.year == year) {
            holidays.insert(holidays.end(), {{7, moved.seaDay, "海の日"},
                                             {7, moved.sportsDay, "スポーツの日"},
                                             {8, moved.mountainDay, "山の日"}});
            return;
        }
    }
    holidays.push_back({7, year >= kThirdMondays ? NthMonday(year, 7, 3) : 20, "海の日"});
    if (year >= kMountainDay)
        holidays.push_back({8, 11, "山の日"});
    if (year >= kSportsDay)
        holidays.push_back({10, NthMonday(year, 10, 2), "スポーツの日"});
    else
        holidays.push_back({10, year >= kSecondMondays ? NthMonday(year, 10, 2) : 10, "体育の日"});
}

/// The holidays that the law names, without the days that it adds beside them.
std::vector<Holiday> HolidaysOf(int year)
{
    std::vector<Holiday> holidays = {
        {1, 1, "元旦"},
        {1, year >= kSecondMondays ? NthMonday(year, 1, 2) : 15, "成人の日"},
        {2, 11, "建国記念の日"},
        {3, EquinoxDay(year, 20.8431), "春分の日"},
        {4, 29, year >= kShowaDay ? "昭和の日" : "みどりの日"},
        {5, 3, "憲法記念日"},
        {5, 5, "こどもの日"},
        {9, year >= kThirdMondays ? NthMonday(year, 9, 3) : 15, "敬老の日"},
        {9, EquinoxDay(year, 23.2488), "秋分の日"},
        {11, 3, "文化の日"},
        {11, 23, "勤労感謝の日"},
    };
    AddSummerHolidays(year, holidays);
    if (year >= kShowaDay)
        holidays.push_back({5, 4, "みどりの日"});
    else if (year < kThirdMondays && QDate(year, 5, 4).dayOfWeek() != Qt::Sunday)
        holidays.push_back({5, 4, kDayBetween});
    if (year < kNewEmperor)
        holidays.push_back({12, 23, "天皇誕生日"});
    else if (year >= kSportsDay)
        holidays.push_back({2, 23, "天皇誕生日"});
    if (year == kNewEmperor) {
        // The days between them and the holidays beside them follow from the rule for such days.
        holidays.insert(holidays.end(), {{5, 1, "即位の日"}, {10, 22, "即位礼正殿の儀"}});
    }
    return holidays;
}

const char* NamedHoliday(QDate date)
{
    for (const Holiday& holiday : HolidaysOf(date.year())) {
        if (holiday.month == date.month() && holiday.day == date.day())
            return holiday.name;
    }
    return nullptr;
}

/// A holiday on a Sunday is made up on the Monday, or later on the first day that is no holiday.
bool IsMadeUpDay(QDate date)
{
    for (QDate before = date.addDays(-1); NamedHoliday(before); before = before.addDays(-1)) {
        if (before.dayOfWeek() == Qt::Sunday)
            return true;
        if (date.year() < kShowaDay)
            return false;
    }
    return false;
}

/// Until the made-up days could move, a Sunday between two holidays was none of these days.
bool IsDayBetween(QDate date)
{
    return date.year() >= kThirdMondays && (date.year() >= kShowaDay || date.dayOfWeek() != Qt::Sunday) &&
           NamedHoliday(date.addDays(-1)) && NamedHoliday(date.addDays(1));
}

} // namespace

std::optional<QString> CCaldraw::GetHolidayName(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    if (const char* name = NamedHoliday(date))
        return name;
    if (IsMadeUpDay(date))
        return kMadeUpDay;
    if (IsDayBetween(date))
        return kDayBetween;
    return std::nullopt;
}
