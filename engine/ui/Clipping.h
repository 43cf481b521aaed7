#pragma once

#include <span>
#include <vector>

#include "engine/ui/UIMesh.h"

/// The geometry behind masks and fills. Cutting triangles on the CPU keeps a canvas in one batch.
namespace detail {

/// Keeps the points p for which dot(normal, p) + offset is not negative.
struct ClipPlane {
    Vec3 normal;
    float offset = 0;

    static ClipPlane Through(Vec3 point, Vec3 normal) { return {normal, -glm::dot(normal, point)}; }
    float Distance(Vec3 point) const { return glm::dot(normal, point) + offset; }
};

/// Appends to `out` what all the planes keep of the mesh.
void AppendClipped(const UIMesh& mesh, std::span<const ClipPlane> planes, UIMesh& out);

/// Anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace detail
