#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Bitmap.h"

/// A shape as how much of each pixel it covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A white picture, `reduction` times smaller than the shape, whose alpha is the distance to the shape's edge: a half
/// on it, and clear or solid `spread` of its own pixels outside or inside.
Bitmap DistanceFieldOf(const Coverage& shape, int reduction, float spread);
