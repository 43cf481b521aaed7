/*
 * Holds one shape of a model and how it is to be placed. Shaping and painting calls change the
 * stored mesh at once, in the shape's own axes, whereas placing calls only record position,
 * rotation, scale and copies. AppendTo combines these at the end, so a placing call made after
 * Repeat or MirrorX still moves every copy. A normal of zero marks a corner that takes no light.
 */
#include "engine/graphics/ModelPiece.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <map>

namespace {

constexpr float FullTurn = 2 * Pi;

/// Equal for corners that lie in the same place, though their faces do not share them.
using Place = std::array<long, 3>;

Place PlaceOf(Vec3 corner) {
    constexpr float StepsPerUnit = 1021;  // A prime, so that round coordinates do not fall on the edge of a step.
    // 0.5 becomes 510.5 and, shifted, 510.623, which rounds to 511. Unshifted it would lie right
    // on the edge, where a tiny error could part corners that belong together.
    const Vec3 steps = corner * StepsPerUnit + 0.123f;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

/// A repeatable offset in -1..1 on each axis. Art must not draw on the game's random numbers.
Vec3 Jitter(const Place& place, int seed) {
    std::uint64_t state = static_cast<std::uint64_t>(seed);
    const auto stir = [&state](long value) {
        state = (state ^ static_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15ull + 1;
        state ^= state >> 29;
        return static_cast<float>(state >> 48) / 32767.5f - 1;
    };
    for (const long coordinate : place) stir(coordinate);
    return {stir(1), stir(2), stir(3)};
}

void SmoothNormals(Mesh& mesh) {
    std::map<Place, Vec3> sums;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) sums[PlaceOf(mesh.vertices[i])] += mesh.normals[i];
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 sum = sums[PlaceOf(mesh.vertices[i])];
        // Opposed normals can cancel out and leave no direction; such corners keep their own.
        if (sum != Vec3(0)) mesh.normals[i] = glm::normalize(sum);
    }
}

/// How high a corner lies in its mesh, from 0 at the bottom to 1 at the top.
float HeightIn(const Mesh& mesh, Vec3 corner) {
    const float height = mesh.bounds.Size().y;
    // In a flat shape every corner counts as the bottom, which avoids dividing by zero.
    return height > 0 ? (corner.y - mesh.bounds.min.y) / height : 0;
}

void AppendTransformed(const Mesh& shape, const Mat4& transform, bool glows, Mesh& mesh) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // The inverse transpose keeps normals at right angles to their faces under an uneven scale.
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        const bool takesLight = !glows && shape.normals[i] != Vec3(0);
        mesh.vertices.emplace_back(transform * Vec4(shape.vertices[i], 1));
        mesh.normals.push_back(takesLight ? glm::normalize(normalTransform * shape.normals[i]) : Vec3(0));
    }
    mesh.colors.insert(mesh.colors.end(), shape.colors.begin(), shape.colors.end());
    mesh.uv.insert(mesh.uv.end(), shape.uv.begin(), shape.uv.end());

    // Mirroring reverses the winding, so the last two corners are swapped back: with base 24, the
    // triangle 0, 1, 2 becomes 24, 26, 25.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        mesh.triangles.push_back(base + shape.triangles[i]);
        mesh.triangles.push_back(base + shape.triangles[i + (mirrored ? 2 : 1)]);
        mesh.triangles.push_back(base + shape.triangles[i + (mirrored ? 1 : 2)]);
    }
}

}  // namespace

ModelPiece::ModelPiece(Mesh shape) : _shape(std::move(shape)) { _shape.RecalculateBounds(); }

ModelPiece& ModelPiece::At(Vec3 position) {
    _position = position;
    _rests = false;
    return *this;
}

ModelPiece& ModelPiece::On(float x, float y, float z) {
    _position = {x, y, z};
    _rests = true;
    return *this;
}

ModelPiece& ModelPiece::Turn(float x, float y, float z) {
    // Applied after the earlier turns, so each turn is about the model's axes and not the turned
    // piece's.
    _rotation = Euler(Vec3(x, y, z)) * _rotation;
    return *this;
}

ModelPiece& ModelPiece::Scale(float x, float y, float z) {
    _scale *= Vec3(x, y, z);
    return *this;
}

ModelPiece& ModelPiece::MirrorX() { return CopyBy(glm::scale(Mat4(1), Vec3(-1, 1, 1)), 2); }

ModelPiece& ModelPiece::MirrorZ() { return CopyBy(glm::scale(Mat4(1), Vec3(1, 1, -1)), 2); }

ModelPiece& ModelPiece::Repeat(int count, Vec3 step) { return CopyBy(glm::translate(Mat4(1), step), count); }

ModelPiece& ModelPiece::Around(int count, Vec3 axis) {
    return CopyBy(glm::rotate(Mat4(1), FullTurn / static_cast<float>(std::max(count, 1)), axis), count);
}

ModelPiece& ModelPiece::CopyBy(const Mat4& step, int count) {
    std::vector<Mat4> copies;
    Mat4 offset(1);
    // Multiplies the copies made so far: 2 copies repeated 5 times make 10. The first offset is
    // the identity, so a step of 6 gives 0, 6, 12, 18 and 24. A count of 0 leaves no copies, and
    // the piece adds nothing.
    for (int i = 0; i < count; ++i, offset = step * offset) {
        for (const Mat4& copy : _copies) copies.push_back(offset * copy);
    }
    _copies = std::move(copies);
    return *this;
}

ModelPiece& ModelPiece::Taper(float x, float z) {
    // The bounds stay as they were until Reshaped, so all corners are measured against the same
    // height. With x = 0.5, a corner halfway up has its x scaled by 0.75.
    for (Vec3& corner : _shape.vertices) corner *= glm::mix(Vec3(1), Vec3(x, 1, z), HeightIn(_shape, corner));
    Reshaped();
    return *this;
}

ModelPiece& ModelPiece::Rough(float amount, int seed) {
    // Corners in one place get the same offset, so neighbouring faces move together and no gap
    // opens.
    for (Vec3& corner : _shape.vertices) corner += amount * Jitter(PlaceOf(corner), seed);
    Reshaped();
    return *this;
}

ModelPiece& ModelPiece::Smooth() {
    // Remembered, because a later Taper or Rough works the normals out anew and must smooth them
    // again.
    _smooth = true;
    Reshaped();
    return *this;
}

ModelPiece& ModelPiece::Glow() {
    _glows = true;
    return *this;
}

ModelPiece& ModelPiece::InsideOut() {
    std::ranges::reverse(_shape.triangles);
    for (Vec3& normal : _shape.normals) normal = -normal;
    return *this;
}

void ModelPiece::Reshaped() {
    // The zeros are put back last, since both steps below may give such corners a normal.
    const std::vector<Vec3> before = _shape.normals;
    _shape.RecalculateBounds();
    _shape.RecalculateNormals();
    if (_smooth) SmoothNormals(_shape);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == Vec3(0)) _shape.normals[i] = Vec3(0);  // A glowing part of a nested model.
    }
}

ModelPiece& ModelPiece::Gradient(Color top) {
    for (std::size_t i = 0; i < _shape.vertices.size(); ++i) {
        _shape.colors[i] = Lerp(_shape.colors[i].ToColor(), top, HeightIn(_shape, _shape.vertices[i]));
    }
    return *this;
}

ModelPiece& ModelPiece::Top(Color color) {
    constexpr float MinimumUpwardness = 0.6f;
    return Paint([&](Vec3, Vec3 normal, Color present) { return normal.y > MinimumUpwardness ? color : present; });
}

ModelPiece& ModelPiece::Stripes(Color color, int count) {
    return Paint([&](Vec3 middle, Vec3, Color present) {
        // From 0.5 to 1.5 turns. Staying positive matters because the cast rounds towards zero,
        // which would double the width of the stripe around 0. With a count of 4, +x gives 4 and
        // is coloured, while +z gives 5 and is not.
        const float turns = std::atan2(middle.z, middle.x) / FullTurn + 1;
        return static_cast<int>(turns * static_cast<float>(count)) % 2 == 0 ? color : present;
    });
}

ModelPiece& ModelPiece::Paint(const std::function<Color(Vec3, Vec3, Color)>& paint) {
    // The corners of a face follow one another and belong to no other, so a face begins wherever a triangle uses
    // only corners beyond all those of the triangles before it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
    for (std::size_t i = 0; i < _shape.triangles.size(); i += 3) {
        spans.push_back(std::minmax({_shape.triangles[i], _shape.triangles[i + 1], _shape.triangles[i + 2]}));
    }
    // Merging needs the spans in order, and InsideOut reverses the triangles. A quad's spans 0 to
    // 2 and 0 to 3 merge into 0 to 3; the next face begins at 4.
    std::ranges::sort(spans);
    for (auto span = spans.begin(); span != spans.end();) {
        auto [first, last] = *span;
        for (; span != spans.end() && span->first <= last; ++span) last = std::max(last, span->second);

        Vec3 middle(0), normal(0);
        for (std::uint32_t i = first; i <= last; ++i) {
            middle += _shape.vertices[i];
            normal += _shape.normals[i];
        }
        const auto corners = static_cast<float>(last - first + 1);
        for (std::uint32_t i = first; i <= last; ++i) {
            _shape.colors[i] = paint(middle / corners, normal / corners, _shape.colors[i].ToColor());
        }
    }
    return *this;
}

Mat4 ModelPiece::Placement() const {
    const Mat4 posed = glm::scale(glm::mat4_cast(_rotation), _scale);
    Vec3 position = _position;
    if (_rests && !_shape.vertices.empty()) {
        // Measured when the model is built, so a Turn or Scale called after On still counts. A
        // centred box 2 high, set on y = 3, has its lowest corner at -1 and is placed at 4.
        float lowest = std::numeric_limits<float>::max();
        for (const Vec3& corner : _shape.vertices) lowest = std::min(lowest, (posed * Vec4(corner, 1)).y);
        position.y -= lowest;
    }
    return glm::translate(Mat4(1), position) * posed;
}

void ModelPiece::ReserveIn(Mesh& mesh) const {
    const auto grow = [&](auto& channel, std::size_t each) {
        // The vectors are still empty while the pieces reserve, so the capacity keeps the running
        // total: 24 vertices and then 40 make 64.
        channel.reserve(channel.capacity() + each * _copies.size());
    };
    grow(mesh.vertices, _shape.vertices.size());
    grow(mesh.normals, _shape.vertices.size());
    grow(mesh.colors, _shape.colors.size());
    grow(mesh.uv, _shape.uv.size());
    grow(mesh.triangles, _shape.triangles.size());
}

void ModelPiece::AppendTo(Mesh& mesh) const {
    const Mat4 placement = Placement();
    // The copy's transform comes last, so mirrors and turns are about the model's origin, not the
    // piece's centre.
    for (const Mat4& copy : _copies) AppendTransformed(_shape, copy * placement, _glows, mesh);
}
