#include "toolkit/Kesodraw.h"

#include <cmath>

double CKesodraw::DegToRad(double degrees)
{
    return PI * degrees / 180;
}

QPoint CKesodraw::RotatePoint(QPoint point, QPoint centre, double radians)
{
    const QPointF arm = point - centre;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return centre + QPointF(arm.x() * cosine + arm.y() * sine, arm.y() * cosine - arm.x() * sine).toPoint();
}

std::array<QPoint, 4> CKesodraw::RotatedBoxCorners(QPoint base, int length, int size, int tenthsOfDegree,
                                                   double scale)
{
    const int width = qRound(5 * scale * length * size);
    const int height = qRound(10 * scale * size);
    const auto corner = [&](int right, int up) {
        return RotatePoint(base + QPoint(right, -up), base, DegToRad(tenthsOfDegree / 10.0));
    };
    return {base, corner(width, 0), corner(width, height), corner(0, height)};
}
