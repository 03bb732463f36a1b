/*
 * Runs the file search windows against real files in the test's folder, with one CFileSearch
 * shared by the windows of a test and a fake host that records what gets opened. Start answers the
 * folder question and returns while the search is held at its first report; AwaitEnd then handles
 * events until it has ended. Whatever a test does between the two calls therefore happens during a
 * running search. Results are read back as the texts of the list's columns, and refusals as
 * messages scripted before the click.
 */
#include "dialogs/DlgDanFind.h"
#include "dialogs/DlgFindJpeg.h"
#include "dialogs/DlgWaitDan.h"
#include "dialogs/DlgWaitMudaDel.h"
#include "dialogs/DlgWaitRenzoku.h"
#include "platform/Text.h"
#include "support/Pictures.h"
#include "support/SearchSamples.h"
#include "support/Windows.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QTest>

#include <random>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Model = CSearchResultModel;

constexpr char kStart[] = "検索開始";
constexpr char kSearching[] = "検索中です";
constexpr char kOpenResult[] = "ﾒｲﾝ画像で開く";

QTableView& ListOf(const QWidget& window)
{
    return Child<QTableView>(window);
}

// Adds to the selection instead of replacing it, so several calls or rows accumulate. The Rows
// flag extends each index to its whole row.
void SelectRows(const QWidget& window, std::initializer_list<int> rows)
{
    QTableView& list = ListOf(window);
    for (const int row : rows)
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void ClickHeader(const QWidget& window, int column)
{
    const QHeaderView& header = *ListOf(window).horizontalHeader();
    // The click lands 20 pixels inside the section, since a header can take a press near a
    // section's edge as the start of a resize.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      {header.sectionViewportPosition(column) + 20, 5});
}

// Windows are locals of the tests, so they are destroyed before m_host and m_search, which they
// were given at construction.
class SearchWindowsTest : public CWindowTest {
protected:
    template <typename Window>
    std::unique_ptr<Window> Open()
    {
        auto window = std::make_unique<Window>(m_host, m_search, nullptr);
        window->Present();
        return window;
    }

    /// The search cannot get past its first report until events are handled.
    void Start(const QWidget& window)
    {
        m_prompter.ExpectFolder("ﾌｫﾙﾀﾞを選択して下さい", PathOf());
        Click(window, kStart);
    }

    void AwaitEnd()
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on even when the
        // search did not end in time.
        ASSERT_TRUE(WaitUntil([this] { return !m_search.IsSearching(); }));
    }

    void Search(const QWidget& window)
    {
        Start(window);
        AwaitEnd();
    }

    void ExpectRefusal(const QWidget& window, const QString& button, const QString& message)
    {
        m_prompter.ExpectMessage(message);
        Click(window, button);
        // Checked right after the click, so the message must have come during it and not later
        // from the event loop.
        EXPECT_TRUE(m_prompter.IsUsedUp()) << message.toStdString();
    }

    /// The texts of a column, without the test's folder.
    QStringList Cells(const QWidget& window, int column) const
    {
        const QAbstractItemModel& model = *ListOf(window).model();
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row)
            cells.append(model.index(row, column).data().toString().remove(platform::PathText(PathOf())));
        return cells;
    }

    // The files are named in the order of the verdicts expected for them: sound, damaged, cannot
    // be opened, disguised. The third also holds FF00 twice and the fourth the word "text", which
    // the pattern search relies on.
    void WriteOneOfEachVerdict() const
    {
        Write("a", SoundJpeg());
        Write("b", DiscolouredJpeg());
        Write("c", FromHex("FF00 FF00 FFE1"));
        Write("d", BytesOf("only text"));
    }

    /// Opens the first third of a picture, and leaves the others in the folder.
    Bytes OpenFragment()
    {
        Bytes whole = SoundJpeg();
        const auto pieces = Thirds(whole);
        m_host.OnOpenDocument(Write("head", pieces[0]));
        // The last third gets the name that sorts first, so joining the files in name order would
        // give a wrong picture. The right order is head, y, x.
        Write("x", pieces[2]);
        Write("y", pieces[1]);
        return whole;
    }

    // Starts a search 200 times and interrupts each after 0 to 2999 microseconds of event
    // handling. Half the time the window is destroyed; otherwise the progress window is closed, or
    // the stop button is clicked if there is no such window and the search still runs. A window
    // that survives is used again in the next round, so leftovers of one search would show in the
    // next.
    template <typename Window>
    void InterruptAtRandom()
    {
        // --gtest_shuffle gives each repetition other moments.
        std::minstd_rand random(1 + testing::UnitTest::GetInstance()->random_seed());
        std::unique_ptr<Window> window;
        for (int round = 0; round < 200; ++round) {
            if (!window)
                window = Open<Window>();
            Start(*window);
            // A wait of 0 handles no events at all, so the interruption can also come before the
            // first report is delivered.
            for (const QDeadlineTimer until(std::chrono::microseconds(random() % 3000), Qt::PreciseTimer);
                 !until.hasExpired();)
                QApplication::processEvents();
            if (random() % 2 == 0)
                window.reset();
            else if (auto* progress = VisibleWindow<CDlgWaitFind>())
                progress->close();
            else if (m_search.IsSearching())
                Click(*window, "停止");
            // The search must end and its progress window vanish even if the window that started
            // it no longer exists.
            AwaitEnd();
            ASSERT_FALSE(VisibleWindow<CDlgWaitFind>());
        }
    }

    CFakeHost m_host;
    CFileSearch m_search;
};

TEST_F(SearchWindowsTest, ListsTheVerdictsThatWereChosenAtTheStart)
{
    WriteOneOfEachVerdict();
    const auto window = Open<CDlgFindJpeg>();
    Search(*window);
    EXPECT_THAT(Cells(*window, Model::kVerdictColumn), ElementsAre("○", "破損", "×", "偽装"));
    EXPECT_THAT(Cells(*window, Model::kRatioColumn), ElementsAre("-", "100.0%", "-", "-"));
    EXPECT_EQ(settings::kSearchFolder.Read(), platform::PathText(PathOf()));

    // Cancelling the folder choice must leave the earlier list untouched, hence still four rows.
    m_prompter.ExpectFolder("破損JPEG画像を検索する", CScriptedPrompter::kCancel);
    Click(*window, kStart);
    EXPECT_EQ(Cells(*window, Model::kPathColumn).size(), 4);

    // Switches off three of the four verdicts, so only damaged pictures remain chosen.
    for (const char* choice : {"正常表示画像", "開けない画像", "偽装JPEG画像"})
        Click(*window, choice);
    // The last verdict is switched off while the search runs. It still lists b, because the
    // choices are taken at the start; the next start then finds none chosen and is refused.
    Start(*window);
    Click(*window, "破損画像");
    AwaitEnd();
    EXPECT_THAT(Cells(*window, Model::kPathColumn), ElementsAre("b"));
    ExpectRefusal(*window, kStart, "検索条件の表示ﾃﾞｰﾀが指定されておりません。");
}

TEST_F(SearchWindowsTest, SortsEachColumnOnItsOwnAndOpensTheFirstSelectedRow)
{
    Write("a", Bytes(9));
    Write("b", Bytes(100));
    // The byte FF cannot occur in UTF-8, so the name does not survive a conversion to text and
    // back. Opening it works only if the window keeps the path itself.
    const Path oddName = Write("\xFF", Bytes(20));
    const auto window = Open<CDlgFindJpeg>();
    Search(*window);
    ExpectRefusal(*window, "画像を表示", "ﾌｧｲﾙが選択されていません。");
    // Selects the files of 9 and 20 bytes. The selection follows its files through the sorting, so
    // the file of 20 bytes becomes the first selected row.
    SelectRows(*window, {0, 2});

    ClickHeader(*window, Model::kSizeColumn);
    EXPECT_THAT(Cells(*window, Model::kSizeColumn), ElementsAre("100", "20", "9"));
    QTest::keyClick(&ListOf(*window), Qt::Key_Return);
    EXPECT_EQ(m_host.path, oddName);

    // The first click on either column sorts downwards: the names here run FF, b, a.
    ClickHeader(*window, Model::kPathColumn);
    EXPECT_THAT(Cells(*window, Model::kSizeColumn), ElementsAre("20", "100", "9"));
    // The second click on the size column turns its order round, although the path column was
    // clicked in between. Each column keeps its own direction.
    ClickHeader(*window, Model::kSizeColumn);
    EXPECT_THAT(Cells(*window, Model::kSizeColumn), ElementsAre("9", "20", "100"));

    m_host.busy = true;
    ExpectRefusal(*window, "画像を表示", "修復計算中は画像表示できません。");
}

TEST_F(SearchWindowsTest, KeepsTheFileAndTheRowThatCannotGoToTheTrash)
{
    for (const char* name : {"a", "b/locked", "c", "d"})
        Write(name, BytesOf(name));
    const auto window = Open<CDlgFindJpeg>();
    Search(*window);
    // A file can only be moved out of a folder that is writable, so b/locked has to stay. This is
    // done after the search, which must still find it.
    fs::permissions(PathOf("b"), fs::perms::owner_read | fs::perms::owner_exec);
    SelectRows(*window, {0, 1, 2});
    ListOf(*window).setFocus();
    m_prompter.ExpectMessage("ｺﾞﾐ箱移動に失敗...?");
    {
        // Missing write permission does not hold root back, hence this object around the key
        // press.
        const COrdinaryUser user;
        QTest::keyClick(&ListOf(*window), Qt::Key_Delete);
    }
    // Restores the folder's permissions so that its contents can be removed again.
    fs::permissions(PathOf("b"), fs::perms::owner_all);

    // The failure in the middle does not end the work: c, which comes after it, is moved too. The
    // row that stays keeps its selection and becomes row 0.
    EXPECT_THAT(Cells(*window, Model::kPathColumn), ElementsAre("b/locked", "d"));
    EXPECT_THAT(Child<CSearchResultList>(*window).SelectedRows(), ElementsAre(0));
    EXPECT_TRUE(fs::exists(PathOf("b/locked")));
    EXPECT_FALSE(fs::exists(PathOf("a")));
    EXPECT_EQ(ContentsOf(Path(qgetenv("XDG_DATA_HOME").constData()) / "Trash/files/c"), BytesOf("c"));
}

TEST_F(SearchWindowsTest, TheProgressWindowStaysUntilTheSearchHasEnded)
{
    WriteOneOfEachVerdict();
    const auto window = Open<CDlgFindJpeg>();
    Start(*window);
    CDlgWaitFind* progress = VisibleWindow<CDlgWaitFind>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(TextOf(*progress, "path"), "ﾃﾞｨｽｸ探索中");
    EXPECT_EQ(TextOf(*progress, "percent"), "0％　終了しました...");

    // Calls the report handler directly, so the percentages do not depend on how far the real
    // search has come.
    window->OnSearchProgress(80, "a");
    Click(*progress, "中止");
    // A report that arrives after the stop request must not enable the button again, and the
    // window stays until the worker has really ended.
    window->OnSearchProgress(81, "a");
    EXPECT_FALSE(ButtonOf(*progress, "中止").isEnabled());
    EXPECT_TRUE(progress->isVisible());
    AwaitEnd();
    EXPECT_FALSE(VisibleWindow<CDlgWaitFind>());
    // The search was stopped at its first report, so at most one file can have reached the list.
    EXPECT_LE(Cells(*window, Model::kPathColumn).size(), 1);
}

TEST_F(SearchWindowsTest, NoKeyHidesAProgressWindow)
{
    int requests = 0;
    CDlgWaitFind find([&requests] { ++requests; });
    CDlgWaitRenzoku renzoku;
    CDlgWaitMudaDel mudaDel;
    for (CDlgWaitFind* progress : std::initializer_list<CDlgWaitFind*>{&find, &renzoku, &mudaDel}) {
        progress->Present();
        QTest::keyClick(progress, Qt::Key_Return);
        QTest::keyClick(progress, Qt::Key_Escape);
        EXPECT_TRUE(progress->isVisible());
    }
    // Only the first window has a callback, and just one of its two key presses may call it.
    EXPECT_EQ(requests, 1);
}

TEST_F(SearchWindowsTest, ListsTheFilesThatHoldAChosenPattern)
{
    WriteOneOfEachVerdict();
    const auto window = Open<CDlgDanFind>();
    Search(*window);
    // The text file holds none of the patterns, which leaves three rows. The last is c, whose
    // bytes hold FF00 twice.
    EXPECT_THAT(Cells(*window, Model::kVerdictColumn), ElementsAre("未検査", "未検査", "未検査"));
    EXPECT_EQ(Cells(*window, Model::kFirstHitColumn + int{kStuffedByte}).last(), "2");

    for (const char* choice : {"開始ﾏｰｶ(FFD8)", "終了ﾏｰｶ(FFD9)", "JPEGﾃﾞｰﾀ(FF00)"})
        Click(*window, choice);
    // These are the hexadecimal codes of "text", which occurs once in the file d.
    Type(*window, "userPattern", "74657874");
    Search(*window);
    EXPECT_THAT(Cells(*window, Model::kPathColumn), ElementsAre("d"));
    EXPECT_THAT(Cells(*window, Model::kFirstHitColumn + int{kUserPattern}), ElementsAre("1"));

    // Each pattern breaks one rule: FFE has an odd number of digits, ffe1 is even but in lower
    // case, and 202 digits are even but over the limit of 200.
    const std::pair<QString, const char*> refusals[] = {
        {"", "記載してください"}, {"FFE", "2の倍数"}, {"ffe1", "大文字"}, {QString(202, 'A'), "200文字以内"}};
    for (const auto& [pattern, message] : refusals) {
        Type(*window, "userPattern", pattern);
        ExpectRefusal(*window, kStart, message);
    }
}

TEST_F(SearchWindowsTest, JoinsSavesAndOpensWhateverIsSearchedInBetween)
{
    const Bytes whole = OpenFragment();
    const auto window = Open<CDlgWaitDan>();
    Search(*window);
    EXPECT_EQ(TextOf(*window, "parts"), "探索終了 - 探索分割数 = 2個");
    EXPECT_EQ(TextOf(*window, "order"), "動作状況(ﾌｧｲﾙの合成順序) _0_1");
    EXPECT_TRUE(Shows(*window, "最小破損率 = "));
    // Another window uses the same CFileSearch here. The joined result must outlast that, since it
    // is saved only afterwards.
    Search(*Open<CDlgDanFind>());

    const Path target = Write("joined.jpg", BytesOf("old"));
    const auto save = [&] {
        m_prompter.ExpectQuestion("結果のﾌｧｲﾙを保存してﾒｲﾝ画像で開きますか？", true);
        m_prompter.ExpectSave("名前を付けて保存", target);
    };
    {
        // The save fails after the user has confirmed and chosen the target. The old file must
        // keep its contents, and the host must not open it.
        const CFullDisk full;
        save();
        ExpectRefusal(*window, kOpenResult, "保存できません");
    }
    EXPECT_EQ(ContentsOf(target), BytesOf("old"));
    EXPECT_NE(m_host.path, target);
    // The failed attempt has not used up the result, so the same steps succeed once the disk has
    // room.
    save();
    Click(*window, kOpenResult);
    EXPECT_EQ(m_host.path, target);
    EXPECT_EQ(m_host.data, whole);

    Click(*window, "拡張子指定");
    Type(*window, "extension", "none");
    Start(*window);
    // Scripted after the start because this message comes from handling the search's events in
    // AwaitEnd, not from the click.
    m_prompter.ExpectMessage("指定ﾌｫﾙﾀﾞに指定条件ﾌｧｲﾙが見つかりません");
    AwaitEnd();
    // A search without files also clears the result of the previous one, so there is nothing left
    // to open.
    EXPECT_EQ(TextOf(*window, "best"), "");
    ExpectRefusal(*window, kOpenResult, "結合結果がありません");

    // One byte over the limit is refused at the click, before any folder is asked for, so no
    // folder answer is scripted.
    m_host.data.resize(CFileSearch::kMaxJoinedSize + 1);
    ExpectRefusal(*window, kStart, "大きすぎる");
}

TEST_F(SearchWindowsTest, OneSearchRunsAtATimeAndOnlyItsOwnWindowEndsIt)
{
    OpenFragment();
    const auto broken = Open<CDlgFindJpeg>();
    const auto possible = Open<CDlgDanFind>();
    auto join = Open<CDlgWaitDan>();
    Search(*possible);

    Start(*join);
    // While its own search runs, this window also refuses to close.
    for (const char* button : {kStart, kOpenResult, "閉じる"})
        ExpectRefusal(*join, button, kSearching);
    ExpectRefusal(*broken, kStart, kSearching);
    ExpectRefusal(*possible, "ﾘｽﾄ消去", kSearching);
    AwaitEnd();

    Start(*broken);
    ExpectRefusal(*join, kStart, kSearching);
    // This window did not start the running search, so its stop button must not end it. Closing is
    // allowed now, and so is destroying it.
    Click(*join, "停止");
    Click(*join, "閉じる");
    EXPECT_FALSE(join->isVisible());
    join.reset();
    Click(*broken, "閉じる");
    AwaitEnd();
    // All three files are listed, so neither the other window's stop and destruction nor closing
    // this window cut the search short.
    EXPECT_EQ(Cells(*broken, Model::kPathColumn).size(), 3);

    Click(*broken, "ﾘｽﾄ消去");
    EXPECT_THAT(Cells(*broken, Model::kPathColumn), IsEmpty());
    // Clearing one window's list leaves the rows of the other, found by an earlier search, in
    // place.
    EXPECT_THAT(Cells(*possible, Model::kPathColumn), ElementsAre("head", "x", "y"));
}

TEST_F(SearchWindowsTest, StoresItsChoicesWhenDestroyed)
{
    {
        const auto window = Open<CDlgDanFind>();
        Click(*window, "終了ﾏｰｶ(FFD9)");
        Click(*window, "この拡張子だけ検索しない");
        Type(*window, "excludedExtension", "mov");
        Type(*window, "userPattern", "ABCD");
    }
    EXPECT_FALSE(settings::kCountEndMarkers.Read());
    EXPECT_EQ(settings::kUserPattern.Read(), "ABCD");
    EXPECT_NE(settings::kImageDataWindowRect.Read(), "");
    // No CDlgFindJpeg was opened, so its rectangle must still be empty. Each kind of window stores
    // its own.
    EXPECT_EQ(settings::kBrokenJpegWindowRect.Read(), "");
    {
        const auto window = Open<CDlgWaitDan>();
        // The extension typed in the other window turns up here, so both use the same setting.
        EXPECT_EQ(TextOf(*window, "excludedExtension"), "mov");
        Click(*window, "候補の経過画像を全て保存");
        m_prompter.ExpectFolder("断片化ﾌｧｲﾙを置いた", CScriptedPrompter::kCancel);
        Click(*window, kStart);
        Click(*window, "全て検索");
    }
    EXPECT_FALSE(settings::kSaveEveryJoinCandidate.Read());
    // The mode clicked after the start has not been stored. The value is still the one chosen in
    // the CDlgDanFind window.
    EXPECT_EQ(settings::kExtensionMode.Read(), static_cast<int>(ExtensionMode::AllBut));
}

TEST_F(SearchWindowsTest, CanBeDestroyedWhileItsWorkerWaitsAtAMessageBox)
{
    // Destroys the window from inside the message box that its own search raised, so the code that
    // called Tell must not touch the window once it returns.
    struct CDestroyingPrompter : CScriptedPrompter {
        void Tell(const QString&) override { window.reset(); }
        std::unique_ptr<CDlgFindJpeg> window;
    };
    auto window = Open<CDlgFindJpeg>();
    Start(*window);
    // Created only after Start, whose folder question is answered by m_prompter.
    CDestroyingPrompter prompter;
    prompter.window = std::move(window);
    AwaitEnd();
    // An empty pointer shows that the message box really appeared; otherwise the test would pass
    // without testing anything.
    EXPECT_FALSE(prompter.window);
}

TEST_F(SearchWindowsTest, SurvivesBeingStoppedOrDestroyedAtAnyMoment)
{
    const auto pieces = Thirds(MakeJpeg(64, 64, {.quality = 100}));
    m_host.data = pieces[0];
    // Files start with the first, middle or last third in turn and all end with the last one,
    // which gives the three kinds of search both matches and misfits to work on.
    for (int i = 0; i < 30; ++i)
        Write(std::to_string(i), Joined({pieces[i % 3], pieces[2]}));
    InterruptAtRandom<CDlgFindJpeg>();
    InterruptAtRandom<CDlgDanFind>();
    InterruptAtRandom<CDlgWaitDan>();
}

} // namespace
