// Input: five points (2 bytes each), the block kind, a score step, a position (2), a value, then a JPEG. It
// goes through the damage locator and, with that one byte changed, through every measure of the repairs.

#include "engine/FileSearch.h"
#include "engine/RepairEngine.h"
#include "fuzz/Support.h"

void Fuzz(ByteSpan input)
{
    static Bytes bestData;
    static int bestScore;
    static std::mutex mutex;
    static CRepairEngine engine(bestData, bestScore, mutex);

    const auto takeByte = [&input] { return static_cast<int>(TakeNumber(input, 1)); };
    engine.m_damagePoint = {takeByte(), takeByte()};
    for (QPoint& point : engine.m_boundaryPoints)
        point = {takeByte(), takeByte()};
    engine.m_settings.blockHeight = takeByte() % 2 == 0 ? 8 : 16;
    const int scoreStep = takeByte();
    const std::size_t position = TakeNumber(input, 2);
    const int value = takeByte();

    IplImageHeader picture;
    if (IsLarge(input) || !CImageFunc::DecodeIjlIpl(input, picture))
        return;
    QPoint located;
    int ratio = 0;
    if (CFileSearch::LocateDamage(CImageFunc::ViewOf(picture), located, ratio))
        Require(CRepairEngine::IsMeasurable(located, picture.size()));
    Require(ratio >= 0 && ratio <= 1000);

    engine.SetData(std::make_shared<const Bytes>(input.begin(), input.end()));
    if (!engine.PrepareRun())
        return;
    engine.Change(static_cast<int>(position % input.size()), value);
    if (!engine.LoadCandidate())
        return;
    Require(engine.BoundaryDamageScore(scoreStep) >= 0 && engine.RegionScore() >= 0);
    Require(std::abs(engine.FirstDiffOffset().value_or(0)) < picture.width() * picture.height());
}
