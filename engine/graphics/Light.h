#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

/// A lamp that adds to the daylight. It is worked out at the corners of faces, so it shows on models, not on the
/// middle of a large plain floor.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    float range = 10;
};
