#pragma once

#include "calendar/CalendarLook.h"

#include <QDate>
#include <QRect>

#include <optional>

class QPainter;

/// The calendar's dates, holidays and drawing. A month is laid out in a fixed design space and scaled to the
/// control. It keeps no state, so every operation is static; those that draw leave the painter as it was.
class CCaldraw {
public:
    static constexpr int kInvalidWeekday = -2;

    /// The way from the design space to a control's pixels.
    class CScale {
    public:
        /// The drawing begins at `origin` and takes the rest of `size`.
        CScale(QPoint origin, QSize size);

        QPoint Map(QPoint design) const;
        QRect Map(const QRect& design) const;
        int FontHeight(int design) const;

    private:
        QPoint m_origin;
        double m_unitsPerPixelX;
        double m_unitsPerPixelY;
    };

    // Dates and the layout (CaldrawDates.cpp)

    /// 0 for Sunday to 6 for Saturday, or kInvalidWeekday.
    static int GetDayOfWeek(QDate date);
    static int GetFirstDayOfWeek(QDate date);
    static int GetDaysInMonth(int year, int month);
    /// The era or the year, and the month. Empty for an invalid date.
    static QString GetMonthTitle(QDate date);
    /// The design point of the date's entry text, in the layout of its own month.
    static std::optional<QPoint> GetCellOrigin(QDate date);
    /// The day of the shown month whose cell holds the pixel. A grid line belongs to no cell.
    static std::optional<QDate> HitTestDay(const CScale& scale, QPoint pixel, QDate shown);

    // Holidays (CaldrawHolidays.cpp)

    static std::optional<QString> GetHolidayName(int year, int month, int day);

    // Drawing (CaldrawDrawing.cpp). Points and rectangles are in the design space.

    enum class Background { Fill, Keep };

    /// `point` is the top-left corner of the text, which paints its own background. A text wider than a
    /// `maxWidth` that is given is narrowed to fit it.
    static void DrawScaledText(QPainter& painter, const CScale& scale, QPoint point, const QString& text,
                               const TextStyle& style, int maxWidth = 0);
    static void FillScaledRect(QPainter& painter, const CScale& scale, const QRect& rect,
                               const QColor& colour);
    static void FrameScaledRect(QPainter& painter, const CScale& scale, const QRect& rect,
                                const QColor& colour);
    static void DrawScaledLine(QPainter& painter, const CScale& scale, const QLine& line,
                               const QColor& colour, int width);

    /// Fills the date's cell; false for an invalid date.
    static bool HighlightDay(QPainter& painter, const CScale& scale, QDate date, const QColor& colour);
    static void DrawMonth(QPainter& painter, const CScale& scale, QDate shown, const CalendarLook& look,
                          Background background = Background::Fill);
    /// Draws the beginning of an entry's text in the cell of its date; false for an invalid date.
    static bool DrawListText(QPainter& painter, const CScale& scale, QDate date, const QString& text,
                             QDate shown, const CalendarLook& look);

private:
    static constexpr QSize kGridSize{560, 340};
    static constexpr QSize kCellSize{80, 50};
    static constexpr int kTitleBottom = 20;
    static constexpr int kHeadersBottom = 40;

    /// The design rectangle of a valid date, in the layout of its own month.
    static QRect CellOf(QDate date);
    static const TextStyle& DayStyle(QDate date, QDate shown, const CalendarLook& look);
    static void DrawGrid(QPainter& painter, const CScale& scale);
    static void DrawDay(QPainter& painter, const CScale& scale, QDate date, QDate shown,
                        const CalendarLook& look);
};
