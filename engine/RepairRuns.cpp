#include "engine/RepairRuns.h"

RunProcedure ProcedureOf(RepairRunKind kind)
{
    switch (kind) {
    case RUN_DATA_ERROR_REPAIR:
        return DataErrorRepairThread;
    case RUN_RANGE_ATTACK:
        return RangeAttackRepairThread;
    case RUN_DISPLAY_RESTORE:
        return DisplayRestoreRangeAttackThread;
    case RUN_ESTIMATE_POSITION:
        return DamagePositionEstimateThread;
    case RUN_MULTIBYTE_ESTIMATION:
        return MultiByteEstimationAttackThread;
    case RUN_CONTINUOUS_EXHAUSTIVE:
        return ContinuousExhaustiveAttackThread;
    }
    return nullptr;
}
