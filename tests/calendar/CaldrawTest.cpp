/*
 * Checks the calendar's holiday names, month titles, hit testing and painting without opening a
 * window. Months are painted into an image of the design's own size, so coordinates in the tests
 * are design units. Text is judged by its colour within an area or by comparing whole pictures,
 * which avoids depending on the exact shape of a glyph.
 */
#include "calendar/Caldraw.h"

#include "support/Sandbox.h"

#include <QPainter>

namespace {

// Seven columns of 80 and six rows of 50 below a heading of 40, with one more pixel each way for
// the closing line.
constexpr QSize kDesignSize(561, 341);

// Asks about each day of the year, so a day wrongly named a holiday shows up just as a missing one
// does.
QString HolidaysOf(int year)
{
    QStringList found;
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        if (const std::optional<QString> name = CCaldraw::GetHolidayName(year, date.month(), date.day()))
            found.append(date.toString("M/d") + *name);
    }
    return found.join(' ');
}

QImage Drawn(const std::function<void(QPainter&, const CCaldraw::CScale&)>& draw)
{
    QImage image(kDesignSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, {{}, kDesignSize});
    return image;
}

QImage DrawnMonth(QDate shown, const CalendarLook& look = {})
{
    return Drawn(
        [&](QPainter& painter, const auto& scale) { CCaldraw::DrawMonth(painter, scale, shown, look); });
}

// Adds up red less blue over the area, edges included. White, grey and black add nothing, and a
// pure red pixel adds 255, so two of them pass the limit of 500.
bool HasRedInk(const QImage& image, const QRect& area)
{
    int redness = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            redness += qRed(image.pixel(x, y)) - qBlue(image.pixel(x, y));
    }
    return redness > 500;
}

} // namespace

TEST(CaldrawTest, TheHolidaysOfAYearBeforeAndAfterTwoMovedToMondays)
{
    // 1 January 1995 is a Sunday, so the 2nd is its substitute. 4 May is a holiday because it lies
    // between two others.
    EXPECT_EQ(HolidaysOf(1995),
              "1/1元旦 1/2振替休日 1/15成人の日 1/16振替休日 2/11建国記念の日 3/21春分の日 4/29みどりの日 "
              "5/3憲法記念日 5/4国民の休日 5/5こどもの日 7/20海の日 9/15敬老の日 9/23秋分の日 10/10体育の日 "
              "11/3文化の日 11/23勤労感謝の日 12/23天皇誕生日");
    EXPECT_EQ(HolidaysOf(2001),
              "1/1元旦 1/8成人の日 2/11建国記念の日 2/12振替休日 3/20春分の日 4/29みどりの日 4/30振替休日 "
              "5/3憲法記念日 5/4国民の休日 5/5こどもの日 7/20海の日 9/15敬老の日 9/23秋分の日 9/24振替休日 "
              "10/8体育の日 11/3文化の日 11/23勤労感謝の日 12/23天皇誕生日 12/24振替休日");
}

TEST(CaldrawTest, TheHolidaysOfYearsAfterTheLawChanged)
{
    // These years combine one-off holidays, moved dates and substitutes. In 2026, 3 May is a
    // Sunday and the 4th and 5th are holidays already, so the substitute falls on the 6th. 22
    // September becomes a holiday between the 21st and the 23rd.
    const std::pair<int, QString> cases[] = {
        {2019, "1/1元旦 1/14成人の日 2/11建国記念の日 3/21春分の日 4/29昭和の日 4/30国民の休日 5/1即位の日 "
               "5/2国民の休日 5/3憲法記念日 5/4みどりの日 5/5こどもの日 5/6振替休日 7/15海の日 8/11山の日 "
               "8/12振替休日 9/16敬老の日 9/23秋分の日 10/14体育の日 10/22即位礼正殿の儀 11/3文化の日 "
               "11/4振替休日 11/23勤労感謝の日"},
        {2020, "1/1元旦 1/13成人の日 2/11建国記念の日 2/23天皇誕生日 2/24振替休日 3/20春分の日 4/29昭和の日 "
               "5/3憲法記念日 5/4みどりの日 5/5こどもの日 5/6振替休日 7/23海の日 7/24スポーツの日 8/10山の日 "
               "9/21敬老の日 9/22秋分の日 11/3文化の日 11/23勤労感謝の日"},
        {2021, "1/1元旦 1/11成人の日 2/11建国記念の日 2/23天皇誕生日 3/20春分の日 4/29昭和の日 5/3憲法記念日 "
               "5/4みどりの日 5/5こどもの日 7/22海の日 7/23スポーツの日 8/8山の日 8/9振替休日 9/20敬老の日 "
               "9/23秋分の日 11/3文化の日 11/23勤労感謝の日"},
        {2026, "1/1元旦 1/12成人の日 2/11建国記念の日 2/23天皇誕生日 3/20春分の日 4/29昭和の日 5/3憲法記念日 "
               "5/4みどりの日 5/5こどもの日 5/6振替休日 7/20海の日 8/11山の日 9/21敬老の日 9/22国民の休日 "
               "9/23秋分の日 10/12スポーツの日 11/3文化の日 11/23勤労感謝の日"},
        {2027, "1/1元旦 1/11成人の日 2/11建国記念の日 2/23天皇誕生日 3/21春分の日 3/22振替休日 4/29昭和の日 "
               "5/3憲法記念日 5/4みどりの日 5/5こどもの日 7/19海の日 8/11山の日 9/20敬老の日 9/23秋分の日 "
               "10/11スポーツの日 11/3文化の日 11/23勤労感謝の日"},
    };
    for (const auto& [year, holidays] : cases)
        EXPECT_EQ(HolidaysOf(year), holidays);
}

TEST(CaldrawTest, HolidaysAtTheEdgesOfTheirRules)
{
    // Many cases lie on either side of a change: 海の日 is 20 July in 2002 but the third Monday, the
    // 21st, in 2003. 4 May 2003 lies between two holidays but is a Sunday and gets no name. An
    // empty name means no holiday.
    const std::pair<QDate, QString> cases[] = {
        {{2000, 1, 10}, "成人の日"},
        {{1999, 10, 11}, "振替休日"},
        {{2002, 1, 14}, "成人の日"},
        {{2005, 3, 21}, "振替休日"},
        {{2012, 9, 22}, "秋分の日"},
        {{1979, 9, 23}, "秋分の日"},
        {{1998, 5, 4}, "国民の休日"},
        {{2003, 5, 4}, ""},
        {{2003, 9, 1}, ""},
        {{2002, 7, 20}, "海の日"},
        {{2003, 7, 21}, "海の日"},
        {{2004, 9, 20}, "敬老の日"},
        {{2006, 4, 29}, "みどりの日"},
        {{2006, 5, 4}, "国民の休日"},
        {{2007, 4, 30}, "振替休日"},
        {{2008, 5, 6}, "振替休日"},
        {{2015, 9, 22}, "国民の休日"},
        {{2015, 8, 11}, ""},
        {{2016, 8, 11}, "山の日"},
        {{2018, 12, 24}, "振替休日"},
        {{2019, 2, 23}, ""},
    };
    for (const auto& [date, name] : cases)
        EXPECT_EQ(CCaldraw::GetHolidayName(date.year(), date.month(), date.day()).value_or(""), name);
}

TEST(CaldrawTest, TitlesNameTheEraFrom1991To2014)
{
    // In era titles the year is filled on the left to six full-width characters and the month on
    // the right to four, so the month begins at the same place. The era year is the year less
    // 1988: 2014 gives 26.
    const std::pair<QDate, QString> cases[] = {
        {{1990, 12, 1}, "　　1990　十二月　"},   {{1991, 1, 1}, "　　平成三年一月　　"},
        {{1998, 10, 1}, "　　平成十年十月　　"}, {{1999, 11, 1}, "　平成十一年十一月　"},
        {{2008, 2, 1}, "　平成二十年二月　　"},  {{2014, 9, 1}, "平成二十六年九月　　"},
        {{2015, 4, 1}, "　　2015　四月　　"},
    };
    for (const auto& [date, title] : cases)
        EXPECT_EQ(CCaldraw::GetMonthTitle(date), title);
}

TEST(CaldrawTest, OnlyTheInsideOfADaysCellIsHit)
{
    // The month begins on a Saturday and takes all six rows.
    const QDate shown(2005, 1, 20);
    // The lines around a cell are not part of it, so the 1st covers x 481 to 559 and y 41 to 89.
    // Day 0 stands for a miss, because QDate(2005, 1, 0) is invalid and equals the empty date. The
    // points 440, 60 and 200, 320 are in cells before the 1st and after the 31st.
    const std::pair<QPoint, int> cases[] = {
        {{481, 41}, 1}, {{559, 89}, 1}, {{1, 91}, 2},   {{159, 339}, 31}, {{480, 60}, 0},  {{560, 60}, 0},
        {{500, 40}, 0}, {{500, 90}, 0}, {{500, 10}, 0}, {{440, 60}, 0},   {{200, 320}, 0}, {{-5, 100}, 0},
    };
    for (const auto& [point, day] : cases) {
        EXPECT_EQ(CCaldraw::HitTestDay({{}, kDesignSize}, point, shown).value_or(QDate()),
                  QDate(2005, 1, day))
            << point.x() << ", " << point.y();
    }

    // From 100, 30 to 380, 200 is 280 by 170, half the design. The point 360, 60 is therefore
    // about 520, 60 in design units, in the cell of the 1st. A height of 14 comes to just under 7
    // and is cut to 6.
    const CCaldraw::CScale halfSize({100, 30}, {380, 200});
    EXPECT_EQ(CCaldraw::HitTestDay(halfSize, {360, 60}, shown), QDate(2005, 1, 1));
    EXPECT_EQ(halfSize.FontHeight(14), 6);
}

TEST(CaldrawTest, AMonthShowsItsRedDaysAndTheShownDay)
{
    // Friday the 11th is a holiday; the cells of the second week begin at y = 90.
    const QImage image = DrawnMonth({2005, 2, 9});
    EXPECT_TRUE(HasRedInk(image, {5, 95, 14, 14})) << "Sunday";
    EXPECT_FALSE(HasRedInk(image, {321, 91, 79, 49})) << "Thursday";
    EXPECT_TRUE(HasRedInk(image, {405, 95, 14, 14})) << "the holiday's number";
    EXPECT_TRUE(HasRedInk(image, {470, 95, 10, 10})) << "the end of its name";
    for (const QPoint onLine :
         {QPoint(480, 100), QPoint(560, 10), QPoint(100, 20), QPoint(38, 40), QPoint(9, 340)})
        EXPECT_EQ(image.pixelColor(onLine), Qt::black) << onLine.x() << ", " << onLine.y();

    // Wednesday the 9th has the cell from x 240 to 320. Without the highlight its ground is plain,
    // but the blue frame 3 pixels inside the edge stays.
    const QPoint inShownCell(300, 130);
    const QPoint onFrame(243, 100);
    EXPECT_EQ(image.pixelColor(inShownCell), CalendarLook::kHighlight);
    const QImage unfocused = DrawnMonth({2005, 2, 9}, {.highlightsShownDay = false});
    EXPECT_EQ(unfocused.pixelColor(inShownCell), CalendarLook::kGround);
    EXPECT_EQ(unfocused.pixelColor(onFrame), Qt::blue);
}

TEST(CaldrawTest, ALongHolidayNameIsNarrowedToItsCell)
{
    // The 22nd is a Tuesday of the fourth week, whose cell ends at x = 240; the next day's number begins at
    // 245.
    const QImage image = DrawnMonth({2019, 10, 1});
    // The name has to reach the last 14 pixels before the line at 240 and leave the 4 after it
    // clear.
    EXPECT_TRUE(HasRedInk(image, {226, 195, 14, 10}));
    EXPECT_EQ(image.pixelColor(240, 200), Qt::black);
    EXPECT_FALSE(HasRedInk(image, {241, 191, 4, 49}));
}

TEST(CaldrawTest, AnInvalidDateHasAGridButNoDays)
{
    const QImage image = DrawnMonth({});
    EXPECT_EQ(image.pixelColor(80, 100), Qt::black);
    // The whole image is searched, so the heading has no red either.
    EXPECT_FALSE(HasRedInk(image, image.rect()));
    EXPECT_EQ(CCaldraw::GetFirstDayOfWeek({}), CCaldraw::kInvalidWeekday);
    EXPECT_FALSE(CCaldraw::GetCellOrigin({}));
    EXPECT_FALSE(CCaldraw::HitTestDay({{}, kDesignSize}, {40, 60}, {}));
}

TEST(CaldrawTest, AnEntryIsCutAfter14HalfWidthsButNeverInsideACharacter)
{
    const auto drawn = [](const QString& text) {
        return Drawn([&](QPainter& painter, const auto& scale) {
            EXPECT_TRUE(CCaldraw::DrawListText(painter, scale, {2005, 2, 1}, text, {2005, 2, 9}, {}));
        });
    };
    // Seven full-width characters take all 14 half-widths, so the eighth leaves no trace.
    EXPECT_EQ(drawn("あいうえおかきく"), drawn("あいうえおかき"));
    EXPECT_NE(drawn("あいうえおかき"), drawn("あいうえおか"));
    // The half-width ｱ and six full-width characters take 13. The next would need 15, so it is
    // left out whole and one half-width stays empty.
    EXPECT_EQ(drawn("ｱいうえおかきく"), drawn("ｱいうえおかき"));
}
