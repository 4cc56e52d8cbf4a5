#pragma once
// How far apart two windows' middles stand, as the user sees them: frame centre against frame
// centre, in whole pixels along the axis where they differ the most.
#include <QRect>

#include <algorithm>
#include <cstdlib>

namespace zk::prueba {

inline int desvioDeCentros(const QRect& a, const QRect& b)
{
    // In half pixels, so an odd size has its exact middle.
    const int dx = 2 * (a.x() - b.x()) + a.width() - b.width();
    const int dy = 2 * (a.y() - b.y()) + a.height() - b.height();
    return (std::max(std::abs(dx), std::abs(dy)) + 1) / 2;
}

} // namespace zk::prueba
