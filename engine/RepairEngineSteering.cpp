#include "engine/RepairEngine.h"
#include "toolkit/Kesodraw.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::optional<int> CRepairEngine::MeasurePosition(int position, int step)
{
    std::vector<int> offsets;
    for (int value = 0; value <= UINT8_MAX && !IsStopped(); value += std::clamp(step, 1, UINT8_MAX + 1)) {
        Change(position, value);
        if (const std::optional<int> offset = LoadCandidate() ? FirstDiffOffset() : std::nullopt)
            offsets.push_back(*offset);
    }
    return TrimmedMeanOffset(std::move(offsets));
}

int CRepairEngine::ProbeJumpPosition(int position)
{
    // A probe must show more than a block before the damage point, or the walk from it could miss the damage.
    constexpr int kLeastMean = 9;
    std::vector<int> probes;
    std::vector<int> means;
    for (const std::int64_t probe : MakeProbePositions(position)) {
        if (probe >= DataLength())
            break;
        if (probe < 0)
            continue;
        const std::optional<int> mean = MeasurePosition(static_cast<int>(probe), m_settings.jumpStep);
        if (mean && *mean >= kLeastMean) {
            probes.push_back(static_cast<int>(probe));
            means.push_back(*mean);
        }
    }
    return probes.empty() ? position + 1 : probes[IndexOfSmallestAbs(means)];
}

std::array<std::int64_t, 16> CRepairEngine::MakeProbePositions(int position)
{
    const std::int64_t p = position;
    const auto times = [position](double factor) { return static_cast<std::int64_t>(position * factor); };
    return {times(0.98), p - 120, p - 60,   p - 6,    p + 5,       p + 50,      p + 100,    p + 200,
            p + 500,     p + 800, p + 1400, p + 2000, times(1.01), times(1.05), times(1.1), times(1.3)};
}

std::optional<int> CRepairEngine::TrimmedMeanOffset(std::vector<int> values)
{
    const int count = static_cast<int>(values.size());
    if (count == 0)
        return std::nullopt;
    CKesodraw::QuickSort(values, 0, count - 1);
    const int trimmed = count >= 6 ? 2 : count >= 3 ? 1 : 0;
    const std::int64_t sum =
        std::accumulate(values.begin() + trimmed, values.end() - trimmed, std::int64_t{0});
    return static_cast<int>(sum / (count - 2 * trimmed));
}

int CRepairEngine::IndexOfSmallestAbs(std::span<const int> values)
{
    const auto smaller = [](int a, int b) { return std::abs(a) < std::abs(b); };
    return static_cast<int>(std::min_element(values.begin(), values.end(), smaller) - values.begin());
}

std::array<int, 32> CRepairEngine::SampleDamagePositions(int dataLength)
{
    constexpr int kFirstPerMille = 100;
    constexpr int kStepPerMille = 28;
    std::array<int, 32> positions = {};
    std::int64_t perMille = kFirstPerMille;
    for (int& position : positions) {
        position =
            kFirstSearchPosition + static_cast<int>((dataLength - kFirstSearchPosition) * perMille / 1000);
        perMille += kStepPerMille;
    }
    return positions;
}

int CRepairEngine::EstimateDamagePosition(std::span<const int> positions, std::span<const int> means,
                                          int dataLength)
{
    if (positions.empty())
        return kNoPosition;

    // The fit works in thousands, with the first sample as its origin.
    constexpr double kUnit = 1000;
    std::vector<double> x;
    std::vector<double> y;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        x.push_back((positions[i] - positions[0]) / kUnit);
        y.push_back((means[i] - means[0]) / kUnit);
    }
    const double x0 = positions[0] / kUnit;
    const double y0 = means[0] / kUnit;
    const auto [a, b] = FitQuadratic(x, y);
    const auto [root1, root2] = SolveQuadratic(a, b - 2 * a * x0, a * x0 * x0 - b * x0 + y0);

    const int nearest = positions[IndexOfSmallestAbs(means)];
    const double hint = nearest / kUnit;
    const double estimate = (std::abs(root1 - hint) <= std::abs(root2 - hint) ? root1 : root2) * kUnit;
    // A fit that fails gives NaN, which fails this test too.
    return estimate >= 0 && estimate < dataLength ? static_cast<int>(estimate) : nearest;
}

CRepairEngine::Curve CRepairEngine::FitQuadratic(std::span<const double> x, std::span<const double> y)
{
    double s4 = 0;
    double s3 = 0;
    double s2 = 0;
    double s2y = 0;
    double s1y = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double square = x[i] * x[i];
        s4 += square * square;
        s3 += square * x[i];
        s2 += square;
        s2y += square * y[i];
        s1y += x[i] * y[i];
    }
    const double b = (s4 * s1y - s3 * s2y) / (s2 * s4 - s3 * s3);
    return {(s2y - s3 * b) / s4, b};
}

std::array<double, 2> CRepairEngine::SolveQuadratic(double a, double b, double c)
{
    const double root = std::sqrt(b * b - 4 * a * c);
    return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}
