/*
 * Runs the repair engine without a window and measures how long its runs take, what they report
 * and how soon they stop. CMeasuredRun sets up two engines on one file, listens to them and turns
 * their reports into text. SpeedUp compares the two ways of decoding by time and by that text,
 * while Stop raises the stop flags during a run and times its end.
 */
#include "bench/Verbs.h"
#include "engine/RepairEngine.h"
#include "engine/RepairRuns.h"
#include "platform/Folders.h"
#include "toolkit/Settings.h"

#include <QElapsedTimer>

#include <iostream>
#include <thread>

using namespace std::chrono_literals;

namespace {

using Effort = CCandidateDecoder::Effort;

/// One run on the damaged file that the arguments FILE X Y BLOCK_KIND name, with its reports as lines of
/// text.
class CMeasuredRun : private IRepairListener {
public:
    // Throws if the file cannot be read or an argument does not begin with a number; main then
    // prints the reason.
    CMeasuredRun(Arguments arguments, const RunParameters& parameters, Effort effort)
    {
        // Written first, because RunSettings::FromProfile() below reads the settings back from the
        // profile.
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
        // The second engine is the other worker of a two-thread run; for other kinds it is set up
        // but not started.
        m_second.m_role = 1;
    }

    /// Returns the seconds that it took.
    double Run(RepairRunKind kind)
    {
        QElapsedTimer timer;
        timer.start();
        {
            // The end of this block joins the second thread, so the score and the time below are
            // taken when both workers are done.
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

    /// Raises the stop after `delay`. Returns the milliseconds from then until the run had ended, or nothing
    /// when it ended before.
    std::optional<double> StopAfter(RepairRunKind kind, std::chrono::nanoseconds delay)
    {
        QElapsedTimer timer;
        timer.start();
        // Stays -1 unless the stop is raised, which tells a run that ended by itself from one that
        // was stopped.
        std::atomic<qint64> raisedAt = -1;
        std::jthread stopper([&](const std::stop_token& ended) {
            // Waits in steps of 1 ms and not in one long sleep, so that a run that ends early also
            // ends the wait.
            while (!ended.stop_requested() && timer.nsecsElapsed() < delay.count())
                std::this_thread::sleep_for(1ms);
            if (ended.stop_requested())
                return;
            raisedAt = timer.nsecsElapsed();
            m_first.m_stop = m_second.m_stop = true;
        });
        Run(kind);
        // Taken before the join, which may last another millisecond and is not part of the run.
        const qint64 endedAt = timer.nsecsElapsed();
        stopper.request_stop();
        stopper.join();
        if (raisedAt < 0)
            return std::nullopt;
        return static_cast<double>(endedAt - raisedAt) / 1e6;
    }

    const std::string& Reports() const { return m_reports; }
    const std::vector<Path>& Candidates() const { return m_first.m_candidates; }
    int EndReports() const { return m_endReports; }

private:
    void OnRepairProgress(RepairStatus status, const QString& text) override
    {
        const std::string code = std::to_string(static_cast<int>(status)) + ' ';
        // Takes in each status whose value lies between these two, so it depends on the order of
        // the enumerators.
        if (status >= RepairStatus::Position && status <= RepairStatus::BackwardJump) {
            m_reports += code + text.toStdString() + '\n';
        } else if (status == RepairStatus::NewBest) {
            // The newest candidate is the last in the list; the report names it without folder,
            // extension and prefix.
            const std::string name = m_first.m_candidates.back().stem();
            m_reports += code + name.substr(m_first.m_settings.fileNamePrefix.size()) + ' ' +
                         std::to_string(m_first.m_score) + '\n';
        } else if (status == RepairStatus::EstimateReady) {
            m_reports += code + std::to_string(m_first.m_resultPosition) + '\n';
        } else if (status == RepairStatus::Failure) {
            std::cerr << text.toStdString() << '\n';
        }
        if (status == RepairStatus::Finished || status == RepairStatus::Stopped ||
            status == RepairStatus::EstimateReady)
            ++m_endReports;
    }
    void OnShowBest(const Path&) override {}
    void OnDualProgress(DualStatus status, const QString&) override
    {
        if (status == DualStatus::WorkerEnded)
            ++m_endReports;
    }
    void OnRepairPercent(int) override {}
    void OnDualPercent(int, int) override {}

    // Shared by both engines and declared before them, since members are built in the order of
    // declaration.
    Bytes m_bestData;
    int m_sharedBestScore = CRepairEngine::kNoScore;
    std::mutex m_mutex;
    CRepairEngine m_first{m_bestData, m_sharedBestScore, m_mutex};
    CRepairEngine m_second{m_bestData, m_sharedBestScore, m_mutex};
    std::string m_reports;
    // Atomic, since the second worker may report its end from its own thread.
    std::atomic<int> m_endReports = 0;
};

/// The runs that the bench compares, on a byte position and around it.
struct RunAround {
    const char* name;
    RepairRunKind kind;
    RunParameters parameters;
};

std::vector<RunAround> RunsAround(int position, int positions)
{
    // With both ends counted, position 1000 and 8 positions give 996 to 1003, and 7 positions give
    // 997 to 1003.
    const RunParameters range = {.rangeStart = position - positions / 2,
                                 .rangeEnd = position + (positions + 1) / 2 - 1};
    return {
        {"data-error repair", RUN_DATA_ERROR_REPAIR, {.startByte = position}},
        {"estimate", RUN_ESTIMATE_POSITION, {}},
        {"range attack", RUN_RANGE_ATTACK, range},
        {"display restoration", RUN_DISPLAY_RESTORE, range},
        {"exhaustive attack",
         RUN_CONTINUOUS_EXHAUSTIVE,
         {.rangeStart = position, .byteCount = 2, .valueStep = 8}},
        {"multi-byte estimation",
         RUN_MULTIBYTE_ESTIMATION,
         {.rangeStart = position, .byteCount = 64, .searchSpace = 16}},
    };
}

// Each way gets a CMeasuredRun of its own, since reports add up within one. For two-thread kinds
// the comparison covers just the best score, because Run replaces the reports by it.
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
    // Shows the line at once, as the next run may take long.
    std::fflush(stdout);
}

} // namespace

RepairResult RepairAlone(Arguments arguments)
{
    CMeasuredRun run(arguments, {.startByte = std::stoi(arguments[4])}, Effort::Least);
    const double seconds = run.Run(RUN_DATA_ERROR_REPAIR);
    return {run.Reports(), run.Candidates(), seconds};
}

void Repair(Arguments arguments)
{
    const RepairResult result = RepairAlone(arguments);
    // The reports go to standard output and the time to standard error, so the output can be
    // compared without the time, which differs from run to run.
    std::cout << result.reports;
    std::cerr << result.seconds << " s\n";
}

void SpeedUp(Arguments arguments)
{
    for (const RunAround& run : RunsAround(std::stoi(arguments[4]), 8)) {
        // It has its own verb.
        if (run.kind != RUN_DATA_ERROR_REPAIR)
            CompareEfforts(run.name, run.kind, arguments, run.parameters);
    }
}

void Stop(Arguments arguments)
{
    // Long enough that no run ends by itself before the stop, whichever way it decodes. The delay is so short
    // that the stop may come while a run prepares.
    constexpr int kPositions = 10'000;
    constexpr auto kDelay = 100ms;
    std::vector<RunAround> runs = RunsAround(std::stoi(arguments[4]), kPositions);
    for (RunAround& run : runs) {
        // Only the exhaustive attack gets the larger byte count; the multi-byte estimation keeps
        // its 64.
        if (run.kind == RUN_CONTINUOUS_EXHAUSTIVE)
            run.parameters.byteCount = 3;
        run.parameters.valueStep = 2;
        run.parameters.searchSpace = kPositions;
    }
    for (const RunAround& run : runs) {
        std::printf("%-22s", run.name);
        for (const Effort effort : {Effort::AlwaysWhole, Effort::Least}) {
            // CMeasuredRun neither lowers the stop flags nor resets the count of end reports, so
            // each way gets a new object.
            CMeasuredRun measured(arguments, run.parameters, effort);
            const std::optional<double> milliseconds = measured.StopAfter(run.kind, kDelay);
            const char* way = effort == Effort::Least ? "resumed" : "whole";
            if (milliseconds)
                std::printf("   %s %6.1f ms, %d end reports", way, *milliseconds, measured.EndReports());
            else
                std::printf("   %s ended before the stop", way);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
}
