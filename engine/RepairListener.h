#pragma once

#include "platform/Types.h"

enum class RepairStatus {
    RepairStarted = 997, ///< The data-error repair's banner.
    RunStarted = 998,    ///< Any other run's banner, from each of its workers.
    Position = 1001,     ///< A byte position is begun. Here and in the next three, the text is the position.
    FirstHit = 1002,
    ForwardJump = 1003,
    BackwardJump = 1004,
    MeanOffset = 1005,  ///< A position is finished.
    ValueOffset = 1006, ///< Only with the verbose setting.
    NewBest = 2000,     ///< The text is the candidate's path; the engine holds its score.
    Failure = 2500,     ///< A candidate could not be written, or memory ran out. The text is for the user.
    Finished = 4000,    ///< This and the next two end a single-engine run; exactly one of them is sent.
    Stopped = 4500,
    EstimateReady = 5000,
};

enum class DualStatus {
    NewBest = 0,     ///< The text is the candidate's path; the shared best score is its score.
    WorkerEnded = 1, ///< Exactly once from each worker.
    Progress = 11,
};

/// Receives the reports of a repair run, on the worker's thread. Until a report returns, the sending engine
/// and the best-candidate buffer do not change and may be read.
class IRepairListener {
public:
    virtual ~IRepairListener() = default;

    /// WM_VIEW_COMMAND with VC_SHOW_BEST: the best-candidate buffer holds the bytes just written to
    /// `candidate`.
    virtual void OnShowBest(const Path& candidate) = 0;
    /// WM_REPAIR_PROGRESS
    virtual void OnRepairProgress(RepairStatus status, const QString& text) = 0;
    /// WM_DUAL_PROGRESS
    virtual void OnDualProgress(DualStatus status, const QString& text) = 0;

    // A percent is sent only when it has changed, and must not keep the worker waiting.

    /// WM_REPAIR_PERCENT
    virtual void OnRepairPercent(int percent) = 0;
    /// WM_DUAL_PERCENT
    virtual void OnDualPercent(int percent, int role) = 0;
};
