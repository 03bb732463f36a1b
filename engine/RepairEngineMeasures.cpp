#include "engine/RepairEngine.h"

#include <algorithm>

namespace {

/// The edge term compares so many rows above an edge with as many below it.
constexpr int kEdgeRows = 2;
constexpr int kTopEdgeWidth = 16;
constexpr int kLeftEdgeHeight = 8;
constexpr int kPointWindowWidth = 32;

/// The jump in column `x` across the edge above row `y`.
int EdgeTerm(PixelView picture, int x, int y)
{
    int jump = 0;
    for (int channel = 0; channel < PixelView::kChannels; ++channel) {
        // The sums wrap at 8 bits on purpose: scores, and so the candidates kept, depend on it.
        const std::uint8_t above = picture.At(x, y - 1)[channel] + picture.At(x, y - 2)[channel];
        const std::uint8_t below = picture.At(x, y)[channel] + picture.At(x, y + 1)[channel];
        jump += std::abs(above - below);
    }
    return jump;
}

int SumOfEdgeTerms(PixelView picture, int y, int firstX, int endX, int step = 1)
{
    int sum = 0;
    for (int x = firstX; x < endX; x += step)
        sum += EdgeTerm(picture, x, y);
    return sum;
}

} // namespace

bool CRepairEngine::PrepareRun()
{
    PrepareWorkingCopy();
    if (!m_decoder->LoadReference())
        return false;
    m_pictureSize = {m_decoder->Reference().width, m_decoder->Reference().height};
    if (!IsMeasurable(m_damagePoint, m_pictureSize))
        return false;

    const int x = m_damagePoint.x();
    const int rowsBelow = m_pictureSize.height() - m_damagePoint.y();
    m_topEdgeWidth = std::min(kTopEdgeWidth, m_pictureSize.width() - x);
    m_leftEdgeHeight = x != 0 && rowsBelow >= m_settings.blockHeight ? kLeftEdgeHeight : 0;
    m_lowerEdgeWidth = rowsBelow >= m_settings.blockHeight + kEdgeRows ? x : 0;
    return true;
}

bool CRepairEngine::IsMeasurable(QPoint point, QSize pictureSize)
{
    return point.x() >= 0 && point.x() < pictureSize.width() && point.y() >= kEdgeRows &&
           point.y() <= pictureSize.height() - kEdgeRows;
}

CRepairEngine::PointWindow CRepairEngine::SetPointWindows(QPoint point, int pictureWidth)
{
    return {std::min(kPointWindowWidth, point.x()), std::min(kPointWindowWidth, pictureWidth - point.x())};
}

int CRepairEngine::EdgeMeasure(PixelView picture, PointWindow window, QPoint point)
{
    return SumOfEdgeTerms(picture, point.y(), point.x() - window.left, point.x() + window.right);
}

int CRepairEngine::BoundaryDamageScore(PixelView picture, int step) const
{
    step = std::clamp(step, 1, picture.width);
    const int x = m_damagePoint.x();
    const int y = m_damagePoint.y();

    int score = SumOfEdgeTerms(picture, y, x, x + m_topEdgeWidth);
    for (int row = y; row < y + m_leftEdgeHeight; ++row) {
        for (int channel = 0; channel < PixelView::kChannels; ++channel)
            score += std::abs(picture.At(x - 1, row)[channel] - picture.At(x, row)[channel]);
    }
    score += SumOfEdgeTerms(picture, y, x + m_topEdgeWidth, picture.width, step);
    score += SumOfEdgeTerms(picture, y + m_settings.blockHeight, 0, m_lowerEdgeWidth, step);
    return score;
}

int CRepairEngine::BoundaryDamageScore(int step)
{
    const int rowsBelow =
        m_lowerEdgeWidth > 0 ? m_settings.blockHeight + kEdgeRows : std::max(m_leftEdgeHeight, kEdgeRows);
    return BoundaryDamageScore(m_decoder->Rows(m_damagePoint.y() - kEdgeRows, m_damagePoint.y() + rowsBelow),
                               step);
}

int CRepairEngine::RegionScore()
{
    const auto measureAt = [this](QPoint point) {
        if (!IsMeasurable(point, m_pictureSize))
            return 0;
        return EdgeMeasure(m_decoder->Rows(point.y() - kEdgeRows, point.y() + kEdgeRows),
                           SetPointWindows(point, m_pictureSize.width()), point);
    };
    int score = measureAt(m_damagePoint);
    for (const QPoint point : m_boundaryPoints)
        score += measureAt(point);
    return score;
}

std::optional<int> CRepairEngine::FirstDiffOffset()
{
    const std::optional<std::size_t> index = m_decoder->FirstDifferentByte();
    if (!index)
        return std::nullopt;
    return RasterOffset(m_damagePoint, PixelOfByte(*index, m_pictureSize), m_pictureSize);
}

QPoint CRepairEngine::PixelOfByte(std::size_t index, QSize pictureSize)
{
    const std::size_t stride = RowStride(pictureSize.width());
    return {static_cast<int>(index % stride / PixelView::kChannels), static_cast<int>(index / stride)};
}

int CRepairEngine::RasterOffset(QPoint damagePoint, QPoint pixel, QSize pictureSize)
{
    return (damagePoint.y() - pixel.y()) * pictureSize.width() + damagePoint.x() - pixel.x();
}
