/*
 * Gives each position its share of the line by index, not by length: three positions get 0, 0.5
 * and 1.
 */
#include "engine/graphics/LineRenderer.h"

std::vector<RibbonRenderer::Point> LineRenderer::Points() const {
    std::vector<Point> points;
    for (const Vec3& position : positions) {
        points.push_back({useWorldSpace ? position : Object().TransformPoint(position),
                          InverseLerp(0, positions.size() - 1.0f, points.size())});
    }
    return points;
}
