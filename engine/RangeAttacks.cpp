#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"
#include "platform/Folders.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <algorithm>

namespace {

constexpr int kValueCount = 256;

/// Puts every value into every byte of the range in turn. False when it was stopped.
bool SweepRange(CRepairEngine& engine, const std::function<void(int position, int value)>& judge,
                const std::function<void(int position)>& afterPosition = {})
{
    const int last = std::min(engine.m_parameters.rangeEnd, engine.DataLength() - 1);
    for (int position = std::max(engine.m_parameters.rangeStart, 0); position <= last; ++position) {
        engine.Report(RepairStatus::Position, position);
        for (int value = 0; value < kValueCount; ++value) {
            engine.ReportPercent(value * 100 / kValueCount);
            if (engine.IsStopped())
                return false;
            engine.Change(position, value);
            judge(position, value);
        }
        if (afterPosition)
            afterPosition(position);
    }
    return true;
}

bool AttackRange(CRepairEngine& engine)
{
    if (!engine.BeginRun(RepairStatus::RunStarted, "◇JPEG - 範囲ｱﾀｯｸ修復ｱﾙｺﾞﾘｽﾞﾑ - 探索開始"))
        return false;

    int bestScore = CRepairEngine::kNoScore;
    const auto judge = [&engine, &bestScore](int position, int value) {
        if (!engine.LoadCandidate())
            return;
        engine.m_score = engine.BoundaryDamageScore(engine.m_parameters.scoreStep);
        if (engine.m_score < bestScore) {
            bestScore = engine.m_score;
            engine.KeepBest(CRepairEngine::CandidateName(position, value));
        } else if (engine.m_parameters.saveEvery) {
            engine.KeepCandidate(CRepairEngine::CandidateName(position, value));
        }
    };
    return SweepRange(engine, judge);
}

bool RestoreDisplay(CRepairEngine& engine)
{
    const Path logPath = platform::WritableFolder() / "範囲指定表示復元.log";
    const auto log = [&logPath](const QString& line) { CImageFunc::AppendLogLine(line, logPath); };

    log("汎用 - 表示復元範囲ｱﾀｯｸｱﾙｺﾞﾘｽﾞﾑ 開始 " + CImageFunc::LogTimeStamp());
    engine.PrepareWorkingCopy();
    engine.Report(RepairStatus::RunStarted, "◇汎用 - 表示復元範囲ｱﾀｯｸｱﾙｺﾞﾘｽﾞﾑ-探索開始");

    const auto judge = [&engine](int position, int value) {
        if (engine.CandidateDecodes())
            engine.KeepBest(CRepairEngine::CandidateName(position, value));
    };
    const auto logPosition = [&](int position) {
        log(platform::PathText(engine.m_openedPath) + '_' + CKesodraw::IntToStr(position));
    };
    if (!SweepRange(engine, judge, logPosition))
        return false;
    log("範囲指定-表示復元総ｱﾀｯｸｱﾙｺﾞﾘｽﾞﾑ 終了 " + CImageFunc::LogTimeStamp());
    return true;
}

} // namespace

bool RangeAttackRepairThread(CRepairEngine& engine)
{
    return engine.RunAlone(RepairStatus::Finished, [&engine] { return AttackRange(engine); });
}

bool DisplayRestoreRangeAttackThread(CRepairEngine& engine)
{
    engine.ClearCandidates();
    return engine.RunAlone(RepairStatus::Finished, [&engine] { return RestoreDisplay(engine); });
}
