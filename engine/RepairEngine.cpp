#include "engine/RepairEngine.h"

#include "toolkit/Settings.h"

RunSettings RunSettings::FromProfile()
{
    return {.jumpStep = settings::kJumpStep.Read(),
            .attackBegin = settings::kAttackBegin.Read(),
            .attackEnd = -settings::kAttackEnd.Read(),
            .blockHeight = settings::kBlockKind.Read() == 0 ? 8 : 16,
            .verbose = settings::kVerbose.Read(),
            .fileNamePrefix = settings::FileNamePrefix()};
}

CRepairEngine::CRepairEngine(Bytes& bestData, int& sharedBestScore, std::mutex& mutex)
    : m_bestData(bestData), m_sharedBestScore(sharedBestScore), m_mutex(mutex)
{
    ResetPoints();
}

void CRepairEngine::SetData(std::shared_ptr<const Bytes> untouched)
{
    FreeDataBuffers();
    m_untouched = std::move(untouched);
}

void CRepairEngine::ResetPoints()
{
    constexpr QPoint kInitialDamagePoint(136, 352);
    m_damagePoint = kInitialDamagePoint;
    m_boundaryPoints = {};
}

void CRepairEngine::ClearCandidates()
{
    m_candidates.clear();
    m_bestCandidate = -1;
}

void CRepairEngine::FreeDecodeBuffers()
{
    m_decoder.reset();
    m_working = Bytes();
}

void CRepairEngine::FreeDataBuffers()
{
    FreeDecodeBuffers();
    m_untouched.reset();
}

void CRepairEngine::FreeReferenceData()
{
    m_referenceFile.reset();
}

void CRepairEngine::ClearTriedPositions()
{
    m_triedPositions.clear();
}

void CRepairEngine::MarkTriedPosition(int position)
{
    m_triedPositions.insert(position);
}

bool CRepairEngine::IsTriedPosition(int position) const
{
    return m_triedPositions.contains(position);
}

int CRepairEngine::FirstUntriedPosition() const
{
    for (int position = kFirstSearchPosition; position < DataLength(); ++position) {
        if (!IsTriedPosition(position))
            return position;
    }
    return kNoPosition;
}

int CRepairEngine::NextUntriedPosition(int position, int step) const
{
    constexpr int kFarthest = 2499;
    const std::int64_t aim = std::int64_t{position} + step;
    for (int distance = 0; distance <= kFarthest; ++distance) {
        for (const std::int64_t near : {aim + distance, aim - distance}) {
            if (near > kFirstSearchPosition && near < DataLength() &&
                !IsTriedPosition(static_cast<int>(near)))
                return static_cast<int>(near);
        }
    }
    return FirstUntriedPosition();
}
