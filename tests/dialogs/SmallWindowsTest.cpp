/*
 * Tests the log window, the tip window and the version box, mostly through the text they show and
 * the settings they leave behind. Several tests create a second window to prove that a value was
 * stored and is read back. Log text is shown with a delay, so a test waits for it or calls
 * RefreshText. The three suites are aliases of one fixture, which keeps their names apart in the
 * test report.
 */
#include "dialogs/AboutDlg.h"
#include "dialogs/DlgHello.h"
#include "dialogs/DlgInfo.h"
#include "platform/Folders.h"
#include "platform/Text.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using InfoWindowTest = CWindowTest;
using TipWindowTest = CWindowTest;
using AboutBoxTest = CWindowTest;

QString ShownText(const QWidget& window)
{
    return Child<QPlainTextEdit>(window).toPlainText();
}

TEST_F(InfoWindowTest, AppendsAtTheEndAndStartsAfresh)
{
    CDlgInfo window(nullptr);
    window.StartLog("開始\r\n");
    // New text must go to the end even when everything is selected; inserting at the cursor would
    // replace the selection.
    Child<QPlainTextEdit>(window).selectAll();
    window.AppendLog("1000\r\n");
    window.AppendLog("終了\r\n\r\n");
    // Waits for the first change only, then expects both additions, so they have to appear in one
    // update. The CR LF of the input is shown as a single line break.
    EXPECT_TRUE(WaitUntil([&] { return ShownText(window) != "開始\n"; }));
    EXPECT_EQ(ShownText(window), "開始\n1000\n終了\n\n");

    // Starting a new log also drops text that was appended but not yet shown.
    window.AppendLog("not shown yet\r\n");
    window.StartLog("次\r\n");
    window.RefreshText();
    EXPECT_EQ(ShownText(window), "次\n");
}

TEST_F(InfoWindowTest, ShowsTheLastLineAlsoOfALogWrittenWhileHidden)
{
    // The hidden case is the harder one, since the view has no final size when the text arrives
    // and must still scroll to the end once shown.
    for (const bool visible : {true, false}) {
        CDlgInfo window(nullptr);
        window.setVisible(visible);
        window.StartLog(QString("line\r\n").repeated(500));
        window.show();
        QApplication::processEvents();

        const auto& log = Child<QPlainTextEdit>(window);
        // Blocks count from 0: the 500 lines are blocks 0 to 499, and the final line break adds an
        // empty block 500.
        EXPECT_GE(log.cursorForPosition(log.viewport()->rect().bottomLeft()).blockNumber(), 499) << visible;
    }
}

TEST_F(InfoWindowTest, KeepsItsRectangleUnlessThatIsOffTheScreen)
{
    {
        CDlgInfo window(nullptr);
        EXPECT_EQ(QRect(window.pos(), window.size()), QRect(10, 10, 290, 190));
        window.move(40, 50);
        window.resize(400, 300);
    }
    // The numbers are left, top, right and bottom, written when the window is destroyed: 40 + 400
    // = 440 and 50 + 300 = 350.
    EXPECT_EQ(settings::kInfoWindowRect.Read(), "0040 0050 0440 0350");
    EXPECT_EQ(CDlgInfo(nullptr).size(), QSize(400, 300));

    settings::kInfoWindowRect.Write("9000 9000 9400 9300");
    EXPECT_NE(CDlgInfo(nullptr).pos(), QPoint(9000, 9000));
}

TEST_F(InfoWindowTest, IgnoresEnterAndHidesOnEscape)
{
    CDlgInfo window(nullptr);
    window.show();
    // The keys go to the text field, where the focus would be, so the window must act on keys that
    // its child receives.
    QTest::keyClick(&Child<QPlainTextEdit>(window), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&Child<QPlainTextEdit>(window), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TipWindowTest, CyclesThroughTheTipsAndResumesAtTheLastOneShown)
{
    // The blank line in the middle is a tip of its own, so a cycle has three steps.
    const Path tips = Write("point.ini", platform::ToCp932("一\r\n\r\nｻﾝ\r\n"));
    CDlgHello window(tips, nullptr);
    EXPECT_EQ(ShownText(window), "一");
    for (const char* expected : {"", "ｻﾝ", "一", "", "ｻﾝ"}) {
        Click(window, "次を表示");
        EXPECT_EQ(ShownText(window), expected);
    }
    // The first window still exists here, so the index must have been stored when the tip was
    // shown, not when the window was destroyed.
    EXPECT_EQ(ShownText(CDlgHello(tips, nullptr)), "ｻﾝ");
}

TEST_F(TipWindowTest, AnIndexThatNamesNoTipShowsNothingAndWrapsToTheFirst)
{
    const Path tips = Write("point.ini", BytesOf("a\r\nb\r\n"));
    // With two tips the valid indexes are 0 and 1, so 2 and -5 name none. The next step goes to
    // tip 0 and stores that index, even if the file does not exist.
    const std::tuple<Path, int, const char*> cases[] = {
        {tips, 2, "a"}, {tips, -5, "a"}, {PathOf("missing.ini"), 0, ""}};
    for (const auto& [path, index, next] : cases) {
        settings::kTipIndex.Write(index);
        CDlgHello window(path, nullptr);
        EXPECT_EQ(ShownText(window), "") << index;
        window.OnNextTip();
        EXPECT_EQ(ShownText(window), next) << index;
        EXPECT_EQ(settings::kTipIndex.Read(), 0) << index;
    }
}

TEST_F(TipWindowTest, TheCheckBoxIsStoredAtTheClickAndShownEvenWithoutTips)
{
    constexpr char kCheckBox[] = "次回からこのﾒｯｾｰｼﾞを表示しない";
    const CDlgHello first(PathOf("point.ini"), nullptr);
    Click(first, kCheckBox);
    EXPECT_TRUE(settings::kHideTips.Read());

    const CDlgHello second(PathOf("point.ini"), nullptr);
    // This click can only clear the setting if the second window opened with the box ticked.
    Click(second, kCheckBox);
    EXPECT_FALSE(settings::kHideTips.Read());
}

TEST_F(TipWindowTest, EscapeStepsWhileEnterAndBothWaysToCloseHide)
{
    CDlgHello window(Write("point.ini", BytesOf("a\r\nb\r\n")), nullptr);
    window.Present();
    // Escape moves from tip a to tip b and leaves the window open.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());

    const std::function<void()> ways[] = {[&] { QTest::keyClick(&window, Qt::Key_Return); },
                                          [&] { Click(window, "閉じる"); }, [&] { window.close(); }};
    for (const auto& close : ways) {
        window.Present();
        close();
        EXPECT_FALSE(window.isVisible());
        // Hiding must not step as well, so b is still shown after each way of closing.
        EXPECT_EQ(ShownText(window), "b");
    }
}

TEST_F(TipWindowTest, TheSuppliedTipsAreSoundCodePage932)
{
    const QStringList tips = LinesOf(platform::ProgramFolder() / "point.ini");
    EXPECT_FALSE(tips.isEmpty());
    // Bytes that are not valid in the code page would be decoded to the replacement character.
    for (const QString& tip : tips)
        EXPECT_TRUE(tip.endsWith("。") && !tip.contains(QChar::ReplacementCharacter)) << tip.toStdString();
}

TEST_F(AboutBoxTest, NamesTheVersionAndClosesOnEnter)
{
    // Must be registered before exec, which does not return until this handler has closed the box.
    m_dialogs.Expect("ﾊﾞｰｼﾞｮﾝ情報", [](QDialog& dialog) {
        EXPECT_TRUE(Shows(dialog, "ﾊﾞｰｼﾞｮﾝ3.2"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    EXPECT_EQ(CAboutDlg(nullptr).exec(), QDialog::Accepted);
}

} // namespace
