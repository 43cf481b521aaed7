/*
 * Builds triangle lists by adding vertices at the end and referring to them by index, so an index
 * holds until Clear.
 */
#include "engine/ui/UIMesh.h"

void UIMesh::Clear() {
    vertices.clear();
    indices.clear();
}

std::uint32_t UIMesh::AddVertex(const UIVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UIMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UIMesh::AddRect(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const UIVertex& pattern) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        UIVertex& vertex = vertices.emplace_back(pattern);
        vertex.position = Vec3(glm::mix(min, max, corner), 0);
        vertex.uv = glm::mix(uvMin, uvMax, corner);
    }
    // The two triangles share the diagonal from bottom left to top right and wind the same way. In
    // an empty mesh they are 0, 1, 2 and 0, 2, 3.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

std::size_t UIMesh::Append(const UIMesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // Indices move past the vertices already here: 2 becomes 6 after four.
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return first;
}
