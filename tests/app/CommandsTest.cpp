/*
 * Exercises the commands of the whole program through its menus, keys, tool bars and windows, and
 * checks what outlives a restart. Settings are written straight to the profile, and Start then
 * ends the running program and builds one that reads them. Where the program would store its own
 * state on the way out, a test ends it first and writes afterwards. Tool windows are looked up
 * among the visible windows, so a null result means that the window is not shown.
 */
#include "AppRig.h"
#include "dialogs/DlgDayRenzoku.h"
#include "dialogs/DlgHello.h"
#include "dialogs/DlgInfo.h"
#include "dialogs/DlgSmall.h"
#include "dialogs/DlgWaitDan.h"
#include "dialogs/HelpWindow.h"
#include "platform/Folders.h"
#include "platform/Profile.h"

#include <QDesktopServices>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWindow>

namespace {

class CommandsTest : public CAppRig {
protected:
    CommandsTest()
    {
        // Qt hands an address to a slot by name; this one takes a URL and needs nothing else.
        for (const char* scheme : {"file", "https"})
            QDesktopServices::setUrlHandler(scheme, &m_browser, "setSource");
    }
    ~CommandsTest() override
    {
        // The handlers are global to Qt and point at m_browser, so they are taken away before that
        // member is destroyed.
        for (const char* scheme : {"file", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    /// Triggers every command that is enabled, declining whatever it asks.
    void TriggerEverything()
    {
        m_prompter.DeclineTheRest();
        m_dialogs.CancelTheRest();
        for (const CommandRow& row : CommandTable()) {
            // Asks just before each command, since the one before may have changed what is
            // enabled. The exit is left out because it would close the window under the commands
            // that follow; the test triggers it last.
            if (row.id != ID_APP_EXIT && IsEnabled(row.id))
                Trigger(row.id);
            // A command may have begun a run, during which others are disabled and would be passed
            // over.
            ASSERT_TRUE(WaitUntil([this] { return !Doc().m_bBusy; }));
        }
    }

    QTextBrowser m_browser;
};

} // namespace

TEST_F(CommandsTest, EveryCommandRunsWithoutAFileWithABrokenOneAndAfterARepair)
{
    TriggerEverything();
    Open("text.jpg", BytesOf("t"));
    TriggerEverything();
    const Path damaged = OpenDamaged();
    RepairAroundTheWrongByte();
    TriggerEverything();
    // Renames the file behind the program's back, so that the commands meet a document whose path
    // no longer exists. The comparison below shows that none of them wrote to the file.
    std::filesystem::rename(damaged, PathOf("moved.jpg"));
    TriggerEverything();
    EXPECT_EQ(ContentsOf(PathOf("moved.jpg")), m_jpeg.damaged);

    Trigger(ID_APP_EXIT);
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(CommandsTest, EveryCommandCanBecomeEnabledAndEveryButtonHasAnIconOfItsOwn)
{
    std::set<CommandId> neverEnabled;
    for (const CommandRow& row : CommandTable())
        neverEnabled.insert(row.id);
    OpenDamaged();
    RepairAroundTheWrongByte();
    // No single state enables everything, for example the next candidate needs one behind the
    // last. Each step strikes out what is enabled after it, and the set keeps what never was.
    for (const CommandId step : {ID_PREVIOUS_CANDIDATE, ID_SELECT_ALL, ID_SHOW_ORIGINAL}) {
        Trigger(step);
        std::erase_if(neverEnabled, [this](CommandId id) { return IsEnabled(id); });
    }
    EXPECT_THAT(neverEnabled, testing::UnorderedElementsAre(ID_RECENT_FILE));

    QList<QImage> icons;
    for (const QToolBar* bar : ChildrenOf<QToolBar>(Frame())) {
        for (const QAction* action : bar->actions()) {
            const QImage icon = action->icon().pixmap(32).toImage();
            // QImage compares pixels, so two buttons with equal drawings fail even when their
            // icons come from different files. Separators have no icon and pass.
            EXPECT_TRUE(action->isSeparator() || (!icon.isNull() && !icons.contains(icon)))
                << action->text().toStdString();
            icons.append(icon);
        }
    }
}

TEST_F(CommandsTest, AProfileFullOfNonsenseGivesTheDefaults)
{
    OpenDamaged();
    // The loop below can only overwrite keys that are already stored, so the sheet is confirmed
    // and the commands are run once to fill the profile first.
    m_dialogs.Expect("JPEG ARDELIN設定", [](QDialog& sheet) { Click(sheet, "OK"); });
    Trigger(ID_SETTINGS);
    TriggerEverything();
    for (const char* nonsense : {"-2147483648", "99999999999", "../../x", "0000 0000 9999999999 -5"}) {
        // Ended before the profile is spoilt, or what the program stores at its exit would replace
        // part of the nonsense.
        m_app.reset();
        QSettings profile(platform::kOrganisation, platform::kApplicationTitle);
        for (const QString& key : profile.allKeys())
            profile.setValue(key, nonsense);
        Start();
        OpenDamaged();
        Run(ID_DATA_ERROR_REPAIR);
        // A nonsense prefix such as "../../x" must not lead the candidates out of the work folder.
        EXPECT_EQ(Doc().CandidatePath(0).value_or("").parent_path(), Doc().m_strTempFolder);
        EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
        TriggerEverything();
    }
}

TEST_F(CommandsTest, TheContextMenuAndTheKeysReachTheSameCommands)
{
    Open("photo.jpg", m_jpeg.sound);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {20, 20}, {20, 20});
    QApplication::sendEvent(&ImagePane(), &rightClick);
    auto* menu = VisibleWindow<QMenu>();
    ASSERT_NE(menu, nullptr);
    // A newly opened picture is already fitted to the window, so the entry that does this is
    // disabled. It can be triggered only after the entry below it has switched to another size.
    EXPECT_FALSE(menu->actions()[3]->isEnabled());
    EXPECT_EQ(menu->actions()[3]->text(), "拡大(&L)");
    menu->actions()[4]->trigger();
    EXPECT_FALSE(Doc().m_bFitToWindow);
    menu->actions()[3]->trigger();
    EXPECT_TRUE(Doc().m_bFitToWindow);
    menu->close();

    Frame().activateWindow();
    // Keys reach the commands as shortcuts, which Qt delivers only in the active window, and
    // activation arrives with a later event.
    ASSERT_TRUE(WaitUntil([this] { return QApplication::activeWindow() == &Frame(); }));
    QTest::keyClick(&ImagePane(), Qt::Key_PageDown);
    EXPECT_FALSE(Doc().m_bFitToWindow);
}

TEST_F(CommandsTest, ThePlacementIsKeptUnlessItLeavesTheScreen)
{
    EXPECT_EQ(QRect(Frame().pos(), Frame().size()), QRect(0, 0, 640, 480));
    EXPECT_NE(VisibleWindow<CDlgHello>(), nullptr);
    settings::kHideTips.Write(true);
    Frame().move(30, 40);
    Frame().resize(700, 500);
    QApplication::processEvents();
    Start();
    EXPECT_EQ(QRect(Frame().pos(), Frame().size()), QRect(30, 40, 700, 500));
    EXPECT_EQ(VisibleWindow<CDlgHello>(), nullptr);

    Frame().showMaximized();
    Start();
    EXPECT_TRUE(Frame().isMaximized());

    // The program must be gone before the rectangle is written, since it stores its own placement
    // when it ends.
    m_app.reset();
    settings::kMainWindowMaximised.Write(false);
    // The third number takes the rectangle far off the screen, so the default size is used and the
    // stored one is not merely cut down.
    settings::kMainWindowRect.Write("0100 0100 9000 0700");
    Start();
    EXPECT_EQ(Frame().size(), QSize(640, 480));
}

TEST_F(CommandsTest, AWindowClosedWithoutItsBorderComesBackWhereItWas)
{
    // Some window managers take the border off a maximised window; a full screen has none anywhere.
    Frame().move(30, 40);
    QApplication::processEvents();
    // Each start reads the place that the last exit stored. An error of one border width would
    // move the window further each time.
    for (int start = 0; start < 3; ++start) {
        Frame().showFullScreen();
        QApplication::processEvents();
        Start();
    }
    EXPECT_EQ(QRect(Frame().pos(), Frame().size()), QRect(30, 40, 640, 480));
}

TEST_F(CommandsTest, ToolWindowsWaitForAFrameThatStartsMinimised)
{
    m_app.reset();
    settings::kMainWindowMinimised.Write(true);
    Start();
    EXPECT_EQ(VisibleWindow<CDlgInfo>(), nullptr);
    EXPECT_EQ(VisibleWindow<CDlgSmall>(), nullptr);
    EXPECT_EQ(VisibleWindow<CDlgHello>(), nullptr);

    // The three windows were held back, not dropped: showing the frame is enough to bring them up.
    Frame().showNormal();
    QApplication::processEvents();
    EXPECT_NE(VisibleWindow<CDlgInfo>(), nullptr);
    EXPECT_NE(VisibleWindow<CDlgSmall>(), nullptr);
    EXPECT_NE(VisibleWindow<CDlgHello>(), nullptr);
}

TEST_F(CommandsTest, AToolWindowComesBackWhereItWasLeft)
{
    // The first two numbers are the left and top edge, here 300 and 200.
    settings::kJoinWindowRect.Write("0300 0200 0900 0600");
    Open("photo.jpg", m_jpeg.sound);
    Trigger(ID_CONTINUATION_JOIN);
    auto* join = VisibleWindow<CDlgWaitDan>();
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->pos(), QPoint(300, 200));

    join->move(120, 90);
    // Escape only hides the window. The same object is shown again by the second trigger, so the
    // pointer stays valid.
    QTest::keyClick(join, Qt::Key_Escape);
    ASSERT_FALSE(join->isVisible());
    Trigger(ID_CONTINUATION_JOIN);
    EXPECT_EQ(join->pos(), QPoint(120, 90));
}

TEST_F(CommandsTest, AToolWindowThatTheUserMovedComesBackWhereHeLeftIt)
{
    // The date window has no stored place, so the dialog centres it when it is first shown. A drag reaches
    // the program from the system, unlike a move of its own.
    Trigger(ID_DATE_BATCH);
    auto* batch = VisibleWindow<CDlgDayRenzoku>();
    ASSERT_NE(batch, nullptr);
    const QPoint dropped(420, 260);
    batch->windowHandle()->setFramePosition(dropped);
    // The window system carries out the move, and the new position comes back with an event.
    ASSERT_TRUE(WaitUntil([&] { return batch->pos() == dropped; }));

    QTest::keyClick(batch, Qt::Key_Escape);
    ASSERT_FALSE(batch->isVisible());
    Trigger(ID_DATE_BATCH);
    EXPECT_EQ(batch->pos(), dropped);
}

TEST_F(CommandsTest, OneToolBarIsToggledAndAnotherDockedBesideIt)
{
    const std::vector<QToolBar*> bars = ChildrenOf<QToolBar>(Frame());
    Frame().DockToolBarBeside(*bars[1], *bars[0]);
    // The same y with a larger x means that both bars stand in one row, the second to the right.
    EXPECT_TRUE(WaitUntil([&] { return bars[1]->y() == bars[0]->y() && bars[1]->x() > bars[0]->x(); }));
    Trigger(ID_TOOL_BAR);
    EXPECT_FALSE(bars[0]->isVisible());
    EXPECT_TRUE(bars[1]->isVisible());
}

TEST_F(CommandsTest, BinaryCompare)
{
    const Path first = Write("first", BytesOf("abcdef"));
    // Queues the two file choices, then what the caller expects, and only then triggers the
    // command, so the queue has the order in which the program asks.
    const auto compareWith = [&](const Path& second, const std::function<void()>& expect) {
        m_prompter.ExpectOpen("ﾌｧｲﾙ1の選択", first);
        m_prompter.ExpectOpen("ﾌｧｲﾙ2の選択", second);
        expect();
        Trigger(ID_BINARY_COMPARE);
    };
    compareWith(first, [this] { m_prompter.ExpectMessage("全く同じﾌｧｲﾙです。"); });
    compareWith(Write("longer", BytesOf("abcdefg")), [this] { m_prompter.ExpectMessage("長さが違います"); });
    compareWith(PathOf("missing"), [this] { m_prompter.ExpectMessage("指定ﾌｧｲﾙが開けません。"); });
    // Against "abcdef" the bytes at 1 and 5 differ, counted from 0. Answering no ends the
    // comparison at the first; below, answering yes goes on to the second and then to the total.
    compareWith(Write("other", BytesOf("aXcdeX")),
                [this] { m_prompter.ExpectQuestion("1が違うﾊﾞｲﾄ位置です。", false); });
    compareWith(PathOf("other"), [this] {
        m_prompter.ExpectQuestion("1が違うﾊﾞｲﾄ位置です。", true);
        m_prompter.ExpectQuestion("5が違うﾊﾞｲﾄ位置です。", true);
        m_prompter.ExpectMessage("2 個の違うﾊﾞｲﾄ位置がありました。");
    });
}

TEST_F(CommandsTest, TheDateCommandSetsTheOpenedFilesTimesOrSaysWhyNot)
{
    const Path photo = Open("photo.jpg", m_jpeg.sound);
    const QDateTime taken({2004, 12, 15}, {14, 37, 20});
    // A creation time that cannot be set is no preset: OK would take the file's times back to it.
    Doc().m_fileStatus = {.size = 0, .created = taken.addYears(-1), .modified = taken, .accessed = {}};
    const auto confirm = [](QDialog& dialog) { Click(dialog, "OK"); };
    m_dialogs.Expect("作成日・更新日・ｱｸｾｽ日の変更", confirm);
    Trigger(ID_CHANGE_DATE);
    // Confirming the dialog drops the seconds: 14:37:20 becomes 14:37:00.
    EXPECT_EQ(platform::GetFileStatus(photo).value().modified, taken.addSecs(-20));

    std::filesystem::remove(photo);
    m_dialogs.Expect("作成日・更新日・ｱｸｾｽ日の変更", confirm);
    m_prompter.ExpectMessage("photo.jpg");
    Trigger(ID_CHANGE_DATE);
}

TEST_F(CommandsTest, ConfirmedSettingsAreStoredAndUsedByTheNextRun)
{
    // Alters the sheet without confirming it. The first use stops there, the second also clicks
    // OK.
    const auto change = [](QDialog& sheet) {
        Type(sheet, "prefix", "写真");
        Click(sheet, "MMX命令による演算を利用（MMX対応のCPUならば高速になります）");
    };
    m_dialogs.Expect("JPEG ARDELIN設定", change);
    Trigger(ID_SETTINGS);
    EXPECT_EQ(RunSettings::FromProfile().jumpStep, 32);

    m_dialogs.Expect("JPEG ARDELIN設定", [&change](QDialog& sheet) {
        change(sheet);
        Click(sheet, "OK");
    });
    Trigger(ID_SETTINGS);
    EXPECT_EQ(QSettings(QSettings::SystemScope, "Intel Corporation", "PLSuite").value("IJLib/USECPU", -1), 0);
    Start();
    // The variable makes libjpeg-turbo do without SIMD code. It is looked for after a new start,
    // because the program turns the stored choice into the variable when it starts.
    EXPECT_TRUE(qEnvironmentVariableIsSet("JSIMD_FORCENONE"));

    OpenDamaged();
    RepairAroundTheWrongByte();
    // What the sheet showed on a fresh profile, and confirmed, is what a run used before.
    EXPECT_EQ(Doc().m_engine1.m_settings.jumpStep, 32);
    EXPECT_EQ(Doc().m_engine1.m_settings.blockHeight, 8);
    EXPECT_THAT(Doc().CandidatePath(0).value_or("").filename().string(), testing::StartsWith("写真"));
}

TEST_F(CommandsTest, ThePlugInCodecRepairsOrFallsBackWhenThereIsNone)
{
    settings::kCodec.Write(1);
    m_prompter.ExpectMessage("ｺｰﾃﾞｯｸがひとつも見あたらない");
    m_prompter.ExpectMessage("Intel JPEGﾓｰﾄﾞで起動します");
    Start();
    EXPECT_EQ(Doc().m_nCodec, Codec::BuiltIn);

    // The codec setting is not written again. The fall back to the built-in codec held for that
    // start only, so the next one finds the plug-in by the same setting.
    InstallPlugin("jpeg");
    m_prompter.ExpectMessage("susieﾌﾟﾗｸﾞｲﾝが2つ以上発見されました。");
    Start();
    EXPECT_EQ(Doc().m_engine2.m_codec, Codec::PlugIns);
    OpenDamaged();
    RepairAroundTheWrongByte();
    EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
}

TEST_F(CommandsTest, HelpAndTheWebPage)
{
    Trigger(ID_HOME_PAGE);
    EXPECT_EQ(m_browser.source().fileName(), "index.html");
    settings::kHomePage.Write("https://example.org/a b");
    Trigger(ID_HOME_PAGE);
    EXPECT_EQ(m_browser.source(), QUrl("https://example.org/a b"));

    Trigger(ID_HELP_SEARCH);
    EXPECT_NE(VisibleWindow<CHelpWindow>(), nullptr);
    // Comes after the search has opened its window, since from here on the help can only be
    // reported as unavailable.
    std::filesystem::remove(platform::ProgramFolder() / "help");
    m_prompter.ExpectMessage("ﾍﾙﾌﾟを起動できません。");
    Trigger(ID_HELP);
}
