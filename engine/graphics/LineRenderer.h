#pragma once

#include "engine/graphics/RibbonRenderer.h"

/// Draws a line through given positions.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  ///< Otherwise the positions are the object's own.

protected:
    std::vector<Point> Points() const override;
};
