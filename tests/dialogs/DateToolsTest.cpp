/*
 * Drives two dialogs that take a moment from a calendar and time fields, and the functions that
 * stamp it on files. The fixture installs the calendar module first, since the dialogs depend on
 * it. OldFile dates its files to m_preset, so a file that still reads m_preset was left alone.
 * Expected messages are queued before the action that raises them.
 */
#include "dialogs/DlgChangeTime.h"
#include "dialogs/DlgDayRenzoku.h"
#include "dialogs/FileDates.h"
#include "dialogs/Vistrel.h"
#include "platform/Files.h"
#include "support/Calendar.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <ctime>

namespace fs = std::filesystem;

namespace {

// A file whose status cannot be read gives the date of a default FileStatus, so the comparison
// fails instead of the access.
QDateTime ModifiedOf(const Path& file)
{
    return platform::GetFileStatus(file).value_or(platform::FileStatus()).modified;
}

class DateToolsTest : public CWindowTest {
protected:
    Path OldFile(const Path& name) const
    {
        Path file = Write(name, BytesOf("contents"));
        EXPECT_TRUE(ChangeFileDates(file, m_preset));
        return file;
    }

    const Path m_module = InstallCalendarModule();
    // The 21 seconds are there to be lost: the dialogs work in whole minutes.
    const QDateTime m_preset{{2004, 12, 15}, {14, 37, 21}};
};

} // namespace

TEST_F(DateToolsTest, TheModuleBesideTheProgramIsRegisteredUnlessAnotherOneServes)
{
    const auto registeredAfterCheck = [] {
        EXPECT_TRUE(CVistrel::EnsureAvailable());
        return vistrel::RegisteredModule(CVistrel::GetClsid());
    };
    EXPECT_EQ(registeredAfterCheck(), m_module);

    // A name that is hard to store: a byte that is not valid UTF-8, and a literal %41 that
    // careless decoding would turn into A. The file is a full copy of the module, so it can be
    // loaded.
    const Path other = Write("not UTF-8 \xFF%41/Vistrel.so", ContentsOf(m_module));
    vistrel::WriteRegisteredModule(CVistrel::GetClsid(), other);
    EXPECT_EQ(registeredAfterCheck(), other);

    // A registered path whose file is gone no longer counts, and the module beside the program
    // takes over again.
    fs::remove(other);
    EXPECT_EQ(registeredAfterCheck(), m_module);
}

TEST_F(DateToolsTest, TheCalendarWorksWhenTheProfileCannotBeWritten)
{
    const CFullDisk full;
    EXPECT_TRUE(CVistrel::EnsureAvailable());
    EXPECT_TRUE(CVistrel().GetCaltime().isValid());
}

TEST_F(DateToolsTest, ABrokenOrMissingModuleIsReported)
{
    // The file exists but is no library, so finding it is not enough. Below it is missing
    // altogether, with the same message, and a calendar made without it gives an invalid date.
    ASSERT_TRUE(platform::SaveFile(m_module, BytesOf("no library")).ok);
    m_prompter.ExpectMessage("Vistrel.so");
    EXPECT_FALSE(CVistrel::EnsureAvailable());

    fs::remove(m_module);
    m_prompter.ExpectMessage("Vistrel.so");
    EXPECT_FALSE(CVistrel::EnsureAvailable());
    EXPECT_FALSE(CVistrel().GetCaltime().isValid());
}

TEST_F(DateToolsTest, OkWithoutAChangeGivesThePresetWithoutItsSeconds)
{
    CDlgChangeTime dialog(m_preset, nullptr);
    // Return is pressed on the calendar, not on a button, and must still accept the dialog.
    m_dialogs.Expect("日の変更", [](QDialog& shown) { QTest::keyClick(&CalendarOf(shown), Qt::Key_Return); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.Date(), QDateTime({2004, 12, 15}, {14, 37}));
}

TEST_F(DateToolsTest, ButtonsMouseArrowsAndFieldsAllReachTheDate)
{
    CDlgChangeTime dialog(m_preset, nullptr);
    dialog.show();
    // From 15 December 2004 two steps forward and one back lead to 1 January 2005.
    for (const char* button : {"先月→", "先月→", "←前月"})
        Click(dialog, button);
    QAbstractButton& month = ButtonOf(dialog, "今月");
    month.setFocus();
    QTest::keyClick(&month, Qt::Key_Right);
    EXPECT_EQ(dialog.focusWidget(), &month) << "an arrow took the focus from a button";
    // Column 1 of row 2 is 10 January. Down makes it the 17th and right the 18th, the day expected
    // at the end.
    ClickCalendarCell(CalendarOf(dialog), 1, 2);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right})
        QTest::keyClick(dialog.focusWidget(), key);

    Type(dialog, "hour", "24");
    m_prompter.ExpectMessage("0 から 23 まで");
    Click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());

    // The refusal has left the focus on the hour, whose spin stops at the end of the range.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(dialog.focusWidget(), key);
    Type(dialog, "minute", "5");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.Date(), QDateTime({2005, 1, 18}, {22, 5}));
}

TEST_F(DateToolsTest, ADateThatNoFileCanCarryIsReported)
{
    const Path file = OldFile("a.jpg");
    m_prompter.ExpectMessage("設定できない日付");
    // A moment before 1970 is refused with a message, and the file keeps the date it had.
    EXPECT_FALSE(ChangeFileDates(file, QDateTime({1969, 6, 1}, {0, 0})));
    EXPECT_EQ(ModifiedOf(file), m_preset);
}

TEST_F(DateToolsTest, AMomentThatTheClockSkipsIsRefused)
{
    const QByteArray zone = qgetenv("TZ");
    // In this zone the clocks went from 2:00 straight to 3:00 on 28 March 2010, so 2:30 did not
    // occur. tzset makes the C library take up the change; the block ends the dialog before the
    // old zone returns.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    {
        CDlgChangeTime dialog(m_preset, nullptr);
        dialog.show();
        Child<CVistrel>(dialog).SetCaltime(QDateTime({2010, 3, 28}, {12, 0}));
        Type(dialog, "hour", "2");
        Type(dialog, "minute", "30");
        m_prompter.ExpectMessage("この日時は存在しません。");
        Click(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
    }
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    ::tzset();
}

TEST_F(DateToolsTest, EveryDroppedFileGetsTheChosenMoment)
{
    const Path photo = OldFile("写真 #1%20.jpg");
    const Path note = OldFile("note.txt");
    CDlgDayRenzoku window(nullptr);
    window.Present();
    Child<CVistrel>(window).SetCaltime(QDateTime({2010, 5, 3}, {1, 2, 3}));
    Type(window, "hour", "9");

    // With a refused minute the drop must change nothing.
    Type(window, "minute", "60");
    m_prompter.ExpectMessage("0 から 59 まで");
    DropFiles(window, {photo});
    EXPECT_EQ(ModifiedOf(photo), m_preset);

    Type(window, "minute", "30");
    // The missing file in the middle is passed over without a message, and the one after it is
    // still dated.
    DropFiles(window, {photo, PathOf("gone.jpg"), note});
    const QDateTime chosen({2010, 5, 3}, {9, 30});
    for (const Path& file : {photo, note}) {
        EXPECT_EQ(ModifiedOf(file), chosen);
        EXPECT_EQ(platform::GetFileStatus(file).value_or(platform::FileStatus()).accessed, chosen);
        EXPECT_EQ(ContentsOf(file), BytesOf("contents"));
    }
}

TEST_F(DateToolsTest, TheBatchStopsAtAFileThatRefusesItsDate)
{
    const Path before = OldFile("before.jpg");
    const Path after = OldFile("after.jpg");
    CDlgDayRenzoku window(nullptr);
    window.Present();

    // Not even root may set the times of a namespace file.
    m_prompter.ExpectMessage("日付を変更できません。\n/proc/self/ns/uts");
    // The refusing file stands in the middle: the one before keeps its new date, the one after is
    // not reached.
    DropFiles(window, {before, "/proc/self/ns/uts", after});
    EXPECT_NE(ModifiedOf(before), m_preset);
    EXPECT_EQ(ModifiedOf(after), m_preset);
}

TEST_F(DateToolsTest, ADropIsNeverAMoveAndKeepsANameThatIsNotUtf8)
{
    const Path file = OldFile("\x8E\xCA.jpg");
    CDlgDayRenzoku window(nullptr);
    window.Present();
    // A field that took drops itself would catch files meant for the window.
    EXPECT_FALSE(Child<QLineEdit>(window, "hour").acceptDrops());

    QMimeData data;
    // The address is built from the raw bytes of the name, since a detour through QString would
    // lose those that are not UTF-8.
    data.setData("text/uri-list", "file://" + QByteArray(file.c_str()).toPercentEncoding("/") + "\r\n");
    // A move is offered and Shift is held, yet the answer must be a copy: a source that is told of
    // a move may delete its file.
    const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter({}, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QDropEvent drop({}, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&window, &enter);
    QApplication::sendEvent(&window, &drop);
    QApplication::processEvents();
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_NE(ModifiedOf(file), m_preset);
}
