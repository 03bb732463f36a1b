/*
 * Runs whole repairs on a picture with known damage and checks the candidates they leave: the
 * list, the one shown, the saved file and the work folder. A run goes on while the test processes
 * events, so a test begins it, may interfere, and waits until the document is no longer busy.
 * Several tests let two copies of the program live in one process. The rig's helpers act on m_app,
 * so a copy is kept alive by moving it out of there and is used again by moving or swapping it
 * back.
 */
#include "AppRig.h"
#include "dialogs/DlgInfo.h"
#include "dialogs/DlgWait.h"
#include "dialogs/DlgWaitArx.h"
#include "platform/Folders.h"

#include <QPlainTextEdit>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <random>
#include <thread>

#include <fcntl.h>

namespace {

class RepairTest : public CAppRig {
protected:
    bool Logs(const QString& text)
    {
        // Waits, because the log window may take up new text only after the run has gone on.
        return WaitUntil([&] { return Shows(Child<CDlgInfo>(Frame()), text); });
    }
    bool ShowsPosition(int number)
    {
        return Shows(Frame(), QString("位置 = %1/%2").arg(number).arg(Count()));
    }
    int Count() { return Doc().m_nCandidateCount; }
};

} // namespace

TEST_F(RepairTest, TheWholeRoadFromOpeningToSaving)
{
    const Path damaged = OpenDamaged();
    // The damage has to be visible, or a repair would prove nothing.
    ASSERT_NE(Doc().m_pImage, Decoded(m_jpeg.sound));

    Run(ID_DATA_ERROR_REPAIR);
    EXPECT_TRUE(Logs("☆最終ｱﾀｯｸに入りました!!!"));
    EXPECT_TRUE(Logs(" 処理が終了しました。"));
    EXPECT_EQ(VisibleWindow<CDlgWait>(), nullptr);
    ASSERT_GT(Count(), 1);
    // The last candidate is the best and is the one shown after a run, so there is none to go on
    // to.
    EXPECT_TRUE(ShowsPosition(Count()));
    EXPECT_FALSE(IsEnabled(ID_NEXT_CANDIDATE));

    Trigger(ID_PREVIOUS_CANDIDATE);
    EXPECT_TRUE(ShowsPosition(Count() - 1));
    EXPECT_NE(Doc().m_pImage, Decoded(m_jpeg.sound));
    // Returns to the best candidate, since the save below writes the one that is shown.
    Trigger(ID_NEXT_CANDIDATE);

    const Path saved = SaveShownCandidate();
    EXPECT_EQ(ContentsOf(saved), m_jpeg.sound);
    EXPECT_EQ(ContentsOf(damaged), m_jpeg.damaged);
    EXPECT_EQ(Frame().windowTitle(), "saved.jpg - JPEG ARDELIN");
}

TEST_F(RepairTest, WhatIsShownIsWhatIsSavedAfterEveryKindOfRun)
{
    const int start = m_jpeg.position;
    OpenDamaged();
    // Where the display is a picture of its own.
    Trigger(ID_FIT_TO_WINDOW);
    // Queued by hand because Run can only type numbers and confirm, and this run also needs a box
    // clicked.
    m_dialogs.Expect("総ｱﾀｯｸする範囲", [start](QDialog& dialog) {
        Type(dialog, "start", QString::number(start));
        Type(dialog, "end", QString::number(start + 1));
        Click(dialog, "全ての表示可能ﾃﾞｰﾀをｾｰﾌﾞ");
        Click(dialog, "OK");
    });
    Trigger(ID_RANGE_ATTACK);
    // Every displayable result is kept: two positions with 256 values each make 512 candidates.
    ASSERT_TRUE(WaitUntil([this] { return Count() == 512; }));
    EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);

    for (const CommandId attack : {ID_EXHAUSTIVE_ATTACK, ID_MULTIBYTE_ATTACK}) {
        OpenDamaged();
        Run(attack, {{"start", start}, {"size", 3}});
        // Whatever the second engine lists must be in the first engine's list too, which may hold
        // more.
        EXPECT_THAT(Doc().m_engine1.m_candidates, testing::IsSupersetOf(Doc().m_engine2.m_candidates));
        EXPECT_TRUE(ShowsPosition(Count()));
        SaveShownCandidate();
    }

    Bytes undecodable = m_jpeg.sound;
    // A JPEG begins with FF D8. Without its second byte nothing decodes, and a search over
    // positions 0 and 1 can put it back.
    undecodable[1] = 0;
    Open("undecodable.jpg", undecodable);
    Run(ID_DISPLAY_RESTORE, {{"start", 0}, {"end", 1}});
    EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
}

TEST_F(RepairTest, ACancelledStartAndShowBestLeaveTheBestToBeSaved)
{
    // Each interlude first steps away from the best candidate, so a save that gives the sound data
    // shows that the best has become current again.
    const std::function<void()> interludes[] = {
        [this] {
            Trigger(ID_PREVIOUS_CANDIDATE);
            // Leaves the dialog unconfirmed, which cancels the start. The run window is already
            // open by then and must be closed again.
            m_dialogs.Expect("初期検索位置", [](QDialog&) { EXPECT_NE(VisibleWindow<CDlgWait>(), nullptr); });
            Trigger(ID_DATA_ERROR_REPAIR);
            EXPECT_EQ(VisibleWindow<CDlgWait>(), nullptr);
        },
        [this] {
            Trigger(ID_PREVIOUS_CANDIDATE);
            Trigger(ID_SHOW_ORIGINAL);
            EXPECT_EQ(Doc().m_pImage, Decoded(m_jpeg.damaged));
            Trigger(ID_SHOW_BEST);
        },
    };
    for (const auto& interlude : interludes) {
        OpenDamaged();
        RepairAroundTheWrongByte();
        interlude();
        EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
    }
}

TEST_F(RepairTest, ASavedCandidateKeepsItsListAndAnotherFileBeginsWithoutOne)
{
    OpenDamaged();
    RepairAroundTheWrongByte();
    const int count = Count();
    // The saved file becomes the opened one, as its title shows elsewhere, yet the list of the run
    // survives. Opening an unrelated file below empties it.
    SaveShownCandidate();
    EXPECT_EQ(Count(), count);
    EXPECT_TRUE(ShowsPosition(count));
    EXPECT_TRUE(IsEnabled(ID_PREVIOUS_CANDIDATE));

    Open("small.jpg", MakeJpeg(16, 16));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Shows(Frame(), "位置 = 0/0"));
    EXPECT_TRUE(Shows(Frame(), "修復候補ﾃﾞｰﾀﾍﾞｰｽに表示画像はありません"));
    for (const CommandId id : {ID_PREVIOUS_CANDIDATE, ID_NEXT_CANDIDATE, ID_SAVE_CANDIDATE, ID_SHOW_BEST})
        EXPECT_FALSE(IsEnabled(id)) << id;
    EXPECT_EQ(Doc().m_sizeImage, QSize(16, 16));
}

TEST_F(RepairTest, ARunOnAFileThatDoesNotDecodeSaysWhatToDoAndKeepsTheCandidates)
{
    Bytes undecodable = m_jpeg.sound;
    undecodable[1] = 0;
    Open("undecodable.jpg", undecodable);
    Run(ID_DISPLAY_RESTORE, {{"start", 0}, {"end", 1}});
    Trigger(ID_ACTUAL_SIZE);
    Trigger(ID_CLICK_MOVES_POINT);
    ClickPicture(m_jpeg.point);
    const int count = Count();
    const QImage shown = Doc().m_pImage;
    const int start = m_jpeg.position;
    for (const auto& [id, fields] : std::initializer_list<std::pair<CommandId, std::map<QString, int>>>{
             {ID_DATA_ERROR_REPAIR, {}},
             {ID_ESTIMATE_POSITION, {}},
             {ID_RANGE_ATTACK, {{"start", start}, {"end", start + 1}}},
             {ID_EXHAUSTIVE_ATTACK, {{"start", start}, {"size", 1}}},
             {ID_MULTIBYTE_ATTACK, {{"start", start}, {"size", 1}}}}) {
        BeginRun(id, fields);
        // Queued after BeginRun, since the exhaustive attack asks its question first. The message
        // comes only once the wait below processes events.
        m_prompter.ExpectMessage("表示中の候補画像を「表示候補画像をﾌｧｲﾙに保存」で保存して開いてから");
        ASSERT_TRUE(WaitUntil([this] { return !Doc().m_bBusy && m_prompter.IsUsedUp(); })) << id;
        EXPECT_EQ(Count(), count) << id;
        EXPECT_TRUE(ShowsPosition(count)) << id;
        EXPECT_EQ(Doc().m_pImage, shown) << id;
        EXPECT_FALSE(Shows(Child<CDlgInfo>(Frame()), "処理が終了しました")) << id;
    }
    EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);

    // Once the candidate is the opened file, the runs measure it; the estimate keeps no candidate of its own.
    Trigger(ID_ACTUAL_SIZE);
    ClickPicture(m_jpeg.point);
    m_prompter.ExpectMessage("このJPEG画像の");
    Run(ID_ESTIMATE_POSITION);
    EXPECT_EQ(Count(), count);
    EXPECT_TRUE(ShowsPosition(count));
}

TEST_F(RepairTest, ARunThatShowsNothingLeavesTheCandidatesAndTheOneShownAsTheyWere)
{
    const int start = m_jpeg.position;
    const std::map<QString, int> range = {{"start", start}, {"end", start + 1}};
    OpenDamaged();
    RepairAroundTheWrongByte();
    const int count = Count();

    // Stops the run while its banner is put on the log: it has begun, and has kept nothing yet.
    CDlgInfo& info = Child<CDlgInfo>(Frame());
    QPlainTextEdit& log = Child<QPlainTextEdit>(info);
    bool stopAtBanner = true;
    // The log changes on the program's own thread, so closing the window from here stops the run
    // at a fixed point and not after a measured time.
    QObject::connect(&log, &QPlainTextEdit::textChanged, &log, [&] {
        if (auto* window = VisibleWindow<CRunWindow>();
            window && stopAtBanner && !log.toPlainText().isEmpty())
            window->close();
    });
    const auto run = [&](CommandId id, const std::map<QString, int>& fields = {}) {
        // What the last run still had to show would otherwise pass for the banner.
        info.RefreshText();
        BeginRun(id, fields);
        return WaitUntil([this] { return !Doc().m_bBusy && m_prompter.IsUsedUp(); });
    };
    // Every run is started with the last candidate but one selected, hence count - 1. The picture
    // is passed in separately, because the opened file can be on display while that candidate
    // stays selected.
    const auto leftAsItWas = [&](CommandId id, const QImage& shown) {
        EXPECT_EQ(Count(), count) << id;
        EXPECT_TRUE(ShowsPosition(count - 1)) << id;
        EXPECT_EQ(Doc().m_pImage, shown) << id;
        EXPECT_TRUE(IsEnabled(ID_SAVE_CANDIDATE)) << id;
    };

    Trigger(ID_PREVIOUS_CANDIDATE);
    Trigger(ID_SHOW_ORIGINAL);
    ASSERT_TRUE(run(ID_RANGE_ATTACK, range));
    leftAsItWas(ID_RANGE_ATTACK, Decoded(m_jpeg.damaged));

    // From here on a candidate is on display instead of the opened file, so the runs must leave
    // another kind of picture untouched.
    Trigger(ID_SHOW_BEST);
    Trigger(ID_PREVIOUS_CANDIDATE);
    const QImage shown = Doc().m_pImage;
    for (const auto& [id, fields] : std::initializer_list<std::pair<CommandId, std::map<QString, int>>>{
             {ID_DATA_ERROR_REPAIR, {}},
             {ID_ESTIMATE_POSITION, {}},
             {ID_RANGE_ATTACK, range},
             {ID_DISPLAY_RESTORE, range},
             {ID_EXHAUSTIVE_ATTACK, {{"start", start}, {"size", 1}}},
             {ID_MULTIBYTE_ATTACK, {{"start", start}, {"size", 1}}}}) {
        ASSERT_TRUE(run(id, fields)) << id;
        leftAsItWas(id, shown);
    }

    // An estimate finds no candidate, and it ends while one is shown.
    stopAtBanner = false;
    m_prompter.ExpectMessage("このJPEG画像の");
    ASSERT_TRUE(run(ID_ESTIMATE_POSITION));
    leftAsItWas(ID_ESTIMATE_POSITION, shown);
    // Stepping forward and back shows that the list can still be walked after so many stopped
    // runs.
    Trigger(ID_NEXT_CANDIDATE);
    Trigger(ID_PREVIOUS_CANDIDATE);
    SaveShownCandidate();
}

TEST_F(RepairTest, ARunNeedsItsPointInsideThePicture)
{
    Open("damaged.jpg", m_jpeg.damaged);
    for (const auto& [id, message] :
         {std::pair{ID_DATA_ERROR_REPAIR, "破損点を設定して下さい"},
          {ID_ESTIMATE_POSITION, "破損点を設定して下さい"},
          {ID_RANGE_ATTACK, "最上部と最下部に破損点がある場合は利用できません"}}) {
        // The checks refuse before a dialog opens or a run begins, so Trigger is used here and not
        // BeginRun, which expects both.
        m_prompter.ExpectMessage(message);
        Trigger(id);
    }
    Trigger(ID_ACTUAL_SIZE);
    ClickPicture({1, 80});
    m_prompter.ExpectMessage("最左部と最右部に破損点がある場合は利用できません");
    Trigger(ID_EXHAUSTIVE_ATTACK);
    EXPECT_FALSE(Doc().m_bBusy);
}

TEST_F(RepairTest, NothingTouchesTheDataDuringARunAndTheStopButtonEndsIt)
{
    const Path damaged = OpenDamaged();
    // Some seven thousand positions keep the run busy while the checks below are made.
    BeginRun(ID_RANGE_ATTACK, {{"start", 1000}, {"end", 8000}});

    for (const CommandId id :
         {ID_SAVE_CANDIDATE, ID_DATA_ERROR_REPAIR, ID_OPTIMISE, ID_COPY, ID_BROKEN_JPEG_SEARCH})
        EXPECT_FALSE(IsEnabled(id)) << id;
    // Appending stays enabled during a run, unlike the commands above, and is refused with a
    // message.
    m_prompter.ExpectMessage("修復計算中です");
    Trigger(ID_APPEND_FILE);
    m_prompter.ExpectMessage("修復計算中です");
    DropFiles(ImagePane(), {Write("other.jpg", m_jpeg.sound)});
    ClickPicture({16, 16});
    EXPECT_EQ(Doc().m_engine1.m_damagePoint, m_jpeg.point);
    EXPECT_EQ(Doc().m_strFilePath, damaged);

    Click(*VisibleWindow<CDlgWait>(), "ここで終了");
    ASSERT_TRUE(WaitUntil([this] { return !Doc().m_bBusy; }));
    // The log never came to the last position, so the button ended the run early.
    EXPECT_FALSE(Shows(Child<CDlgInfo>(Frame()), "8000 ﾊﾞｲﾄを探索中"));
}

TEST_F(RepairTest, CandidatesThatCannotBeWrittenOrHaveVanishedAreReported)
{
    OpenDamaged();
    RepairAroundTheWrongByte();
    {
        // The full disk lasts only for this block; the run after it can write its candidates
        // again.
        const CFullDisk full(4096);
        m_prompter.ExpectMessage("に書き込めません。");
        RepairAroundTheWrongByte();
    }
    EXPECT_TRUE(Shows(Frame(), "位置 = 0/0"));
    EXPECT_FALSE(IsEnabled(ID_SAVE_CANDIDATE));
    // The earlier run's candidate, which was on screen, is not in the list.
    EXPECT_EQ(Doc().m_pImage, Decoded(m_jpeg.damaged));

    RepairAroundTheWrongByte();
    // Takes the folder away while the list still names its files. Both commands must report this
    // and not fall back on the opened file.
    std::filesystem::remove_all(Doc().m_strTempFolder);
    for (const CommandId id : {ID_PREVIOUS_CANDIDATE, ID_SAVE_CANDIDATE}) {
        m_prompter.ExpectMessage("修復候補の画像が削除されています");
        Trigger(id);
    }
    EXPECT_EQ(ContentsOf(PathOf("damaged.jpg")), m_jpeg.damaged);
}

TEST_F(RepairTest, ARepairWorksFromAProgramFolderThatCannotBeWritten)
{
    namespace fs = std::filesystem;
    m_app.reset();
    // Removes the folder only if it is empty and throws otherwise. It has to go before the
    // permissions are cut, or the program would still find it there.
    fs::remove(platform::ProgramFolder() / "temp");
    fs::permissions(platform::ProgramFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        const COrdinaryUser user;
        Start();
        OpenDamaged();
        RepairAroundTheWrongByte();
        EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
    }
    fs::permissions(platform::ProgramFolder(), fs::perms::owner_all);
}

TEST_F(RepairTest, TheCandidatesGoWithTheProgramUnlessTheyAreToStay)
{
    for (const bool deleteAtExit : {true, false}) {
        settings::kDeleteCandidatesAtExit.Write(deleteAtExit);
        OpenDamaged();
        RepairAroundTheWrongByte();
        // Ends the copy that made the candidates, and the setting is applied at that exit. The new
        // copy's work folder is then examined.
        Start();
        EXPECT_EQ(std::filesystem::is_empty(Doc().m_strTempFolder), deleteAtExit);
    }

    // A folder of one's own goes all the same when it holds no candidate.
    const std::unique_ptr<CArdelinApp> holder = std::move(m_app);
    for (const bool repairs : {false, true}) {
        Start();
        const Path own = Doc().m_strTempFolder;
        if (repairs) {
            OpenDamaged();
            RepairAroundTheWrongByte();
        }
        m_app.reset();
        EXPECT_EQ(std::filesystem::exists(own), repairs);
    }
}

TEST_F(RepairTest, TwoCopiesAtOnceNeitherReplaceNorDeleteTheOthersCandidates)
{
    namespace fs = std::filesystem;
    // Whether every candidate of a run is still the damaged file with one of the tried bytes changed.
    const auto holdsItsOwn = [](const std::vector<Path>& candidates, const DamagedJpeg& jpeg) {
        for (const Path& candidate : candidates) {
            Bytes bytes = ContentsOf(candidate);
            if (bytes.size() != jpeg.damaged.size())
                return false;
            // Puts the two tried bytes back to their damaged values. If the rest is equal too, the
            // candidate comes from this picture; one written by the other copy would differ
            // elsewhere.
            std::copy_n(jpeg.damaged.begin() + jpeg.position, 2, bytes.begin() + jpeg.position);
            if (bytes != jpeg.damaged)
                return false;
        }
        return true;
    };
    OpenDamaged();
    RepairAroundTheWrongByte();
    CArdelinDoc& first = Doc();
    EXPECT_EQ(first.m_strTempFolder, platform::WritableFolder() / "temp");
    // Moving the pointer leaves the program object where it is, so the reference taken above stays
    // valid, and Start finds nothing to end.
    std::unique_ptr<CArdelinApp> firstCopy = std::move(m_app);

    // Another picture damaged at the same byte: its run gives its candidates the same names.
    Start();
    const DamagedJpeg other(1);
    OpenDamaged(other, "other.jpg");
    RepairAroundTheWrongByte();
    const Path secondFolder = Doc().m_strTempFolder;
    EXPECT_EQ(secondFolder.parent_path(), first.m_strTempFolder);
    EXPECT_EQ(first.m_engine1.m_candidates[0].filename(), Doc().m_engine1.m_candidates[0].filename());
    EXPECT_TRUE(holdsItsOwn(Doc().m_engine1.m_candidates, other));
    m_app.reset();
    EXPECT_FALSE(fs::exists(secondFolder));

    EXPECT_TRUE(holdsItsOwn(first.m_engine1.m_candidates, m_jpeg));
    m_app = std::move(firstCopy);
    Trigger(ID_PREVIOUS_CANDIDATE);
    Trigger(ID_NEXT_CANDIDATE);
    EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
}

TEST_F(RepairTest, AtItsExitTheHolderOfTheWorkFolderSweepsWhatEndedCopiesLeftAndNothingElse)
{
    namespace fs = std::filesystem;
    std::unique_ptr<CArdelinApp> holder = std::move(m_app);
    // With deletion switched off, the next copy leaves its folder and candidates behind when it
    // ends.
    settings::kDeleteCandidatesAtExit.Write(false);
    Start();
    OpenDamaged();
    RepairAroundTheWrongByte();
    const Path left = Doc().m_strTempFolder;
    // Its folder stays as a crashed copy's would, and the next copy makes one of its own.
    Start();
    EXPECT_TRUE(fs::exists(left));
    OpenDamaged();
    RepairAroundTheWrongByte();
    const Path running = Doc().m_strTempFolder;
    EXPECT_NE(running, left);
    // The user's own folders, also those named as a copy would name its own.
    const Path temp = left.parent_path();
    const Path mine[] = {Write(temp / "mine" / "photo.jpg", m_jpeg.sound),
                         Write(temp / "work_photos" / "photo.jpg", m_jpeg.sound)};

    // Changed before the holder ends, since its exit does the sweeping.
    settings::kDeleteCandidatesAtExit.Write(true);
    holder.reset();
    EXPECT_FALSE(fs::exists(left));
    for (const Path& photo : mine)
        EXPECT_EQ(ContentsOf(photo), m_jpeg.sound);
    // The copy still running needs its candidate file for this, so the sweep has passed over its
    // folder. The folder goes with its own exit below.
    EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
    m_app.reset();
    EXPECT_FALSE(fs::exists(running));
}

TEST_F(RepairTest, ACopyWhoseWorkFolderWasRemovedDoesNotShareTheOneThatAnotherMadeAgain)
{
    OpenDamaged();
    std::filesystem::remove_all(Doc().m_strTempFolder);
    std::unique_ptr<CArdelinApp> firstCopy = std::move(m_app);
    Start();
    // The second copy finds no work folder, makes it again and holds it from now on.
    const Path taken = Doc().m_strTempFolder;
    std::swap(firstCopy, m_app);
    // The first copy still remembers that path. Before it writes it must notice that the folder is
    // no longer its own and take another.
    RepairAroundTheWrongByte();
    EXPECT_NE(Doc().m_strTempFolder, taken);
    EXPECT_EQ(Doc().CandidatePath(0).value_or("").parent_path(), Doc().m_strTempFolder);
}

TEST_F(RepairTest, TheSweepOfLeftFoldersIsNeverLedOutOfTheWorkFolderByALink)
{
    namespace fs = std::filesystem;
    const Path temp = Doc().m_strTempFolder;
    // Left folders as copies that were killed leave them, each with a link beside it to a folder outside,
    // whose names another exchanges again and again while the holder of temp ends.
    constexpr int kFolders = 100;
    std::vector<std::pair<Path, Path>> pairs;
    for (int i = 0; i < kFolders; ++i) {
        // Pads the number to six digits, so 7 gives "work_000007".
        const Path left = temp / QString("work_%1").arg(i, 6, 10, QChar('0')).toStdString();
        Write(left / "_Ardelin1_0.jpg", m_jpeg.sound);
        Write(left / CArdelinDoc::kOwnFolderMark, {});
        const Path outside = Write(PathOf("outside") / std::to_string(i) / "photo.jpg", m_jpeg.sound);
        fs::create_directory_symlink(outside.parent_path(), temp / ("link" + std::to_string(i)));
        pairs.emplace_back(left, temp / ("link" + std::to_string(i)));
    }
    std::atomic<bool> done = false;
    std::thread exchanger([&] {
        while (!done) {
            // The exchange is atomic: both names exist at every moment, but a name that was a
            // folder when the sweep looked at it may be a link when the sweep deletes it. Once a
            // folder is gone its exchange fails, which does no harm here.
            for (const auto& [left, link] : pairs)
                ::renameat2(AT_FDCWD, left.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
        }
    });
    m_app.reset();
    // The thread uses the list of pairs and the flag, so it is stopped and joined before the
    // results are read.
    done = true;
    exchanger.join();
    for (int i = 0; i < kFolders; ++i)
        EXPECT_TRUE(fs::exists(PathOf("outside") / std::to_string(i) / "photo.jpg")) << i;
}

TEST_F(RepairTest, ACopyNeverShowsOrSavesACandidateOfAFolderThatItNoLongerHolds)
{
    OpenDamaged();
    RepairAroundTheWrongByte();
    const QImage shown = Doc().m_pImage;
    std::filesystem::remove_all(Doc().m_strTempFolder);
    std::unique_ptr<CArdelinApp> firstCopy = std::move(m_app);

    // Another copy makes temp anew and fills it with candidates of the same names.
    Start();
    const DamagedJpeg other(1);
    OpenDamaged(other, "other.jpg");
    RepairAroundTheWrongByte();
    // The path that the first copy remembers exists again, with another copy's picture behind it.
    // Finding the file is therefore not enough to show or save it.
    ASSERT_TRUE(std::filesystem::exists(firstCopy->Document().CandidatePath(0).value_or("")));

    std::swap(firstCopy, m_app);
    for (const CommandId id : {ID_PREVIOUS_CANDIDATE, ID_SAVE_CANDIDATE}) {
        m_prompter.ExpectMessage(CArdelinDoc::kCandidateGoneMessage);
        Trigger(id);
    }
    EXPECT_EQ(Doc().m_pImage, shown);
}

TEST_F(RepairTest, WhereLocksAreRefusedEveryCopyWorksInTempAndLeavesNoFolderOfItsOwn)
{
    namespace fs = std::filesystem;
    const Path temp = Doc().m_strTempFolder;
    m_app.reset();
    {
        const CRefusedLocks refused;
        for (int copy = 0; copy < 2; ++copy) {
            // Keeps the copy of the round before alive, so that in the second round two copies use
            // the same folder at once.
            std::unique_ptr<CArdelinApp> earlier = std::move(m_app);
            Start();
            OpenDamaged();
            RepairAroundTheWrongByte();
            EXPECT_EQ(Doc().m_strTempFolder, temp);
            EXPECT_EQ(ContentsOf(SaveShownCandidate()), m_jpeg.sound);
        }
        m_app.reset();
    }
    EXPECT_EQ(platform::ListFolder(temp).size(), 0U);

    // Where a folder of its own cannot be made, the candidates say why.
    Start();
    std::unique_ptr<CArdelinApp> holder = std::move(m_app);
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const COrdinaryUser user;
        Start();
        OpenDamaged();
        // The start itself succeeds without a folder. The reason is given only when the run has a
        // candidate to write.
        m_prompter.ExpectMessage("に書き込めません。ｱｸｾｽが拒否されました");
        RepairAroundTheWrongByte();
    }
    fs::permissions(temp, fs::perms::owner_all);
}

class InterruptionTest : public CAppRig, public testing::WithParamInterface<CommandId> {};

TEST_P(InterruptionTest, ARunIsStoppedOrTheProgramClosedAtAnyMoment)
{
    const CommandId run = GetParam();
    const bool isAttack = run == ID_EXHAUSTIVE_ATTACK || run == ID_MULTIBYTE_ATTACK;
    std::map<QString, int> fields = {{"start", m_jpeg.position}};
    // The dialogs differ: an attack takes a size, the others an end, and the data error repair
    // only a start.
    if (run != ID_DATA_ERROR_REPAIR)
        fields.insert(isAttack ? std::pair{"size", 500} : std::pair{"end", 8000});
    settings::kHideTips.Write(true);
    // Whether a run still gets to show a message depends on the moment it is stopped, so none can
    // be expected by name.
    m_prompter.DeclineTheRest();

    // ARDELIN_ROUNDS=200 makes this a soak test; --gtest_shuffle gives each repetition other moments.
    const int rounds = std::max(qEnvironmentVariableIntValue("ARDELIN_ROUNDS"), 20);
    // Without shuffling the seed of the test program is 0, so the waits repeat from one test run
    // to the next, while each command has its own series.
    std::minstd_rand random(run + testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < rounds; ++round) {
        OpenDamaged();
        BeginRun(run, fields);
        QTest::qWait(static_cast<int>(random() % 20));
        // Even rounds destroy the whole program in the middle of the run; odd ones close the run's
        // window and wait for the end.
        if (round % 2 == 0) {
            Start();
        } else {
            // The run may have ended within the wait, and then there is no window left to close.
            if (auto* window = VisibleWindow<CRunWindow>())
                window->close();
            ASSERT_TRUE(WaitUntil([this] { return !Doc().m_bBusy; }));
        }
        QApplication::processEvents();
        EXPECT_EQ(VisibleWindow<CRunWindow>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, InterruptionTest,
                         testing::Values(ID_DATA_ERROR_REPAIR, ID_ESTIMATE_POSITION, ID_RANGE_ATTACK,
                                         ID_DISPLAY_RESTORE, ID_MULTIBYTE_ATTACK, ID_EXHAUSTIVE_ATTACK));
