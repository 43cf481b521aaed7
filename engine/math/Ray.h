/// A half-line.
#pragma once

#include "engine/math/Math.h"

// Pairs a start with a unit direction, so distances along it are true lengths.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};
