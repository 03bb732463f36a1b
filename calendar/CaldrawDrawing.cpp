/*
 * Paints a month through primitives that take design coordinates and map them to pixels just
 * before painting. DrawMonth works in layers, where later ones cover earlier ones: background,
 * highlight, grid, weekday headers, days and title. DrawListText puts an entry into one cell and
 * belongs after DrawMonth, whose filled background would cover it. Day numbers and entries share
 * DayStyle, so both follow the same choice of red and highlighted styles.
 */
#include "calendar/Caldraw.h"
#include "platform/Text.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QPoint kTitlePoint(60, 3);
constexpr QPoint kFirstHeaderPoint(30, 23);

// From the top-left corner of a cell.
constexpr QPoint kNumberOffset(5, 5);
constexpr QPoint kHolidayNameOffset(20, 5);
constexpr QRect kShownDayFrame(3, 5, 18, 14);

/// As much of the text as fits an entry, where a full-width character counts twice.
QString CutToEntryWidth(const QString& text)
{
    constexpr std::size_t kMaxHalfWidths = 14;
    QString kept;
    // Going by code points keeps a surrogate pair from being split.
    for (const char32_t character : text.toUcs4()) {
        const QString longer = kept + QString::fromUcs4(&character, 1);
        // The whole prefix is measured in CP932 bytes. In 会議10:00から出発 the text up to ら takes 13,
        // and 出 would make 15, so the cut falls before it.
        if (platform::ToCp932(longer).size() > kMaxHalfWidths)
            break;
        kept = longer;
    }
    return kept;
}

std::optional<QString> HolidayOn(QDate date)
{
    return CCaldraw::GetHolidayName(date.year(), date.month(), date.day());
}

bool IsHighlighted(QDate date, QDate shown, const CalendarLook& look)
{
    return look.highlightsShownDay && date == shown;
}

} // namespace

void CCaldraw::DrawScaledText(QPainter& painter, const CScale& scale, QPoint point, const QString& text,
                              const TextStyle& style, int maxWidth)
{
    constexpr int kFullWidth = 100;
    QFont font(QStringList{"ＭＳ 明朝", "IPAMincho"});
    font.setPixelSize(scale.FontHeight(style.height));
    QFontMetrics metrics(font);
    // Taken between two mapped points, because the rounding of a width depends on where it begins.
    const int room = scale.Map(point + QPoint(maxWidth, 0)).x() - scale.Map(point).x();
    if (maxWidth > 0 && metrics.horizontalAdvance(text) > room) {
        // The stretch is a percentage: a text of 120 pixels in a room of 60 gets 50. It stays at
        // least 1, the smallest stretch that Qt accepts.
        font.setStretch(std::max(kFullWidth * room / metrics.horizontalAdvance(text), 1));
        // Metrics do not follow later changes to the font, and the box below needs the narrowed
        // width.
        metrics = QFontMetrics(font);
    }
    // The font's own line is rounded up, and its background would then cover the grid line beneath.
    const QRect box(scale.Map(point), QSize(metrics.horizontalAdvance(text), font.pixelSize()));

    painter.save();
    painter.fillRect(box, style.background);
    painter.setFont(font);
    painter.setPen(style.colour);
    // drawText expects the baseline, so the ascent is added to put the top of the text at the
    // point.
    painter.drawText(box.topLeft() + QPoint(0, metrics.ascent()), text);
    painter.restore();
}

void CCaldraw::FillScaledRect(QPainter& painter, const CScale& scale, const QRect& rect, const QColor& colour)
{
    // This overload leaves pen and brush alone, so nothing has to be saved.
    painter.fillRect(scale.Map(rect), colour);
}

void CCaldraw::FrameScaledRect(QPainter& painter, const CScale& scale, const QRect& rect,
                               const QColor& colour)
{
    painter.save();
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // With a pen one pixel wide, drawRect covers one pixel more than the rectangle's size each
    // way. Taking it off keeps an 18 pixel frame on pixels 0 to 17.
    painter.drawRect(scale.Map(rect).adjusted(0, 0, -1, -1));
    painter.restore();
}

void CCaldraw::DrawScaledLine(QPainter& painter, const CScale& scale, const QLine& line, const QColor& colour,
                              int width)
{
    painter.save();
    // The width is not scaled, so grid lines stay equally thin at every control size.
    painter.setPen(QPen(colour, width));
    painter.drawLine(scale.Map(line.p1()), scale.Map(line.p2()));
    painter.restore();
}

bool CCaldraw::HighlightDay(QPainter& painter, const CScale& scale, QDate date, const QColor& colour)
{
    if (!date.isValid())
        return false;
    FillScaledRect(painter, scale, CellOf(date), colour);
    return true;
}

void CCaldraw::DrawMonth(QPainter& painter, const CScale& scale, QDate shown, const CalendarLook& look,
                         Background background)
{
    if (background == Background::Fill)
        FillScaledRect(painter, scale, {QPoint(), kGridSize}, look.day.background);
    // Must come before the grid, since a cell's rectangle includes its left and top lines and the
    // fill would wipe them out.
    if (look.highlightsShownDay)
        HighlightDay(painter, scale, shown, look.shownDay.background);
    DrawGrid(painter, scale);

    QPoint headerPoint = kFirstHeaderPoint;
    // Starts with Sunday because column 0 is Sunday in CellOf; each header lies one cell width
    // further, at 30, 110, 190 and so on.
    for (const QChar weekday : QStringView(u"日月火水木金土")) {
        DrawScaledText(painter, scale, headerPoint, weekday, look.weekdayHeader);
        headerPoint.rx() += kCellSize.width();
    }
    for (int day = 1; day <= GetDaysInMonth(shown.year(), shown.month()); ++day)
        DrawDay(painter, scale, QDate(shown.year(), shown.month(), day), shown, look);
    DrawScaledText(painter, scale, kTitlePoint, GetMonthTitle(shown), look.title);
}

bool CCaldraw::DrawListText(QPainter& painter, const CScale& scale, QDate date, const QString& text,
                            QDate shown, const CalendarLook& look)
{
    // The date should belong to the shown month, since its place comes from the layout of its own
    // month. The check also guards DayStyle, which needs a valid date.
    const std::optional<QPoint> point = GetCellOrigin(date);
    if (point)
        DrawScaledText(painter, scale, *point, CutToEntryWidth(text), DayStyle(date, shown, look));
    return point.has_value();
}

const TextStyle& CCaldraw::DayStyle(QDate date, QDate shown, const CalendarLook& look)
{
    // Needs a valid date: kInvalidWeekday is negative and would index outside the array. The
    // result refers into `look` and lives no longer than it.
    const bool isRed = look.isWeekend[GetDayOfWeek(date)] || HolidayOn(date);
    if (IsHighlighted(date, shown, look))
        return isRed ? look.shownRedDay : look.shownDay;
    return isRed ? look.redDay : look.day;
}

void CCaldraw::DrawGrid(QPainter& painter, const CScale& scale)
{
    const auto draw = [&](const QLine& line) { DrawScaledLine(painter, scale, line, Qt::black, 1); };
    const int right = kGridSize.width();
    const int bottom = kGridSize.height();

    // Inner lines begin below the title, which leaves its band as one undivided field; the two
    // outer lines run the full height.
    for (int x = 0; x <= right; x += kCellSize.width())
        draw({x, x == 0 || x == right ? 0 : kTitleBottom, x, bottom});
    draw({0, 0, right, 0});
    draw({0, kTitleBottom, right, kTitleBottom});
    // Lines from 40 to 340 in steps of 50 bound six rows, enough for 31 days that begin on a
    // Saturday: the last index is 36, in row 5.
    for (int y = kHeadersBottom; y <= bottom; y += kCellSize.height())
        draw({0, y, right, y});
}

void CCaldraw::DrawDay(QPainter& painter, const CScale& scale, QDate date, QDate shown,
                       const CalendarLook& look)
{
    const QPoint corner = CellOf(date).topLeft();
    DrawScaledText(painter, scale, corner + kNumberOffset, QString::number(date.day()),
                   DayStyle(date, shown, look));
    if (const std::optional<QString> holiday = HolidayOn(date)) {
        // The name starts 20 units into the cell, so it is narrowed to the remaining 60 and stays
        // out of the next one.
        DrawScaledText(painter, scale, corner + kHolidayNameOffset, *holiday,
                       IsHighlighted(date, shown, look) ? look.shownHolidayName : look.holidayName,
                       kCellSize.width() - kHolidayNameOffset.x());
    }
    // Drawn last, because the frame's right edge at 3 + 18 - 1 = 20 shares a column with the
    // background of the holiday name. It does not depend on the highlight setting.
    if (date == shown)
        FrameScaledRect(painter, scale, kShownDayFrame.translated(corner), Qt::blue);
}
