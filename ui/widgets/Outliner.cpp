/*
 * Averages the normals of vertices that share a place, and stores the result in spare texture
 * coordinates of the mesh itself. Positions, normals and tangents are only read, so processing a
 * mesh that several renderers share again gives the same result.
 */
#include "ui/widgets/Outliner.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace {

constexpr float WeldDistance = 0.001f;

std::vector<std::vector<size_t>> GroupCoincident(const std::vector<Vec3>& vertices) {
    std::vector<std::vector<size_t>> groups;
    std::vector<bool> grouped(vertices.size());
    for (size_t first = 0; first < vertices.size(); ++first) {
        if (grouped[first]) continue;
        auto& group = groups.emplace_back(1, first);
        for (size_t other = first + 1; other < vertices.size(); ++other) {
            // Distance is measured from the group's first vertex, so groups do not chain: of
            // points at 0, 0.0008 and 0.0016 the third starts its own.
            if (grouped[other] || glm::distance(vertices[first], vertices[other]) > WeldDistance) continue;
            grouped[other] = true;
            group.push_back(other);
        }
    }
    return groups;
}

/// Zero where the normal and tangent make no frame.
Vec3 ThroughTangentFrame(Vec3 direction, Vec3 normal, Vec4 tangent) {
    const Vec3 bitangent = glm::cross(normal, Vec3(tangent)) * tangent.w;
    const glm::mat3 frame = glm::transpose(glm::mat3(Vec3(tangent), bitangent, normal));
    return glm::determinant(frame) == 0 ? Vec3(0) : glm::inverse(frame) * direction;
}

}  // namespace

Mesh& Outliner::ProcessMesh(Mesh& m) {
    m.uv2.assign(m.vertices.size(), Vec2(0));
    m.uv3.assign(m.vertices.size(), Vec2(0));
    // Without a normal for each vertex, the zeros just written stay.
    if (m.normals.size() < m.vertices.size()) return m;

    for (const auto& group : GroupCoincident(m.vertices)) {
        Vec3 average(0);
        // The average is not normalised: (1, 0, 0) and (0, 1, 0) give (0.5, 0.5, 0).
        for (const size_t k : group) average += m.normals[k] / static_cast<float>(group.size());
        for (const size_t k : group) {
            // A vertex without a tangent keeps its zeros.
            if (k >= m.tangents.size()) continue;
            const Vec3 stored = ThroughTangentFrame(average, m.normals[k], m.tangents[k]);
            m.uv2[k] = {stored.x, stored.y};
            m.uv3[k] = {stored.z, 0};
        }
    }
    return m;
}

void Outliner::OnStart() {
    for (const auto& renderer : Object().GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh) ProcessMesh(*renderer->mesh);
    }
}
