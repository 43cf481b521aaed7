/*
 * Tests two polygons for overlap by looking for an edge whose perpendicular separates them. This
 * is exact only for convex shapes, and both polygons' edges have to be tried.
 */
#include "ui/widgets/Polygon.h"

#include <algorithm>
#include <limits>

namespace {

struct Range {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

Range Project(const Polygon& polygon, Vec2 axis) {
    Range range;
    for (const Vec2& point : polygon.Points) {
        range.min = std::min(range.min, glm::dot(point, axis));
        range.max = std::max(range.max, glm::dot(point, axis));
    }
    return range;
}

bool HasSeparatingEdge(const Polygon& polygon, const Polygon& other) {
    for (size_t i = 0; i < polygon.Points.size(); ++i) {
        const Vec2 from = polygon.Points[i];
        const Vec2 to = polygon.Points[(i + 1) % polygon.Points.size()];
        // Perpendicular to the edge: (0, 0) to (2, 0) gives (0, -2). Its length scales both ranges
        // alike, so it needs no normalising.
        const Vec2 axis{to.y - from.y, from.x - to.x};
        const Range own = Project(polygon, axis);
        const Range others = Project(other, axis);
        // Strict comparisons, so polygons that only touch count as intersecting.
        if (own.max < others.min || own.min > others.max) return true;
    }
    return false;
}

}  // namespace

bool Polygon::IsPolygonsIntersecting(const Polygon& a, const Polygon& b) {
    if (a.Points.empty() || b.Points.empty()) return true;
    return !HasSeparatingEdge(a, b) && !HasSeparatingEdge(b, a);
}
