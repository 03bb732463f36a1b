#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"

#include <algorithm>

namespace {

/// Changes that show too far before the damage point, before the search jumps forward.
constexpr int kMissesAllowed = 32;
/// Changes that show beyond kFarOffset, before the search jumps back.
constexpr std::size_t kFarOffsetsAllowed = 32;
constexpr int kFarOffset = -32;
/// Changes of one position that show only after the damage, before the run ends.
constexpr int kStreakAllowed = 128;
/// One change near the damage point outweighs all the others of its position.
constexpr int kBrokenStreak = -256;
constexpr int kValuesPerVerboseReport = 10;
constexpr int kLeastScoreStep = 10;
constexpr int kScoredColumns = 50;

/// Until its first hit the search looks for the position whose changes begin to show at the damage point, and
/// jumps when they show far from it. From then on it scores every candidate, position by position, until the
/// changes have moved past the damage.
class CDataErrorSearch {
public:
    explicit CDataErrorSearch(CRepairEngine& engine)
        : m_engine(engine),
          m_scoreStep(std::max(kLeastScoreStep, engine.PictureSize().width() / kScoredColumns))
    {
    }

    /// False when it was stopped.
    bool Run()
    {
        Move move = {m_engine.m_parameters.startByte, RepairStatus::Position};
        while (move.position >= 0 && move.position < m_engine.DataLength() && !m_engine.IsStopped()) {
            m_engine.Report(move.report, move.position);
            move = TryPosition(move.position);
        }
        return !m_engine.IsStopped();
    }

private:
    /// Where the search goes next, and how that is announced.
    struct Move {
        int position = CRepairEngine::kNoPosition;
        RepairStatus report = RepairStatus::Position;
    };

    /// What the values of one position have shown.
    struct Tally {
        std::vector<int> offsets;
        std::vector<int> farOffsets;
        int misses = 0;
        int streak = 0;
    };

    Move TryPosition(int position)
    {
        m_engine.MarkTriedPosition(position);
        Tally tally;
        for (int value = 0; value <= UINT8_MAX; ++value) {
            if (m_engine.IsStopped())
                return {};
            TryValue(position, value, tally);
            if (tally.misses > kMissesAllowed)
                return {m_engine.NextUntriedPosition(m_engine.ProbeJumpPosition(position), 0),
                        RepairStatus::ForwardJump};
            if (tally.farOffsets.size() > kFarOffsetsAllowed) {
                const int mean = CRepairEngine::TrimmedMeanOffset(tally.farOffsets).value();
                return {m_engine.NextUntriedPosition(position, mean * m_engine.m_settings.jumpFactor),
                        RepairStatus::BackwardJump};
            }
        }
        if (const std::optional<int> mean = CRepairEngine::TrimmedMeanOffset(tally.offsets))
            m_engine.Report(RepairStatus::MeanOffset,
                            QString("%1 での平均偏差は、 %2 です").arg(position).arg(*mean));
        return tally.streak > kStreakAllowed ? Move{} : Move{m_engine.NextUntriedPosition(position, 1)};
    }

    void TryValue(int position, int value, Tally& tally)
    {
        m_engine.Change(position, value);
        const std::optional<int> offset =
            m_engine.LoadCandidate() ? m_engine.FirstDiffOffset() : std::nullopt;
        if (!offset)
            return;
        tally.offsets.push_back(*offset);
        const RunSettings& settings = m_engine.m_settings;
        if (settings.verbose && value % kValuesPerVerboseReport == 0) {
            m_engine.Report(RepairStatus::ValueOffset,
                            QString("%1_%2 での偏差は、 %3 です").arg(position).arg(value).arg(*offset));
        }

        if (m_hasHit || (*offset >= 0 && *offset <= settings.attackBegin)) {
            tally.farOffsets.clear();
            tally.misses = 0;
            tally.streak = *offset < settings.attackEnd ? tally.streak + 1 : kBrokenStreak;
            Score(position, value);
        } else if (*offset >= 0) {
            tally.farOffsets.clear();
            ++tally.misses;
        } else if (*offset < kFarOffset) {
            tally.farOffsets.push_back(*offset);
            tally.misses = 0;
        }
    }

    void Score(int position, int value)
    {
        if (!std::exchange(m_hasHit, true))
            m_engine.Report(RepairStatus::FirstHit, position);
        m_engine.m_score = m_engine.BoundaryDamageScore(m_scoreStep);
        if (m_engine.m_score >= m_bestScore)
            return;
        m_bestScore = m_engine.m_score;
        m_engine.m_resultPosition = position;
        m_engine.KeepBest(CRepairEngine::CandidateName(position, value));
    }

    CRepairEngine& m_engine;
    int m_scoreStep;
    int m_bestScore = CRepairEngine::kNoScore;
    bool m_hasHit = false;
};

} // namespace

bool DataErrorRepairThread(CRepairEngine& engine)
{
    return engine.RunAlone(RepairStatus::Finished, [&engine] {
        return engine.BeginRun(RepairStatus::RepairStarted, "◇JPEG - ﾃﾞｰﾀｴﾗｰ画像修復の実行 - 開始") &&
               CDataErrorSearch(engine).Run();
    });
}
