#pragma once

// The six repair runs. Each is the whole work of one thread on one engine, sends exactly one end report, and
// returns false when it was stopped or could not begin. A start, range or size that leaves the data is cut to
// it or tries nothing.

class CRepairEngine;

enum RepairRunKind {
    RUN_DATA_ERROR_REPAIR = 0,
    RUN_RANGE_ATTACK = 10,
    RUN_DISPLAY_RESTORE = 11,
    RUN_ESTIMATE_POSITION = 20,
    RUN_MULTIBYTE_ESTIMATION = 1012,
    RUN_CONTINUOUS_EXHAUSTIVE = 1013,
};

using RunProcedure = bool (*)(CRepairEngine&);
RunProcedure ProcedureOf(RepairRunKind kind);

/// Such a run takes both engines, with the roles 0 and 1, and one thread for each.
constexpr bool IsTwoThreadRun(RepairRunKind kind)
{
    return kind == RUN_MULTIBYTE_ESTIMATION || kind == RUN_CONTINUOUS_EXHAUSTIVE;
}

/// Homes in on the bytes that decode to the damage point, then tries every value of each of them.
bool DataErrorRepairThread(CRepairEngine& engine);
/// Leaves, as the result position, roughly where in the file the damage point lies.
bool DamagePositionEstimateThread(CRepairEngine& engine);
/// Scores every value of every byte in a range.
bool RangeAttackRepairThread(CRepairEngine& engine);
/// For a file that does not display: keeps every change of one byte in a range that makes it decode.
bool DisplayRestoreRangeAttackThread(CRepairEngine& engine);
/// Tries every combination of values, in steps, for a run of bytes: upward in role 0, downward in role 1.
bool ContinuousExhaustiveAttackThread(CRepairEngine& engine);
/// Fills a gap with blocks taken from before it (role 0) or after it (role 1), or from a reference file.
bool MultiByteEstimationAttackThread(CRepairEngine& engine);

/// The combinations that each worker of the exhaustive attack tries, which it announces and measures its
/// percent by; it may exceed any integer.
double ExhaustiveTrialCount(int valueStep, int byteCount);
