#include "engine/graphics/MeshPainter.h"

#include <stdexcept>

#include "engine/graphics/DrawQueue.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shading.h"
#include "engine/graphics/View.h"

namespace {

constexpr std::uint32_t NotListed = ~0u, Listed = 0;

/// Makes the finished vertex for a corner of one placed mesh. It keeps its own copy of all that it reads, so that
/// writing a vertex cannot make the compiler read it again.
class VertexShader {
public:
    VertexShader(const Mesh& mesh, const Mat4& toWorld, const Surface& surface, const Shading& shading)
        : _vertices(mesh.vertices.data()),
          _uv(surface.texture ? Channel(mesh, mesh.uv) : nullptr),
          _colors(Channel(mesh, mesh.colors)),
          _normals(surface.lit ? Channel(mesh, mesh.normals) : nullptr),
          _toWorld(toWorld),
          _color(Lanes(surface.color)),
          _emission(Lanes(surface.emission.WithAlpha(0))),
          _textureScale(surface.textureScale),
          _textureOffset(surface.textureOffset),
          _shading(shading) {
        // Unlike the inverse transpose, the cofactors exist also for an object that is squashed flat.
        const Vec3 x(toWorld[0]), y(toWorld[1]), z(toWorld[2]);
        _normalToWorld = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
        _mirrored = glm::dot(x, _normalToWorld[0]) < 0;
        if (_mirrored) _normalToWorld *= -1.0f;
    }

    bool IsMirrored() const { return _mirrored; }

    /// Fills a vertex in in place. Copying a finished one into the list would stall the processor: the copy reads its
    /// bytes back in wider words than they were written in. The colour is worked out in four lanes at once, channel by
    /// channel exactly as Color's operators would.
    void Shade(std::uint32_t index, Vertex& vertex) const {
        const Vec3 position = _toWorld * Vec4(_vertices[index], 1);
        vertex.position = position;
        if (_uv) vertex.uv = _uv[index] * _textureScale + _textureOffset;
        Vec4 color = _color;
        if (_colors) {
            const Color32 own = _colors[index];
            color = Vec4(own.r, own.g, own.b, own.a) / 255.0f * _color;
        }
        if (_normals) color *= LightAt(position, _normals[index]);
        color += _emission;
        vertex.color = Color{color.r, color.g, color.b, color.a};
    }

private:
    /// The channel's entries, or null unless it has one for each vertex.
    template <class T>
    static const T* Channel(const Mesh& mesh, const std::vector<T>& channel) {
        return channel.size() == mesh.vertices.size() ? channel.data() : nullptr;
    }

    static Vec4 Lanes(Color color) { return {color.r, color.g, color.b, color.a}; }

    Vec4 LightAt(Vec3 position, Vec3 localNormal) const {
        const Vec3 normal = _normalToWorld * localNormal;
        const float length = glm::length(normal);
        if (length == 0) return Vec4(1);
        return Vec4(_shading.LightAt(position, normal * (1 / length)), 1);
    }

    const Vec3* _vertices;
    const Vec2* _uv;
    const Color32* _colors;
    const Vec3* _normals;
    Mat4 _toWorld;
    glm::mat3 _normalToWorld;
    Vec4 _color, _emission;
    Vec2 _textureScale, _textureOffset;
    const Shading& _shading;
    bool _mirrored;
};

}  // namespace

void MeshPainter::Project(const Mesh& mesh, const Mat4& toClip) {
    const Mat4 matrix = toClip;  // A copy, which the stores below cannot change.
    _projected.resize(mesh.vertices.size());
    Projected* out = _projected.data();
    for (const Vec3& vertex : mesh.vertices) {
        const Vec4 p = matrix * Vec4(vertex, 1);
        const unsigned outside =
            (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z > p.w) << 4;
        *out++ = {{p.x, p.y, p.w}, outside};
    }
}

void MeshPainter::Choose(const Mesh& mesh, bool mirrored, bool doubleSided) {
    const std::size_t vertexCount = mesh.vertices.size();
    _indexInList.assign(vertexCount, NotListed);
    _kept.clear();
    const Projected* projected = _projected.data();
    std::uint32_t* indexInList = _indexInList.data();
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (std::max({a, b, c}) >= vertexCount) throw std::out_of_range("a mesh's triangle names a missing vertex");
        const Projected &pa = projected[a], &pb = projected[b], &pc = projected[c];
        if ((pa.outside & pb.outside & pc.outside) != 0) continue;
        // The sign of this volume is the winding on screen, also for a triangle that reaches behind the camera.
        const bool clockwise = glm::dot(pa.point, glm::cross(pb.point - pa.point, pc.point - pa.point)) < 0;
        if (clockwise == mirrored && !doubleSided) continue;
        _kept.insert(_kept.end(), {a, b, c});
        indexInList[a] = indexInList[b] = indexInList[c] = Listed;
    }
}

void MeshPainter::Paint(const Mesh& mesh, const Mat4& toWorld, const Surface& surface, const DrawQueue& queue,
                        TriangleList& list) {
    Project(mesh, queue.GetView().WorldToClip() * toWorld);
    const VertexShader shader(mesh, toWorld, surface, queue.GetShading());
    Choose(mesh, shader.IsMirrored(), surface.doubleSided);
    if (_kept.empty()) return;

    // The used vertices go into the list in the mesh's order, each shaded once.
    const auto first = static_cast<std::uint32_t>(list.Vertices().size());
    auto next = first;
    for (std::uint32_t& indexInList : _indexInList) {
        if (indexInList == Listed) indexInList = next++;
    }
    const std::span<Vertex> vertices = list.NewVertices(next - first);
    for (std::uint32_t i = 0; i < _indexInList.size(); ++i) {
        if (_indexInList[i] != NotListed) shader.Shade(i, vertices[_indexInList[i] - first]);
    }
    const std::span<std::uint32_t> indices = list.NewIndices(_kept.size());
    for (std::size_t i = 0; i < _kept.size(); ++i) indices[i] = _indexInList[_kept[i]];
}
