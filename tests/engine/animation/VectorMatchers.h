/// Compares vectors within a tolerance.
#pragma once

#include <gmock/gmock.h>

#include "engine/math/Math.h"

// Both vectors become lists of x, y and z, so each axis has to be within the tolerance by itself.
inline testing::Matcher<Vec3> IsAbout(Vec3 expected, float tolerance = 0.001f) {
    const auto axes = [](Vec3 vector) { return std::vector{vector.x, vector.y, vector.z}; };
    return testing::ResultOf(axes, testing::Pointwise(testing::FloatNear(tolerance), axes(expected)));
}
