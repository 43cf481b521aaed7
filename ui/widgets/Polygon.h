/// A convex polygon, for overlap tests.
#pragma once

#include <vector>

#include "engine/math/Math.h"

struct Polygon {
    std::vector<Vec2> Points;  ///< In order around the polygon.

    void AddPoint(Vec2 p) { Points.push_back(p); }
    void ResetPoints() { Points.clear(); }

    /// Polygons that merely touch intersect, and so does one without points.
    static bool IsPolygonsIntersecting(const Polygon& a, const Polygon& b);
};
