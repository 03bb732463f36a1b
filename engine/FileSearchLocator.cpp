// The damage locator. A data error leaves a picture intact down to some block row and shifts or discolours
// what follows, so that nearly every column has its strongest edge on that row or the next.

#include "engine/FileSearch.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kBlockSize = 8;
constexpr QPoint kPointWithoutDamage(100, 100);
/// The commonest boundary rows that count towards the ratio.
constexpr std::size_t kRankedRows = 4;
constexpr int kPerMille = 1000;
constexpr int kLeastDamagedRatio = 300;
/// So many neighbouring columns must agree before the damage is taken to have begun.
constexpr int kAgreeingColumns = 5;
/// The blocks at either end of a row's sorted jumps that do not count towards their spread.
constexpr std::size_t kOutlierBlocks = 5;
/// A block is smooth when its jump is within this fraction of the spread.
constexpr int kSpreadDivisor = 5;

/// The columns that have their strongest edge on one boundary row.
struct RowVotes {
    int row = 0;
    int columns = 0;
};

/// How much a pixel differs from the one above it.
int JumpAt(PixelView picture, int x, int y)
{
    const std::uint8_t* above = picture.At(x, y - 1);
    const std::uint8_t* here = picture.At(x, y);
    return std::abs(above[0] - here[0]) + std::abs(above[1] - here[1]) + std::abs(above[2] - here[2]);
}

/// For each column, the index of the first block boundary with its largest jump; 0 when it has none.
std::vector<int> StrongestBoundaries(PixelView picture)
{
    std::vector<int> strongest(picture.width);
    std::vector<int> largestJump(picture.width);
    for (int y = kBlockSize; y < picture.height - 1; y += kBlockSize) {
        for (int x = 0; x < picture.width; ++x) {
            if (const int jump = JumpAt(picture, x, y); jump > largestJump[x]) {
                largestJump[x] = jump;
                strongest[x] = y / kBlockSize;
            }
        }
    }
    return strongest;
}

/// The commonest rows first; of two that are equally common, the one further down.
std::vector<RowVotes> RankRows(std::span<const int> strongest)
{
    std::vector<int> sorted(strongest.begin(), strongest.end());
    std::sort(sorted.begin(), sorted.end());
    std::vector<RowVotes> ranked(kRankedRows);
    for (auto run = sorted.begin(); run != sorted.end();) {
        const auto runEnd = std::upper_bound(run, sorted.end(), *run);
        const RowVotes votes = {*run, static_cast<int>(runEnd - run)};
        const auto outranked = [&votes](const RowVotes& kept) { return votes.columns >= kept.columns; };
        ranked.insert(std::find_if(ranked.begin(), ranked.end(), outranked), votes);
        ranked.pop_back();
        run = runEnd;
    }
    return ranked;
}

/// The column before the first few in succession whose strongest boundary is `row`; 0 when there are none.
int ColumnBeforeDamage(std::span<const int> strongest, int row)
{
    const auto first = std::search_n(strongest.begin(), strongest.end(), kAgreeingColumns, row);
    return first == strongest.end() ? 0 : static_cast<int>(first - strongest.begin()) - 1;
}

} // namespace

bool CFileSearch::LocateDamage(PixelView picture, QPoint& point, int& ratio)
{
    const bool damaged = FindDamageRow(StrongestBoundaries(picture), point, ratio);
    point = damaged ? RefineDamageColumn(picture, point) : kPointWithoutDamage;
    return damaged;
}

bool CFileSearch::FindDamageRow(std::span<const int> strongest, QPoint& point, int& ratio)
{
    const std::vector<RowVotes> ranked = RankRows(strongest);
    std::int64_t agreeing = 0;
    for (const RowVotes& votes : ranked)
        agreeing += votes.columns;
    ratio = strongest.empty() ? 0 : static_cast<int>(agreeing * kPerMille / std::ssize(strongest));

    // Row 0 stands for columns without any edge, and for a place in the ranking that stayed empty.
    const int row = std::min(ranked[0].row, ranked[1].row);
    if (row == 0 || ratio < kLeastDamagedRatio)
        return false;
    point = {ColumnBeforeDamage(strongest, row) / kBlockSize * kBlockSize, row * kBlockSize};
    return true;
}

QPoint CFileSearch::RefineDamageColumn(PixelView picture, QPoint point)
{
    std::vector<int> jumps(picture.width / kBlockSize);
    if (jumps.size() <= kOutlierBlocks || point.y() < 1 || point.y() >= picture.height)
        return point;
    for (int x = 0; x < std::ssize(jumps) * kBlockSize; ++x)
        jumps[x / kBlockSize] += JumpAt(picture, x, point.y());

    std::vector<int> sorted = jumps;
    std::sort(sorted.begin(), sorted.end());
    const int threshold =
        (sorted[sorted.size() - 1 - kOutlierBlocks] - sorted[kOutlierBlocks]) / kSpreadDivisor;

    int lastSmooth = static_cast<int>(jumps.size()) - 1;
    while (lastSmooth > 0 && jumps[lastSmooth] > threshold)
        --lastSmooth;
    if (lastSmooth > 0)
        point.setX(std::min(point.x(), lastSmooth * kBlockSize));
    return point;
}
