#include "toolkit/ImageFunc.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/extras/PixelWalk.h"

#include <cmath>

namespace {

/// Positions and the factors of the product table are fixed-point numbers.
constexpr int kFractionBits = 10;
constexpr int kOne = 1 << kFractionBits;

/// [level][factor] is the level times the factor, rounded down.
using ProductTable = std::vector<std::array<std::uint8_t, kOne>>;

const ProductTable& Products()
{
    static const ProductTable table = [] {
        ProductTable products(256);
        for (int level = 0; level < std::ssize(products); ++level) {
            for (int factor = 0; factor < kOne; ++factor)
                products[level][factor] = level * factor >> kFractionBits;
        }
        return products;
    }();
    return table;
}

std::uint8_t Blend2(std::uint8_t from, std::uint8_t to, int weight)
{
    if (weight >= CImageFunc::kWeightScale)
        return to;
    const int factor = std::max(weight, 0) * (kOne / CImageFunc::kWeightScale);
    // One factor serves both levels, so that the rounding cancels out when they are equal.
    return from - Products()[from][factor] + Products()[to][factor];
}

/// The blend weight of a fixed-point position, from the upper 8 bits of its fraction.
int WeightOf(std::int64_t position)
{
    constexpr int kWeightBits = 8;
    const int step = static_cast<int>(position & (kOne - 1)) >> (kFractionBits - kWeightBits);
    return step * (CImageFunc::kWeightScale >> kWeightBits);
}

/// The colour between the pixels; nothing outside `bounds`, which must lie within the picture.
std::optional<Colour> Sample(const CImageData& source, const QRect& bounds, QPointF position)
{
    const std::int64_t fixedX = std::llround(position.x() * kOne);
    const std::int64_t fixedY = std::llround(position.y() * kOne);
    const int x = static_cast<int>(fixedX >> kFractionBits);
    const int y = static_cast<int>(fixedY >> kFractionBits);
    if (!bounds.contains(x, y))
        return std::nullopt;
    const auto corner = [&](int right, int down) {
        const QPoint point = NearestIn(bounds, x + right, y + down);
        return CImageFunc::GetPixelRgb(source, point.x(), point.y());
    };
    return CImageFunc::Blend4({corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, WeightOf(fixedX),
                              WeightOf(fixedY));
}

} // namespace

Colour CImageFunc::Blend4(const std::array<Colour, 4>& corners, int weightX, int weightY)
{
    const auto blend = [&](int channel) {
        std::array<std::uint8_t, 4> levels = {};
        std::transform(corners.begin(), corners.end(), levels.begin(),
                       [channel](Colour corner) { return ChannelOf(corner, channel); });
        return Blend4Grey(levels, weightX, weightY);
    };
    return MakeColour(blend(0), blend(1), blend(2));
}

std::uint8_t CImageFunc::Blend4Grey(const std::array<std::uint8_t, 4>& corners, int weightX, int weightY)
{
    return Blend2(Blend2(corners[0], corners[1], weightX), Blend2(corners[2], corners[3], weightX), weightY);
}

CImageData CImageFunc::Rotate(const CImageData& source, double degrees)
{
    const QRect whole = AreaOf(source);
    CImageData target;
    RotateRegion(target, source, degrees, whole.size(), whole, whole);
    return target;
}

void CImageFunc::RotateRegion(CImageData& target, const CImageData& source, double degrees, QSize centreSize,
                              const QRect& region, const QRect& bounds)
{
    if (region.isEmpty())
        return;
    target.Allocate(region.width(), region.height());

    const QPointF centre((centreSize.width() - 1) / 2.0, (centreSize.height() - 1) / 2.0);
    const double sine = std::sin(CKesodraw::DegToRad(degrees));
    const double cosine = std::cos(CKesodraw::DegToRad(degrees));
    const QRect readable = bounds & AreaOf(source);
    ForEachPixel(region, [&](int x, int y) {
        const QPointF arm = QPointF(x, y) - centre;
        const QPointF turned(arm.x() * cosine - arm.y() * sine, arm.x() * sine + arm.y() * cosine);
        if (const std::optional<Colour> colour = Sample(source, readable, centre + turned))
            SetPixelRgb(target, x - region.x(), y - region.y(), *colour);
    });
}
