#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"
#include "toolkit/Kesodraw.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kExhaustiveScoreStep = 10;

/// Begins the run. False when there is nothing to try.
bool BeginAttack(CRepairEngine& engine, const QString& banner)
{
    const RunParameters& parameters = engine.m_parameters;
    return engine.BeginRun(RepairStatus::RunStarted, banner) && parameters.rangeStart >= 0 &&
           parameters.byteCount >= 1 && parameters.byteCount <= engine.DataLength() - parameters.rangeStart;
}

void Offer(CRepairEngine& engine, int score, std::int64_t number)
{
    engine.m_score = score;
    engine.OfferSharedBest(
        QString("%1_%2_%3").arg(engine.m_role).arg(engine.m_parameters.rangeStart).arg(number));
}

int PercentOf(std::int64_t done, std::int64_t total)
{
    return static_cast<int>(std::min(done, total) * 100 / total);
}

/// Steps to the next combination like an odometer, the last byte fastest. False after the last one.
bool Advance(Bytes& values, int first, int step)
{
    for (std::size_t i = values.size(); i-- > 0;) {
        const int next = values[i] + step;
        const bool overflows = next < 0 || next > UINT8_MAX;
        values[i] = static_cast<std::uint8_t>(overflows ? first : next);
        if (!overflows)
            return true;
    }
    return false;
}

/// Tries every combination of the values `first`, `first + step` ... False when it was stopped.
bool TryCombinations(CRepairEngine& engine, int first, int step)
{
    const RunParameters& parameters = engine.m_parameters;
    const auto total = static_cast<std::int64_t>(
        std::min<double>(ExhaustiveTrialCount(std::abs(step), parameters.byteCount), INT_MAX));
    Bytes values(parameters.byteCount, static_cast<std::uint8_t>(first));
    std::int64_t counter = 0;
    do {
        if (engine.IsStopped())
            return false;
        engine.Change(parameters.rangeStart, values);
        if (engine.LoadCandidate())
            Offer(engine, engine.BoundaryDamageScore(kExhaustiveScoreStep), counter);
        ++counter;
        const int percent = PercentOf(counter, total);
        // Every second one, and the last, so that a finished worker shows all of its work done.
        if ((counter % 2 == 0 || counter == total) && engine.ReportDualPercent(percent) && step > 0)
            engine.m_listener->OnDualProgress(DualStatus::Progress, CKesodraw::IntToStr(percent) + "％");
    } while (Advance(values, first, step));
    return true;
}

bool ExhaustiveAttackUp(CRepairEngine& engine, int step)
{
    return TryCombinations(engine, 0, step);
}

bool ExhaustiveAttackDown(CRepairEngine& engine, int step)
{
    return TryCombinations(engine, UINT8_MAX, -step);
}

/// The bytes that the blocks are taken from: the reference file, or the data with the gap closed.
Bytes BlockSource(const CRepairEngine& engine)
{
    const RunParameters& parameters = engine.m_parameters;
    if (parameters.useReference)
        return engine.m_referenceFile ? *engine.m_referenceFile : Bytes();
    Bytes source(engine.Untouched().begin(), engine.Untouched().end());
    const auto gap = source.begin() + parameters.rangeStart;
    source.erase(gap, gap + parameters.byteCount);
    return source;
}

bool TryBlocks(CRepairEngine& engine)
{
    const Bytes source = BlockSource(engine);
    const int start = engine.m_parameters.rangeStart;
    const std::int64_t size = engine.m_parameters.byteCount;
    const std::int64_t count = size * engine.m_parameters.searchSpace;
    const std::int64_t firstBlock = engine.m_role == 0 ? start - count - size : start;
    for (std::int64_t t = 0; t < count; ++t) {
        const std::int64_t block = firstBlock + t;
        if (block >= 0 && block + size <= std::ssize(source)) {
            engine.Change(start, ByteSpan(source).subspan(block, size));
            if (engine.LoadCandidate())
                Offer(engine, engine.RegionScore(), t);
        }
        if (engine.IsStopped())
            return false;
        engine.ReportDualPercent(PercentOf(t, count));
    }
    return true;
}

} // namespace

double ExhaustiveTrialCount(int valueStep, int byteCount)
{
    // 0, step, 2 x step ... up to 255, or the same down from 255.
    const int valuesPerByte = UINT8_MAX / valueStep + 1;
    return std::pow(valuesPerByte, byteCount);
}

bool ContinuousExhaustiveAttackThread(CRepairEngine& engine)
{
    return engine.RunAsWorker([&engine] {
        if (!BeginAttack(engine, "◇JPEG ARDELIN ARX 仮想当たりｱﾀｯｸ-探索開始"))
            return !engine.m_unprepared;
        const int step = std::clamp(engine.m_parameters.valueStep, 1, UINT8_MAX + 1);
        return engine.m_role == 0 ? ExhaustiveAttackUp(engine, step) : ExhaustiveAttackDown(engine, step);
    });
}

bool MultiByteEstimationAttackThread(CRepairEngine& engine)
{
    return engine.RunAsWorker([&engine] {
        if (!BeginAttack(engine, "◇JPEG ARDELIN ARX 全自動複数ﾊﾞｲﾄ推定ｱﾀｯｸ-探索開始"))
            return !engine.m_unprepared;
        return TryBlocks(engine);
    });
}
