#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"

namespace {

constexpr int kValueStep = 8;

bool Estimate(CRepairEngine& engine)
{
    if (!engine.BeginRun(RepairStatus::RunStarted, "◇JPEG - 破損位置の推定 - 探索開始"))
        return false;

    const auto samples = CRepairEngine::SampleDamagePositions(engine.DataLength());
    std::vector<int> positions;
    std::vector<int> means;
    for (std::size_t i = 0; i < samples.size() && samples[i] < engine.DataLength(); ++i) {
        engine.Report(RepairStatus::Position, samples[i]);
        engine.ReportPercent(static_cast<int>(i * 100 / samples.size()));
        const std::optional<int> mean = engine.MeasurePosition(samples[i], kValueStep);
        if (engine.IsStopped())
            return false;
        if (mean) {
            positions.push_back(samples[i]);
            means.push_back(*mean);
        }
    }
    engine.m_resultPosition = CRepairEngine::EstimateDamagePosition(positions, means, engine.DataLength());
    return true;
}

} // namespace

bool DamagePositionEstimateThread(CRepairEngine& engine)
{
    return engine.RunAlone(RepairStatus::EstimateReady, [&engine] { return Estimate(engine); });
}
