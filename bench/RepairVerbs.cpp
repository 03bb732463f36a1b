#include "bench/Verbs.h"
#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"
#include "platform/Folders.h"
#include "toolkit/Settings.h"

#include <QElapsedTimer>

#include <iostream>
#include <thread>

namespace {

using Effort = CCandidateDecoder::Effort;

/// One run on the damaged file that the arguments FILE X Y BLOCK_KIND name, with its reports as lines of
/// text.
class CMeasuredRun : private IRepairListener {
public:
    CMeasuredRun(Arguments arguments, const RunParameters& parameters, Effort effort)
    {
        settings::kBlockKind.Write(std::stoi(arguments[3]));
        const auto data = std::make_shared<const Bytes>(ReadInput(arguments[0]));
        for (CRepairEngine* engine : {&m_first, &m_second}) {
            engine->SetData(data);
            engine->m_listener = this;
            engine->m_settings = RunSettings::FromProfile();
            engine->m_parameters = parameters;
            engine->m_damagePoint = {std::stoi(arguments[1]), std::stoi(arguments[2])};
            engine->m_candidateFolder = platform::WritableFolder();
            engine->m_effort = effort;
        }
        m_second.m_role = 1;
    }

    /// Returns the seconds that it took.
    double Run(RepairRunKind kind)
    {
        QElapsedTimer timer;
        timer.start();
        {
            std::jthread second;
            if (IsTwoThreadRun(kind))
                second = std::jthread(ProcedureOf(kind), std::ref(m_second));
            ProcedureOf(kind)(m_first);
        }
        // Which worker finds what first is a race, so only the final score of two workers can be compared.
        if (IsTwoThreadRun(kind))
            m_reports = "best score " + std::to_string(m_sharedBestScore) + '\n';
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }

    const std::string& Reports() const { return m_reports; }

private:
    void OnRepairProgress(RepairStatus status, const QString& text) override
    {
        const std::string code = std::to_string(static_cast<int>(status)) + ' ';
        if (status >= RepairStatus::Position && status <= RepairStatus::BackwardJump) {
            m_reports += code + text.toStdString() + '\n';
        } else if (status == RepairStatus::NewBest) {
            const std::string name = m_first.m_candidates.back().stem();
            m_reports += code + name.substr(m_first.m_settings.fileNamePrefix.size()) + ' ' +
                         std::to_string(m_first.m_score) + '\n';
        } else if (status == RepairStatus::EstimateReady) {
            m_reports += code + std::to_string(m_first.m_resultPosition) + '\n';
        } else if (status == RepairStatus::Failure) {
            std::cerr << text.toStdString() << '\n';
        }
    }
    void OnShowBest(const Path&) override {}
    void OnDualProgress(DualStatus, const QString&) override {}
    void OnRepairPercent(int) override {}
    void OnDualPercent(int, int) override {}

    Bytes m_bestData;
    int m_sharedBestScore = CRepairEngine::kNoScore;
    std::mutex m_mutex;
    CRepairEngine m_first{m_bestData, m_sharedBestScore, m_mutex};
    CRepairEngine m_second{m_bestData, m_sharedBestScore, m_mutex};
    std::string m_reports;
};

void CompareEfforts(const char* name, RepairRunKind kind, Arguments arguments,
                    const RunParameters& parameters)
{
    CMeasuredRun whole(arguments, parameters, Effort::AlwaysWhole);
    CMeasuredRun least(arguments, parameters, Effort::Least);
    const double wholeSeconds = whole.Run(kind);
    const double leastSeconds = least.Run(kind);
    std::printf("%-22s whole %7.2f s   resumed %6.3f s   %5.0fx   %s\n", name, wholeSeconds, leastSeconds,
                wholeSeconds / leastSeconds,
                whole.Reports() == least.Reports() ? "same result" : "DIFFERENT");
    std::fflush(stdout);
}

} // namespace

void Repair(Arguments arguments)
{
    CMeasuredRun run(arguments, {.startByte = std::stoi(arguments[4])}, Effort::Least);
    const double seconds = run.Run(RUN_DATA_ERROR_REPAIR);
    std::cout << run.Reports();
    std::cerr << seconds << " s\n";
}

void SpeedUp(Arguments arguments)
{
    const int position = std::stoi(arguments[4]);
    CompareEfforts("estimate", RUN_ESTIMATE_POSITION, arguments, {});
    CompareEfforts("range attack", RUN_RANGE_ATTACK, arguments,
                   {.rangeStart = position - 4, .rangeEnd = position + 3});
    CompareEfforts("exhaustive attack", RUN_CONTINUOUS_EXHAUSTIVE, arguments,
                   {.rangeStart = position, .byteCount = 2, .valueStep = 8});
    CompareEfforts("multi-byte estimation", RUN_MULTIBYTE_ESTIMATION, arguments,
                   {.rangeStart = position, .byteCount = 64, .searchSpace = 16});
}
