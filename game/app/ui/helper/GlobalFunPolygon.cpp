/*
 * Tests a point against each edge in turn, first for lying on it, then for a crossing by a ray
 * towards larger x; an odd number of crossings means inside.
 */
#include "app/ui/helper/GlobalFunPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace GlobalFun {

bool isPointInPolygon(std::span<const engine::Vec2> vertices, engine::Vec2 point) {
    const std::size_t n = vertices.size();
    if (n < 3) {
        return false;
    }
    constexpr double kEpsilon = 1e-6;
    const double px = point.x;
    const double py = point.y;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double ax = vertices[i].x;
        const double ay = vertices[i].y;
        const double bx = vertices[j].x;
        const double by = vertices[j].y;
        const double cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        // The cross product is zero on the edge's whole line, so the box check rejects points past
        // its ends: (5,0) is in line with (0,0)-(4,0), but 5 > 4.
        if (std::abs(cross) <= kEpsilon * std::max(1.0, std::hypot(bx - ax, by - ay)) &&
            px >= std::min(ax, bx) - kEpsilon && px <= std::max(ax, bx) + kEpsilon &&
            py >= std::min(ay, by) - kEpsilon && py <= std::max(ay, by) + kEpsilon) {
            return true;
        }
        // Half-open: an edge counts only when one end lies above the point's height and the other does not.
        if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace GlobalFun
