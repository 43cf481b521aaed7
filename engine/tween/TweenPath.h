/// A Bezier path that stands in a scene and moves with its object.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TweenPath : public Component {
public:
    std::vector<Vec3> points;  ///< In the object's space; four for each curve, as in BezierPath.

    /// In the world.
    std::vector<Vec3> ControlPoints() const {
        std::vector<Vec3> world;
        for (const Vec3 point : points) world.push_back(Object().TransformPoint(point));
        return world;
    }
};
