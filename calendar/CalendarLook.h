#pragma once

#include <QColor>

#include <array>

constexpr int kDaysPerWeek = 7;

struct TextStyle {
    int height; ///< In design units.
    QColor colour;
    QColor background;
};

/// How a month is drawn: the styles of its texts, which weekdays are red, and whether the shown day stands
/// out.
struct CalendarLook {
    static constexpr QColor kGround{0xE6, 0xE6, 0xE6};
    static constexpr QColor kHighlight{0xC8, 0xFF, 0xC8};
    static constexpr QColor kBlack{0, 0, 0};
    static constexpr QColor kRed{0xFF, 0, 0};

    TextStyle weekdayHeader{16, kBlack, kGround};
    TextStyle day{14, kBlack, kGround};         ///< Its background is that of the whole grid.
    TextStyle shownDay{14, kBlack, kHighlight}; ///< Its background is that of the highlighted cell.
    TextStyle redDay{14, kRed, kGround};
    TextStyle shownRedDay{14, kRed, kHighlight};
    TextStyle holidayName{10, kRed, kGround};
    TextStyle shownHolidayName{10, kRed, kHighlight};
    TextStyle title{16, kBlack, kGround};

    /// From Sunday to Saturday.
    std::array<bool, kDaysPerWeek> isWeekend = {true, false, false, false, false, false, true};
    bool highlightsShownDay = true;
};
