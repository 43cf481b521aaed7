/// A chain of cubic curves that something can travel along.
#pragma once

#include <vector>

#include "engine/math/Math.h"

class BezierPath {
public:
    BezierPath() = default;
    /// Four points for each curve: its start, two handles and its end. Throws on any other count.
    explicit BezierPath(std::vector<Vec3> controlPoints);

    /// The point after `ratio` (held to 0..1) of the path's length. An empty path is at the origin.
    Vec3 PointAt(float ratio) const;
    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

private:
    /// The whole part of `position` picks the curve, and the rest is its parameter.
    Vec3 Evaluate(float position) const;

    std::vector<Vec3> _controlPoints;
    std::vector<float> _distances;  ///< From the start, at even steps of the parameter.
};
