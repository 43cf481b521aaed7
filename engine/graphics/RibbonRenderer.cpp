/*
 * Builds a band of triangles through the points a subclass supplies, widened at each point at
 * right angles to the line of sight. Draw adds two vertices for each point and joins them to the
 * two before, so fewer than two points give no triangles.
 */
#include "engine/graphics/RibbonRenderer.h"

#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/View.h"

Bounds RibbonRenderer::WorldBounds() const {
    // The edges lie half a width from the point, in a direction that depends on the camera, so the
    // box allows for the greater width along every axis.
    const Vec3 girth(std::max(startWidth, endWidth));
    Bounds bounds;
    for (const Point& point : Points()) bounds.Include(Bounds::FromCenter(point.position, girth));
    return bounds;
}

Surface RibbonRenderer::DefaultSurface() const { return {.blend = Blend::Alpha, .lit = false}; }

void RibbonRenderer::Draw(DrawQueue& queue, const Surface& surface) {
    const std::vector<Point> points = Points();
    const View& view = queue.GetView();
    TriangleList& list = ListFor(queue, surface);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [position, along] = points[i];
        // From the previous point to the next, which evens out the bends; at either end the point
        // itself stands in for the missing neighbour.
        const Vec3 direction = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 sight = view.IsOrthographic() ? view.Forward() : position - view.Position();
        const Vec3 across = Normalized(glm::cross(sight, direction)) * Lerp(startWidth, endWidth, along);
        const auto edge = [&](float side) {
            return list.AddVertex({.position = position + across * (side - 0.5f),
                                   .uv = Vec2(along, side) * surface.textureScale + surface.textureOffset,
                                   .color = Lerp(startColor, endColor, along) * surface.color});
        };
        const std::uint32_t left = edge(0), right = edge(1);
        if (i == 0) continue;
        // Relies on each point adding exactly two vertices in a row: left - 2 and right - 2 are
        // the previous point's edges.
        list.AddTriangle(left - 2, right - 2, right);
        list.AddTriangle(left - 2, right, left);
    }
}
