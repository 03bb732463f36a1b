/*
 * Feeds literal texts and numbers to the static helpers of CKesodraw and compares what comes back.
 * Several tests close a circle: a writer and its reader are run one after the other, so a change
 * to one text form has to be made on both sides. The expected values sit mostly on edges, such as
 * overflow, empty text or a missing separator, and so record what callers get there. The tests
 * share no data of their own.
 */
#include "toolkit/Kesodraw.h"

#include "support/Sandbox.h"

#include <QImage>
#include <QPainter>
#include <QWindow>

#include <climits>

using K = CKesodraw;
using KesodrawTest = CSandboxTest;

TEST_F(KesodrawTest, NumbersAreReadFromTheLeftAndSaturate)
{
    // Reading passes over the leading blank, takes the sign and stops at the first character that
    // does not fit, so " -12x3" gives -12. 2147483648 is one more than INT_MAX and is clamped
    // instead of wrapping to a negative number.
    for (const auto& [text, value] : {std::pair(" -12x3", -12),
                                      {"+7", 7},
                                      {"x", 0},
                                      {"2147483648", INT_MAX},
                                      {"-99999999999999999999999", INT_MIN}})
        EXPECT_EQ(K::StrToInt(text), value) << text;
    // Leading zeros must not count as overflow: twelve digits still give 2 * 16 + 10 = 42. The
    // last text is 2 to the power of 64, which would wrap to 0 even in a 64-bit sum.
    for (const auto& [text, value] : {std::pair("00000000002a", 42),
                                      {"1G1", 1},
                                      {"", 0},
                                      {"FFFFFFFF", INT_MAX},
                                      {"10000000000000000", INT_MAX}})
        EXPECT_EQ(K::HexToInt(text), value) << text;
    for (const auto& [text, value] :
         {std::pair(" -1.5e2x", -150.0), {".5", 0.5}, {"2.", 2}, {"3,5", 3}, {"e", 0}})
        EXPECT_EQ(K::StrToDouble(text), value) << text;
}

TEST_F(KesodrawTest, NumbersAreWritten)
{
    EXPECT_EQ(K::DoubleToStr1(2.46), "2.5");
    EXPECT_EQ(K::FloatToStr(2.46F), " 2.5");
    EXPECT_EQ(K::DoubleToStr5(0.5), "0.50000");
    EXPECT_EQ(K::IntToHex4(0xAB), "00AB");
    // The message has to be announced before the call that raises it. The call still returns all
    // eight digits of -1 and does not cut them to four.
    m_prompter.ExpectMessage("文字数が長すぎて対応しておりません");
    EXPECT_EQ(K::IntToHex4(-1), "FFFFFFFF");
}

TEST_F(KesodrawTest, HexText)
{
    EXPECT_EQ(K::SwapHexBytes32("12345678"), "78563412");
    EXPECT_EQ(K::SwapHexBytes16("1234"), "3412");
    // The colon (3A) and the blank (20) turn into dots just like 00 and E9, although they could be
    // printed.
    EXPECT_EQ(K::HexToPrintable("4D6100393A20E9"), "Ma.9...");
    EXPECT_TRUE(K::IsHexString("00FF") && K::IsHexString(""));
    EXPECT_FALSE(K::IsHexString("00ff"));

    // In code page 932 this pair of characters takes three bytes, 95 5C 61. The long form converts
    // all 300 bytes, while the other one stops at 255, which is 85 pairs.
    const QString text = QString("表a").repeated(100);
    EXPECT_EQ(K::StrToHexLong(text), QString("955C61").repeated(100));
    EXPECT_EQ(K::HexTextToStr(K::StrToHexText(text)), QString("表a").repeated(85));
}

TEST_F(KesodrawTest, Base64)
{
    // Lengths 0 to 3 cover no padding, two signs and one. FB FF BF splits into the six-bit groups
    // 62, 63, 62, 63, the last two characters of the alphabet.
    for (const auto& [plain, encoded] :
         {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xBF", "+/+/"}}) {
        EXPECT_EQ(K::EncodeBase64(BytesOf(plain)), encoded);
        EXPECT_EQ(K::DecodeBase64(encoded), BytesOf(plain));
    }
    for (std::uint8_t value = 0; value < 64; ++value) {
        // Behind two zero bytes a value below 64 fills just the lowest six bits, so the last of
        // the four characters stands for it alone.
        EXPECT_EQ(K::Base64Char(value), K::EncodeBase64(Bytes{0, 0, value}).right(1));
        EXPECT_EQ(K::Base64Index(K::Base64Char(value).front()), value);
    }
    EXPECT_EQ(K::Base64Index('='), 255);
    EXPECT_EQ(K::BreakLines("abcde", 2), "ab\r\ncd\r\ne");
    // A line length of 0 means no breaking at all.
    EXPECT_EQ(K::BreakLines("ab", 0), "ab");
    EXPECT_EQ(K::FilterBase64("Z g\r\n=é="), "Zg==");
}

TEST_F(KesodrawTest, TextsAreCutAndSplit)
{
    // The text must be shorter than the number given: four characters with 4 give an empty result,
    // with 5 the whole text.
    EXPECT_EQ(K::StrLeft("abcd", 4), "");
    EXPECT_EQ(K::StrLeft("abcd", 5), "abcd");
    EXPECT_EQ(K::CutByLengthOf("abcd", "x"), "abc");
    // The number says how many characters to drop from the front, not how many to keep. If it
    // exceeds the length, the error text itself is the return value.
    EXPECT_EQ(K::StrRight("abcd", 1), "bcd");
    EXPECT_EQ(K::StrRight("abcd", 5), "文字列が短すぎます...StrRight");
    // Just the first character of the second and third argument counts, so "b" stays as it is. An
    // empty replacement changes nothing.
    EXPECT_EQ(K::ReplaceChar("abab", "ab", "xy"), "xbxb");
    EXPECT_EQ(K::ReplaceChar("abab", "a", ""), "abab");

    QString key;
    QString rest = "FFE0,,x";
    // `rest` is input and output at once, so the helper must not overwrite it before it has
    // finished reading. A failed split leaves both outputs as they were, and a leading comma gives
    // an empty key.
    ASSERT_TRUE(K::SplitAtComma(rest, key, rest));
    EXPECT_EQ(key + '|' + rest, "FFE0|,x");
    EXPECT_FALSE(K::SplitAtComma("no comma", key, rest));
    EXPECT_EQ(key + '|' + rest, "FFE0|,x");
    ASSERT_TRUE(K::SplitAtComma(rest, key, rest));
    EXPECT_EQ(key + '|' + rest, "|x");
}

TEST_F(KesodrawTest, AFileNameIsJudgedByItsCharactersAndNotByTheirBytes)
{
    // In code page 932 these end in the byte of the backslash or of the vertical bar.
    EXPECT_TRUE(K::IsValidFileName("表示ソフトポ.1"));
    for (const QChar forbidden : QString("\\/:,;*?\"<>|"))
        EXPECT_FALSE(K::IsValidFileName(QString("a") + forbidden));
}

TEST_F(KesodrawTest, RectanglesColoursAndFontsSurviveAsText)
{
    // The text holds edges, not sizes: -5 + 105 = 100 and 7 + 12338 = 12345. Numbers are filled up
    // to four places, and longer ones are not cut.
    EXPECT_EQ(K::RectToStr({-5, 7, 105, 12338}), "-005 0007 0100 12345");
    // Back from edges to sizes: 1000 + 1920 = 2920 wide and 800 - 100 = 700 high.
    EXPECT_EQ(K::StrToRect("-1920 0100 1000 0800"), QRect(-1920, 100, 2920, 700));
    EXPECT_EQ(K::StrToRect(""), QRect(0, 0, 200, 200));
    EXPECT_TRUE(K::StrToRect("12").isEmpty());
    EXPECT_TRUE(K::StrToRect("-9999999999 9999999999").isValid());
    EXPECT_TRUE(K::IsPointOnScreen({0, 0}));
    EXPECT_FALSE(K::IsPointOnScreen({-1, 0}));

    // A component keeps its low eight bits instead of being clamped: 259 - 256 = 3.
    EXPECT_EQ(K::ColorToStr(K::StrToColor("001 020 259")), "001 020 003");
    EXPECT_EQ(K::StrToColor(""), QColor(Qt::black));
    // The height loses its sign on the way through, so -016 comes back as 0016.
    EXPECT_EQ(K::LogFontToStr(K::StrToLogFont("-016 0700 01 00 01")), "0016 0700 01 00 01");
    EXPECT_EQ(K::LogFontToStr(K::StrToLogFont("")), "0012 0400 00 00 00");
}

TEST_F(KesodrawTest, OnlyATimeThatAFileCanCarryConverts)
{
    const QDateTime time({2005, 3, 12}, {1, 2, 3});
    // The 700 milliseconds are dropped, and the UTC input comes back as the same moment. Forty
    // years earlier is 1965, before the epoch of 1970, and gives no time.
    EXPECT_EQ(K::OleTimeToTime(K::TimeToOleTime(time.addMSecs(700).toUTC())), time);
    EXPECT_EQ(K::OleTimeToTime(time.addYears(-40)), std::nullopt);
    EXPECT_EQ(K::OleTimeToTime({}), std::nullopt);
    EXPECT_FALSE(K::TimeToOleTime({}).isValid());
}

TEST_F(KesodrawTest, IntegerArrays)
{
    std::vector values = {9, 5, -1, 5, 0, -7};
    // Both bounds belong to the sorted part: positions 1 to 4 are put in order, while 9 and -7
    // outside them stay in place.
    K::QuickSort(values, 1, 4);
    EXPECT_THAT(values, testing::ElementsAre(9, -1, 0, 5, 5, -7));

    // Among equal values the first index wins. The second number is the index that held the
    // maximum before the largest was reached: in the second case that is the first 7, not the 8
    // behind the 9.
    const std::tuple<std::vector<int>, int, int> cases[] = {
        {{3, 7, 7, 1}, 1, 0}, {{3, 7, 7, 2, 9, 8}, 4, 1}, {{9, 1, 2}, 0, 0}, {{}, 0, 0}};
    for (const auto& [array, largest, previous] : cases) {
        EXPECT_EQ(K::GetMaxIndex(array), largest);
        EXPECT_EQ(K::GetPrevMaxIndex(array), previous);
    }
}

TEST_F(KesodrawTest, PointsTurnAnticlockwise)
{
    // 10 * cos 30° is 8.66 and 10 * sin 30° is 5, so the point lands on (18.66, 5) and is rounded.
    // y shrinks because it counts downwards on the screen.
    EXPECT_EQ(K::RotatePoint({20, 10}, {10, 10}, K::DegToRad(30)), QPoint(19, 5));
    // 900 tenths of a degree are a quarter turn, so the 3 runs upwards as 15 pixels and the 2 to
    // the left as 10.
    EXPECT_THAT(K::RotatedBoxCorners({100, 100}, 3, 2, 900, 0.5),
                testing::ElementsAre(QPoint(100, 100), QPoint(100, 85), QPoint(90, 85), QPoint(90, 100)));
}

TEST_F(KesodrawTest, TextHangsFromItsPointAndLeavesThePainterAlone)
{
    QImage canvas(60, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const QImage blank = canvas.copy();
    QPainter painter(&canvas);
    const QFont font = K::StrToLogFont("0020");

    // Blanks leave no strokes, so the background is what can be seen. The second call has none and
    // must leave the blue of the first in place.
    K::DrawTextFont(painter, {10, 30}, "  ", font, Qt::red, Qt::blue);
    K::DrawTextLogFont(painter, {10, 30}, "  ", font, Qt::red);
    EXPECT_EQ(canvas.pixelColor(12, 40), Qt::blue);
    EXPECT_EQ(canvas.copy(0, 0, 60, 29), blank.copy(0, 0, 60, 29));
    EXPECT_EQ(painter.pen().color(), Qt::black);
    EXPECT_EQ(painter.backgroundMode(), Qt::TransparentMode);
}

TEST_F(KesodrawTest, AStatusSurvivesAsRecords)
{
    using std::filesystem::perms;
    const QDateTime evening({2000, 1, 1}, {18, 0});
    const platform::FileStatus status = {
        0, {}, evening.addSecs(1), evening.addSecs(-6 * 3600), perms::owner_read};
    // Index and time each end in FF. The time counts days from 30 December 1899, so 36526 is 1
    // January 2000 and .75 is 18:00.
    EXPECT_EQ(K::IndexTimeRecord(7, evening), "7FF36526.750000FF");

    QString accessed;
    QString attributes;
    ASSERT_TRUE(K::SplitRecordField(K::StatusAccessRecord(status), accessed, attributes));
    platform::FileStatus read;
    // The write permission is set beforehand so that reading the attributes has to take it away.
    read.permissions = perms::owner_read | perms::owner_write;
    // 1e300 lies far outside the calendar and leaves the creation time invalid, while the other
    // fields are still read.
    K::RecordToStatus("1e300", K::StatusTimeText(status), accessed, attributes, read);
    EXPECT_FALSE(read.created.isValid());
    EXPECT_EQ(read.modified, status.modified);
    EXPECT_EQ(read.accessed, status.accessed);
    EXPECT_EQ(read.permissions, status.permissions);

    for (const char* record : {"1FF2", "1F2FF3FF", "1FF", ""})
        EXPECT_FALSE(K::SplitRecordField(record, accessed, attributes)) << record;
}

TEST_F(KesodrawTest, AWindowIsToggledByItsTitle)
{
    QWindow window;
    window.setTitle("窓");
    EXPECT_FALSE(K::ToggleWindowByTitle("other"));
    for (const bool visible : {true, false}) {
        EXPECT_TRUE(K::ToggleWindowByTitle("窓"));
        EXPECT_EQ(window.isVisible(), visible);
    }
}
