#include "engine/graphics/MeshPainter.h"

#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shading.h"
#include "engine/graphics/View.h"

namespace {

constexpr std::uint32_t NotListed = ~0u;

/// Makes the finished vertex for a corner of one placed mesh.
class VertexShader {
public:
    VertexShader(const Mesh& mesh, const Mat4& toWorld, const Surface& surface, const Shading& shading)
        : _mesh(mesh), _toWorld(toWorld), _surface(surface), _shading(shading) {
        // Unlike the inverse transpose, the cofactors exist also for an object that is squashed flat.
        const Vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
        _normalToWorld = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
        _mirrored = glm::dot(x, _normalToWorld[0]) < 0;
        if (_mirrored) _normalToWorld *= -1.0f;
    }

    bool IsMirrored() const { return _mirrored; }

    /// Fills a vertex in in place. Copying a finished one into the list would stall the processor: the copy reads its
    /// bytes back in wider words than they were written in.
    void Shade(std::uint32_t index, Vertex& vertex) const {
        vertex.position = _toWorld * Vec4(_mesh.vertices[index], 1);
        if (_surface.texture && Has(_mesh.uv)) {
            vertex.uv = _mesh.uv[index] * _surface.textureScale + _surface.textureOffset;
        }
        Color color = Has(_mesh.colors) ? _mesh.colors[index].ToColor() * _surface.color : _surface.color;
        if (_surface.lit && Has(_mesh.normals)) color = color * LightAt(vertex.position, _mesh.normals[index]);
        vertex.color = color + _surface.emission.WithAlpha(0);
    }

private:
    bool Has(const auto& channel) const { return channel.size() == _mesh.vertices.size(); }

    Color LightAt(Vec3 position, Vec3 localNormal) const {
        const Vec3 normal = _normalToWorld * localNormal;
        const float length = glm::length(normal);
        if (length == 0) return Color::White;
        const Vec3 light = _shading.LightAt(position, normal * (1 / length));
        return {light.r, light.g, light.b};
    }

    const Mesh& _mesh;
    const Mat4& _toWorld;
    const Surface& _surface;
    const Shading& _shading;
    glm::mat3 _normalToWorld;
    bool _mirrored;
};

}  // namespace

void MeshPainter::Project(const Mesh& mesh, const Mat4& toClip) {
    _projected.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec4 p = toClip * Vec4(mesh.vertices[i], 1);
        const unsigned outside =
            (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z > p.w) << 4;
        _projected[i] = {{p.x, p.y, p.w}, outside, NotListed};
    }
}

void MeshPainter::Paint(const Mesh& mesh, const Mat4& toWorld, const Surface& surface, const DrawQueue& queue,
                        TriangleList& list) {
    Project(mesh, queue.GetView().WorldToClip() * toWorld);
    const VertexShader shader(mesh, toWorld, surface, queue.GetShading());
    const auto listed = [&](std::uint32_t index) {
        std::uint32_t& indexInList = _projected[index].indexInList;
        if (indexInList == NotListed) {
            indexInList = static_cast<std::uint32_t>(list.Vertices().size());
            shader.Shade(index, list.NewVertex());
        }
        return indexInList;
    };

    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        const Projected &pa = _projected.at(a), &pb = _projected.at(b), &pc = _projected.at(c);
        if ((pa.outside & pb.outside & pc.outside) != 0) continue;
        // The sign of this volume is the winding on screen, also for a triangle that reaches behind the camera.
        const bool clockwise = glm::dot(pa.point, glm::cross(pb.point - pa.point, pc.point - pa.point)) < 0;
        if (clockwise == shader.IsMirrored() && !surface.doubleSided) continue;
        list.AddTriangle(listed(a), listed(b), listed(c));
    }
}
