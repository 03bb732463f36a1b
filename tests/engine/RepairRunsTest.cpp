#include "RepairRig.h"
#include "platform/Folders.h"
#include "platform/JpegCodec.h"

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

using RepairRunTest = CRepairRig;
using TwoThreadAttackTest = CRepairRig;

namespace {
constexpr RepairRunKind kAllRuns[] = {RUN_DATA_ERROR_REPAIR,    RUN_RANGE_ATTACK,
                                      RUN_DISPLAY_RESTORE,      RUN_ESTIMATE_POSITION,
                                      RUN_MULTIBYTE_ESTIMATION, RUN_CONTINUOUS_EXHAUSTIVE};
}

TEST_F(RepairRunTest, DataErrorRepairFindsTheWrongByteFromEitherSide)
{
    for (const auto& [distance, jump] :
         {std::pair{-1500, RepairStatus::ForwardJump}, {300, RepairStatus::BackwardJump}}) {
        Run(RUN_DATA_ERROR_REPAIR, {.startByte = m_jpeg.position + distance});

        EXPECT_TRUE(BestIsSound());
        EXPECT_EQ(m_engine.m_resultPosition, m_jpeg.position);
        EXPECT_EQ(m_engine.m_candidates, m_shown);
        EXPECT_EQ(m_shown.back().filename(), "_Ardelin" + std::to_string(m_jpeg.position) + '_' +
                                                 std::to_string(m_jpeg.sound[m_jpeg.position]) + ".jpg");
        EXPECT_GT(Count(jump), 0);
        EXPECT_EQ(Count(RepairStatus::FirstHit), 1);
        EXPECT_EQ(Count(RepairStatus::Finished), 1);
    }
}

TEST_F(RepairRunTest, WholeDecodesGiveTheSameReports)
{
    const RunParameters parameters = {.startByte = m_jpeg.position - 20};
    Run(RUN_DATA_ERROR_REPAIR, parameters);
    const auto resumed = m_reports;
    m_engine.m_effort = CCandidateDecoder::Effort::AlwaysWhole;
    Run(RUN_DATA_ERROR_REPAIR, parameters);
    EXPECT_EQ(m_reports, resumed);
}

TEST_F(RepairRunTest, TheEstimateLandsNearTheWrongByteOrAdmitsThatItHasNone)
{
    m_engine.m_candidates = {PathOf("earlier.jpg")};
    Run(RUN_ESTIMATE_POSITION, {});
    EXPECT_NEAR(m_engine.m_resultPosition, m_jpeg.position, m_jpeg.sound.size() / 20.0);
    EXPECT_EQ(Count(RepairStatus::EstimateReady), 1);
    EXPECT_THAT(m_engine.m_candidates, IsEmpty());

    Load(MakeJpeg(16, 16), {8, 8});
    Run(RUN_ESTIMATE_POSITION, {});
    EXPECT_EQ(m_engine.m_resultPosition, CRepairEngine::kNoPosition);
}

TEST_F(RepairRunTest, RangeAttackKeepsTheBestOrEverything)
{
    Run(RUN_RANGE_ATTACK, {.rangeStart = m_jpeg.position - 1, .rangeEnd = m_jpeg.position + 1});
    EXPECT_TRUE(BestIsSound());
    EXPECT_EQ(m_engine.m_candidates, m_shown);
    EXPECT_EQ(m_percents[0].size(), 3U * 100);

    Run(RUN_RANGE_ATTACK, {.rangeStart = m_jpeg.position, .rangeEnd = m_jpeg.position, .saveEvery = true});
    EXPECT_EQ(m_engine.m_candidates.size(), 256U);
    EXPECT_EQ(ContentsOf(m_engine.m_candidates.at(m_engine.m_bestCandidate)), m_jpeg.sound);
}

TEST_F(RepairRunTest, DisplayRestorationMakesAFileDecodeAndLogsItsWay)
{
    Bytes undecodable = m_jpeg.sound;
    undecodable[1] = 0;
    Load(undecodable, {});
    m_engine.m_openedPath = "/写真.jpg";
    Run(RUN_DISPLAY_RESTORE, {.rangeStart = 0, .rangeEnd = 2});

    EXPECT_THAT(m_shown, ElementsAre(PathOf("_Ardelin1_216.jpg")));
    const QStringList log = LinesOf(platform::ProgramFolder() / "範囲指定表示復元.log");
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[3], "/写真.jpg_2");
    EXPECT_TRUE(log[4].startsWith("範囲指定-表示復元総ｱﾀｯｸｱﾙｺﾞﾘｽﾞﾑ 終了 2"));
}

TEST_F(RepairRunTest, ACandidateThatCannotBeWrittenIsReportedAndNotListed)
{
    m_engine.m_candidateFolder = PathOf("missing");
    Run(RUN_RANGE_ATTACK, {.rangeStart = m_jpeg.position, .rangeEnd = m_jpeg.position});

    EXPECT_THAT(m_engine.m_candidates, IsEmpty());
    EXPECT_THAT(m_bestData, IsEmpty());
    EXPECT_EQ(Count(RepairStatus::NewBest), 0);
    EXPECT_GT(Count(RepairStatus::Failure), 0);
    EXPECT_EQ(Count(RepairStatus::Finished), 1);
}

TEST_F(RepairRunTest, ARunThatCannotMeasureTheOpenedBytesFailsAndKeepsTheCandidates)
{
    const std::vector<Path> earlier = {PathOf("earlier.jpg")};
    Bytes undecodable = m_jpeg.sound;
    undecodable[1] = 0;
    for (const auto& [data, point] : {std::pair{undecodable, m_jpeg.point}, {m_jpeg.damaged, QPoint(8, 0)}}) {
        Load(data, point);
        for (const RepairRunKind kind : kAllRuns) {
            if (kind == RUN_DISPLAY_RESTORE)
                continue;
            for (CRepairEngine* engine : {&m_engine, &m_second})
                engine->m_candidates = earlier;
            Run(kind, {.startByte = 2000, .rangeStart = 2000, .rangeEnd = 2000, .byteCount = 1});
            EXPECT_TRUE(m_engine.m_unprepared) << kind;
            EXPECT_EQ(m_engine.m_candidates, earlier) << kind;
            EXPECT_EQ(m_second.m_candidates, earlier) << kind;
            EXPECT_EQ(Count(RepairStatus::Failure), IsTwoThreadRun(kind) ? 2 : 1) << kind;
            EXPECT_EQ(Count(RepairStatus::Stopped) + m_endedWorkers / 2, 1) << kind;
        }
    }
    Load(m_jpeg.damaged, m_jpeg.point);
    Run(RUN_DISPLAY_RESTORE, {.rangeStart = 2000, .rangeEnd = 2000});
    EXPECT_FALSE(m_engine.m_unprepared);
}

TEST_F(RepairRunTest, AStopEndsEveryRunWithOneEndReport)
{
    const std::vector<Path> earlier = {PathOf("earlier.jpg")};
    // At once, while the opened bytes are still decoded, and after the banner.
    for (bool* stop : {&m_stopAtStart, &m_stopAtBanner}) {
        *stop = true;
        for (const RepairRunKind kind : kAllRuns) {
            m_engine.m_candidates = earlier;
            Run(kind, {.startByte = 2000,
                       .rangeStart = 2000,
                       .rangeEnd = 9000,
                       .byteCount = 50,
                       .valueStep = 2,
                       .searchSpace = 20});
            EXPECT_EQ(m_endedWorkers, IsTwoThreadRun(kind) ? 2 : 0) << kind;
            EXPECT_EQ(Count(RepairStatus::Stopped), IsTwoThreadRun(kind) ? 0 : 1) << kind;
            EXPECT_EQ(Count(RepairStatus::Finished) + Count(RepairStatus::EstimateReady), 0) << kind;
            EXPECT_EQ(Count(RepairStatus::Failure), 0) << kind;
            EXPECT_THAT(m_shown, IsEmpty()) << kind;
            if (m_stopAtStart && kind != RUN_DISPLAY_RESTORE) {
                EXPECT_EQ(m_engine.m_candidates, earlier) << kind;
            }
        }
        *stop = false;
    }
}

TEST_F(RepairRunTest, ACandidateWhoseDecodeAStopCutShortIsNeitherKeptNorOffered)
{
    ASSERT_TRUE(m_engine.PrepareRun());
    m_engine.Change(m_jpeg.position, m_jpeg.sound[m_jpeg.position]);
    m_sharedBestScore = CRepairEngine::kNoScore;
    ASSERT_TRUE(m_engine.LoadCandidate());
    {
        const std::atomic<bool> stop = true;
        const platform::CDecodeStopScope stopDecodes(stop);
        m_engine.m_score = m_engine.BoundaryDamageScore(1);
        m_engine.KeepBest("cut");
        m_engine.OfferSharedBest("cut");
    }
    EXPECT_THAT(m_engine.m_candidates, IsEmpty());
    EXPECT_EQ(m_sharedBestScore, CRepairEngine::kNoScore);

    ASSERT_TRUE(m_engine.LoadCandidate());
    m_engine.m_score = m_engine.BoundaryDamageScore(1);
    m_engine.KeepBest("whole");
    EXPECT_EQ(m_engine.m_candidates.size(), 1U);
    EXPECT_TRUE(BestIsSound());
}

TEST_F(RepairRunTest, NoRunLeavesItsDataOrItsPicture)
{
    const Bytes small = MakeJpeg(24, 24);
    const int size = static_cast<int>(small.size());
    const RunParameters parameterSets[] = {
        {.startByte = -1, .rangeStart = INT_MIN, .rangeEnd = 0, .scoreStep = 0, .byteCount = 1},
        {.startByte = size,
         .rangeStart = size - 1,
         .rangeEnd = INT_MAX,
         .byteCount = INT_MAX,
         .searchSpace = 9},
        {.startByte = size - 1,
         .rangeStart = size - 1,
         .rangeEnd = size,
         .scoreStep = INT_MAX,
         .byteCount = 1,
         .valueStep = INT_MAX,
         .searchSpace = 2 * size,
         .useReference = true},
    };
    const std::pair<Bytes, QPoint> subjects[] = {
        {small, {136, 352}}, {small, {8, 0}}, {small, {23, 22}}, {small, {0, 2}}, {Bytes(size), {8, 8}}};
    for (const auto& [data, point] : subjects) {
        Load(data, point);
        m_engine.m_boundaryPoints = {QPoint(24, 8), QPoint(8, 23), QPoint(-8, 8), QPoint(23, 22)};
        for (const RunParameters& parameters : parameterSets) {
            for (const RepairRunKind kind : kAllRuns) {
                Run(kind, parameters);
                EXPECT_EQ(Count(RepairStatus::Finished) + Count(RepairStatus::EstimateReady) +
                              Count(RepairStatus::Stopped) + m_endedWorkers / 2,
                          1);
            }
        }
    }
}

TEST_F(TwoThreadAttackTest, ExhaustiveAttackFindsAValueOfEitherWorker)
{
    // In steps of 2, only one worker meets the right value; the other must not displace its find.
    Run(RUN_CONTINUOUS_EXHAUSTIVE, {.rangeStart = m_jpeg.position, .byteCount = 1, .valueStep = 2});
    EXPECT_TRUE(BestIsSound());
    EXPECT_EQ(m_shown.size(), m_engine.m_candidates.size() + m_second.m_candidates.size());
    EXPECT_EQ(m_endedWorkers, 2);
}

TEST_F(TwoThreadAttackTest, ExhaustiveAttackCountsTheLastByteFastest)
{
    Run(RUN_CONTINUOUS_EXHAUSTIVE, {.rangeStart = m_jpeg.position, .byteCount = 2, .valueStep = 128});
    ASSERT_FALSE(m_shown.empty());
    for (const Path& candidate : m_shown) {
        const QStringList name = QString(candidate.stem().c_str()).remove("_Ardelin").split('_');
        const auto valueOf = [&name](int digit) { return name[0] == "0" ? 128 * digit : 255 - 128 * digit; };
        EXPECT_EQ(ContentsOf(candidate)[m_jpeg.position], valueOf(name[2].toInt() / 2));
        EXPECT_EQ(ContentsOf(candidate)[m_jpeg.position + 1], valueOf(name[2].toInt() % 2));
    }
    EXPECT_EQ(ExhaustiveTrialCount(128, 2), 4);
    EXPECT_THAT(m_percents, Each(ElementsAre(50, 100)));

    // Three values, 0, 100 and 200 (or 255, 155 and 55): the last one is reported too.
    Run(RUN_CONTINUOUS_EXHAUSTIVE, {.rangeStart = m_jpeg.position, .byteCount = 1, .valueStep = 100});
    EXPECT_THAT(m_percents, Each(ElementsAre(66, 100)));
}

TEST_F(TwoThreadAttackTest, MillionsOfBytesDoNotOverflowTheStack)
{
    Load(Joined({m_jpeg.damaged, Bytes(3'000'000)}), m_jpeg.point);
    std::jthread stopper([this] {
        while (std::filesystem::is_empty(PathOf()))
            std::this_thread::yield();
        m_engine.m_stop = m_second.m_stop = true;
    });
    Run(RUN_CONTINUOUS_EXHAUSTIVE, {.rangeStart = 20'000, .byteCount = 2'900'000, .valueStep = 2});
    EXPECT_EQ(m_endedWorkers, 2);
}

TEST_F(TwoThreadAttackTest, EstimationFillsAGapFromTheReferenceOrFromAroundIt)
{
    constexpr int kGap = 24;
    Bytes overwritten = m_jpeg.sound;
    std::fill_n(overwritten.begin() + m_jpeg.position, kGap, 0);
    Load(overwritten, m_jpeg.point);
    m_engine.m_boundaryPoints = m_second.m_boundaryPoints = {QPoint(200, m_jpeg.point.y())};
    m_engine.m_referenceFile = m_second.m_referenceFile = std::make_shared<const Bytes>(m_jpeg.sound);
    RunParameters parameters = {.rangeStart = m_jpeg.position, .byteCount = kGap, .searchSpace = 3};

    Run(RUN_MULTIBYTE_ESTIMATION, parameters);
    ASSERT_FALSE(m_shown.empty());
    for (const Path& candidate : m_shown) {
        const QStringList name = QString(candidate.stem().c_str()).remove("_Ardelin").split('_');
        const int from = m_jpeg.position + (name[0] == "0" ? -4 * kGap : kGap) + name[2].toInt();
        EXPECT_TRUE(std::equal(&overwritten[from], &overwritten[from + kGap],
                               &ContentsOf(candidate)[m_jpeg.position]));
    }

    parameters.useReference = true;
    Run(RUN_MULTIBYTE_ESTIMATION, parameters);
    EXPECT_EQ(m_bestData, m_jpeg.sound);
}
