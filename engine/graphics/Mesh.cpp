/*
 * Empties a mesh except for its name, and works out its bounds and normals afresh from its
 * vertices and triangles.
 */
#include "engine/graphics/Mesh.h"

void Mesh::Clear() { *this = {.name = std::move(name)}; }

void Mesh::RecalculateBounds() {
    bounds = {};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = vertices.at(triangles[i]), b = vertices.at(triangles[i + 1]), c = vertices.at(triangles[i + 2]);
        // Left at its full length, twice the face's area, so that larger faces weigh more in the
        // mean.
        const Vec3 face = glm::cross(b - a, c - a);
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex that no face uses, or whose faces cancel out, points up, since a zero normal
        // would make it take no light.
        normal = length > 0 ? normal / length : Axis::Up;
    }
}
