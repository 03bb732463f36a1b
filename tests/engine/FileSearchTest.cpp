#include "engine/FileSearch.h"

#include "platform/Folders.h"
#include "platform/Text.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"
#include "support/SearchSamples.h"

#include <QRegularExpression>

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBrokenJpegLog[] = "破損JPEGﾌｧｲﾙ検索.log";
constexpr char kJoinLog[] = "汎用 - 続きとなるﾃﾞｰﾀの検索.log";
constexpr char kNoFiles[] = "指定ﾌｫﾙﾀﾞに指定条件ﾌｧｲﾙが見つかりません";

/// Records each report as a line of text.
class FileSearchTest : public CSandboxTest, public ISearchListener {
protected:
    using Procedure = void (CFileSearch::*)(ISearchListener&);

    FileSearchTest() { m_search.m_folder = PathOf(); }

    const QStringList& Search(Procedure procedure)
    {
        m_reports.clear();
        m_search.DeleteResults();
        m_search.BeginSearch();
        (m_search.*procedure)(*this);
        return m_reports;
    }

    const QStringList& Join(ByteSpan head)
    {
        EXPECT_TRUE(m_search.SetHead(head, PathOf("head")));
        return Search(&CFileSearch::ContinuationThread);
    }

    /// A file that takes no room on the disk.
    void WriteZeros(const Path& name, std::uintmax_t size) const { fs::resize_file(Write(name, {}), size); }

    /// Without the time stamps and the test's folder.
    QStringList Log(const char* name) const
    {
        static const QRegularExpression stamp(R"( \d{4} \d\d \d\d \d\d：\d\d：\d\d$)");
        return LinesOf(platform::ProgramFolder() / name)
            .replaceInStrings(stamp, "")
            .replaceInStrings(platform::PathText(PathOf()), "");
    }

    CFileSearch m_search;
    QStringList m_reports;
    std::function<void()> m_afterReport = [] {};

private:
    void Record(const QString& report)
    {
        m_reports.append(report);
        m_afterReport();
    }
    void OnSearchAdd(const CFileJpeg& record) override
    {
        Record(record.StatusWord() + ' ' + platform::PathText(record.path.lexically_relative(PathOf())));
    }
    void OnSearchProgress(int percent, const Path&) override { Record(QString::number(percent)); }
    void OnSearchDone() override { Record("done"); }
    void OnSearchMessage(const QString& text) override { Record(text); }
    void OnFragmentStatus(FragmentStatus status, const QString& orderName, int value) override
    {
        if (status == FragmentStatus::PartCount)
            Record("parts " + QString::number(value));
        else if (status == FragmentStatus::NewBest)
            Record("best " + orderName);
        else
            Record(status == FragmentStatus::Ended ? "done" : "order " + orderName);
    }
};

TEST_F(FileSearchTest, GivesEveryFileItsVerdictAndLogsIt)
{
    const Bytes sound = SoundJpeg();
    Write("a.jpg", sound);
    Write("b/damaged.jpg", DiscolouredJpeg());
    Write("c.jpg", Thirds(sound)[0]);
    Write("d.jpg", BytesOf("text"));
    WriteZeros("e.mov", std::uintmax_t{1} << 31);
    fs::permissions(Write("f.jpg", sound), fs::perms::none);
    const COrdinaryUser user;

    EXPECT_THAT(Search(&CFileSearch::BrokenJpegThread),
                ElementsAre("○ a.jpg", "16", "破損 b/damaged.jpg", "33", "× c.jpg", "50", "偽装 d.jpg", "66",
                            "× e.mov", "83", "× f.jpg", "100", "done"));
    const std::vector<CFileJpeg>& records = m_search.Results();
    EXPECT_EQ(records[0].size, std::ssize(sound));
    EXPECT_TRUE(records[0].modified.isValid());
    EXPECT_EQ(records[1].damageRatio, 1000);
    EXPECT_EQ(records[4].size, std::int64_t{1} << 31);
    EXPECT_EQ(records[5].size, 0);
    EXPECT_THAT(Log(kBrokenJpegLog),
                ElementsAre("破損JPEGﾌｧｲﾙ検索 開始", "検査開始 a.jpg", "検査開始 b/damaged.jpg",
                            "検査開始 c.jpg", "検査開始 d.jpg", "検査開始 e.mov", "検査開始 f.jpg",
                            "破損JPEGﾌｧｲﾙ検索 終了"));
}

TEST_F(FileSearchTest, AFileWhoseRowsWereFilledForWantOfDataIsDamaged)
{
    const Bytes sound = SoundJpeg();
    const Bytes progressive = Encoded(MakePicture(322, 480), {.progressive = true});
    const Bytes end = FromHex("FFD9");
    const std::size_t scanHeaderAt = FindMarker(sound, 0xDA);
    const ByteSpan scanHeader = ByteSpan(sound).subspan(scanHeaderAt, ScanStart(sound) - scanHeaderAt);
    Bytes hugeFrame = MakeJpeg(16, 16, {.progressive = true});
    std::ranges::copy(FromHex("07D0 0E21"), hugeFrame.begin() + FindMarker(hugeFrame, 0xC2) + 5);
    Write("a.jpg", Joined({ByteSpan(sound).first(ScanStart(sound) + 10), end}));
    Write("b.jpg", Joined({ByteSpan(progressive).first(progressive.size() * 3 / 4), end}));
    Write("c.jpg", hugeFrame);
    const std::size_t inLastRow = sound.size() - 62;
    Write("d.jpg",
          Joined({ByteSpan(sound).first(inLastRow), scanHeader, ByteSpan(sound).subspan(inLastRow)}));
    Write("e.jpg", progressive);

    EXPECT_THAT(Search(&CFileSearch::BrokenJpegThread),
                ElementsAre("破損 a.jpg", "20", "破損 b.jpg", "40", "破損 c.jpg", "60", "破損 d.jpg", "80",
                            "○ e.jpg", "100", "done"));
}

TEST_F(FileSearchTest, WalksByExtensionPastLinksAndOddNames)
{
    for (const char* name : {"A.JPG", "sub/b.jpg", "c.txt", "\xFF.jpg"})
        Write(name, {});
    fs::create_directory_symlink(PathOf(), PathOf("loop"));
    const auto found = [this](const ExtensionFilter& filter) {
        m_search.m_filter = filter;
        Search(&CFileSearch::BrokenJpegThread);
        std::vector<Path> names;
        for (const CFileJpeg& record : m_search.Results())
            names.push_back(record.path.filename());
        return names;
    };
    EXPECT_THAT(found({ExtensionMode::All, "jpg", "jpg"}),
                ElementsAre("A.JPG", "c.txt", "b.jpg", "\xFF.jpg"));
    EXPECT_THAT(found({ExtensionMode::Only, "jpg", "txt"}), ElementsAre("A.JPG", "b.jpg", "\xFF.jpg"));
    EXPECT_THAT(found({ExtensionMode::AllBut, "txt", "jpg"}), ElementsAre("c.txt"));
    EXPECT_THAT(found({ExtensionMode::Only, "png", ""}), IsEmpty());
    EXPECT_THAT(m_reports, ElementsAre(kNoFiles, "done"));
}

TEST_F(FileSearchTest, CountsTheEnabledPatternsAndDecodesOnRequest)
{
    Write("a", FromHex("FFD8FFD8 FFFFD9 FF00 4578696600004949 AAAAAAAA FF"));
    Write("b", Bytes(3'000'000, 0xAA));
    Write("c", SoundJpeg());
    for (CSearchPattern& pattern : m_search.m_patterns)
        pattern.enabled = true;
    m_search.m_patterns[kStuffedByte].enabled = false;
    m_search.m_patterns[kUserPattern].bytes = FromHex("AAAAAA");

    EXPECT_EQ(Search(&CFileSearch::PossibleImageThread).filter("未検査").size(), 3);
    EXPECT_THAT(m_search.Results()[0].hits, ElementsAre(2, 1, 0, 1, 2));
    EXPECT_EQ(m_search.Results()[1].hits[kUserPattern], 2'999'998);
    EXPECT_EQ(Log("画像の可能性のあるﾃﾞｰﾀの検索.log").last(), "画像の可能性のあるﾃﾞｰﾀの検索 終了");

    m_search.m_decodeCheck = true;
    EXPECT_THAT(Search(&CFileSearch::PossibleImageThread).filter(" "), ElementsAre("× a", "偽装 b", "○ c"));
}

TEST_F(FileSearchTest, InspectsFilesUpToTheSizeLimit)
{
    WriteZeros("a", CFileSearch::kMaxInspectedSize);
    WriteZeros("b", CFileSearch::kMaxInspectedSize + 1);
    EXPECT_THAT(Search(&CFileSearch::PossibleImageThread).filter(" "), ElementsAre("未検査 a", "巨大ﾃﾞｰﾀ b"));
}

TEST_F(FileSearchTest, EndsOnceAfterAStopOrWhenMemoryRunsOut)
{
    Write("a", FromHex("FF00"));
    Write("b", FromHex("FF00"));
    for (const Procedure procedure : {&CFileSearch::BrokenJpegThread, &CFileSearch::PossibleImageThread,
                                      &CFileSearch::ContinuationThread}) {
        m_afterReport = [this] { m_search.RequestStop(); };
        EXPECT_THAT(Search(procedure),
                    testing::AnyOf(ElementsAre(testing::_, "50", "done"), ElementsAre("parts 1", "done")));

        // The flag is still up, like that of a stop which comes before the worker has begun.
        m_reports.clear();
        (m_search.*procedure)(*this);
        EXPECT_THAT(m_reports, ElementsAre("done"));

        m_afterReport = [this] {
            if (m_reports.size() == 1)
                throw std::bad_alloc();
        };
        EXPECT_THAT(Search(procedure),
                    ElementsAre(testing::_, "ﾒﾓﾘが足りないため、検索を中止しました。", "done"));
    }
    EXPECT_THAT(Log(kBrokenJpegLog).filter("終了"), IsEmpty());
    EXPECT_THAT(Log(kJoinLog).filter("終了"), IsEmpty());
}

TEST_F(FileSearchTest, JoinsThreePiecesAmongThoseOfAnotherPicture)
{
    const Bytes whole = SoundJpeg();
    const auto pieces = Thirds(whole);
    const auto others = Thirds(SoundJpeg(1));
    Write("a", pieces[2]);
    Write("b", others[1]);
    Write("c", pieces[1]);
    Write("d", others[2]);
    m_search.m_joinOptions.saveEveryCandidate = true;

    // Longer orders that begin alike give the same picture, and must not replace it.
    EXPECT_EQ(Join(pieces[0]).filter("best").last(), "best _2_0");
    EXPECT_EQ(m_search.Best().value_or(JoinCandidate()).bytes, whole);
    EXPECT_EQ(ContentsOf(platform::ProgramFolder() / "10_org_2_0.jpg"), whole);

    {
        const CFullDisk full;
        Join(pieces[0]);
    }
    EXPECT_EQ(m_reports.filter("保存できません").size(), 1);
    EXPECT_TRUE(m_search.Best());

    m_search.m_joinOptions.skipWithoutMarkers = true;
    Join(BytesOf("no picture"));
    EXPECT_FALSE(m_search.Best());
}

TEST_F(FileSearchTest, TriesEveryOrderOfTheFilesThatCanBeFragments)
{
    Write("a", FromHex("FFD8"));
    Write("b", BytesOf("no marker"));
    Write("c", FromHex("FF00"));
    WriteZeros("d", CFileSearch::kMaxJoinedSize);
    fs::create_hard_link(Write("head", {}), PathOf("same as head"));
    m_search.m_joinOptions = {.skipWithoutMarkers = true, .detailedLog = true};

    EXPECT_THAT(Join(FromHex("FFD8")), ElementsAre("parts 1", "parts 2", "order _0_1", "done"));
    EXPECT_THAT(Log(kJoinLog),
                ElementsAre("汎用 - 続きとなるﾃﾞｰﾀの検索 開始", "登録開始 a[0]", "登録開始 b[1]",
                            "登録開始 c[1]", "登録開始 d[2]", "検査開始 _0", "検査開始 _1", "検査開始 _0_1",
                            "検査開始 _1_0", "汎用 - 続きとなるﾃﾞｰﾀの検索 終了"));

    m_search.m_joinOptions.skipWithoutMarkers = false;
    EXPECT_EQ(Join(FromHex("FFD8")).filter("parts").last(), "parts 3");
}

TEST_F(FileSearchTest, RefusesTooManyFragments)
{
    m_afterReport = [this] { m_search.RequestStop(); };
    for (std::size_t i = 0; i < CFileSearch::kMaxFragments; ++i)
        Write(std::to_string(i), {});
    EXPECT_THAT(Join({}), Contains("parts 1"));
    Write("one more", {});
    EXPECT_THAT(Join({}), ElementsAre("探索数の上限を超えています。", "done"));
}

} // namespace
