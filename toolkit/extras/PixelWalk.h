#pragma once

// What the picture utilities of this folder share.

#include "toolkit/ImageData.h"

#include <QRect>

#include <algorithm>

/// The pixels that a record really holds: none when it is empty, whatever size marks it as such.
inline QRect AreaOf(const CImageData& image)
{
    return image.pixels.empty() ? QRect() : QRect(0, 0, image.width, image.height);
}

/// The point of the area that is nearest to (x, y).
inline QPoint NearestIn(const QRect& area, int x, int y)
{
    return {std::clamp(x, area.left(), area.right()), std::clamp(y, area.top(), area.bottom())};
}

/// Calls `visit(x, y)` for every point of the area, row by row.
template <typename Visit>
void ForEachPixel(const QRect& area, const Visit& visit)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            visit(x, y);
    }
}
