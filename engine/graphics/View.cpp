/*
 * Works out a camera's matrix and frustum planes once, on construction, and uses them to convert
 * points and to cull boxes.
 */
#include "engine/graphics/View.h"

#include <glm/gtc/matrix_transform.hpp>

View::View(Vec3 position, Quat rotation, const Mat4& projection, Vec2 size)
    : _position(position),
      _rotation(rotation),
      _forward(rotation * Axis::Forward),
      _size(size),
      _orthographic(projection[3][3] != 0),
      _projection(projection),
      _worldToClip(glm::translate(projection * glm::mat4_cast(glm::inverse(rotation)), -position)) {
    // A point is in the frustum when -w <= x, y, z <= w in clip space. Each inequality becomes a
    // plane whose dot product with the point is negative outside.
    const Mat4 rows = glm::transpose(_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

View View::OfScreen(Vec2 size) {
    constexpr float AnyDepth = 1e6f;
    const Vec2 half = size / 2.0f;
    return {{half, 0}, NoRotation, glm::ortho(-half.x, half.x, -half.y, half.y, -AnyDepth, AnyDepth), size};
}

Vec3 View::WorldToViewport(Vec3 world) const {
    const Vec4 clip = _worldToClip * Vec4(world, 1);
    // With a perspective projection, such a point lies level with the eye and has no place in the
    // picture.
    if (clip.w == 0) return Vec3(0);
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, DepthOf(world)};
}

Vec3 View::ViewportToWorld(Vec3 viewport) const {
    // A perspective picture widens with depth: at depth 10 and scale 2 its half width is 5. An
    // orthographic one keeps its size.
    const Vec2 halfSize = Vec2(_orthographic ? 1 : viewport.z) / Vec2(_projection[0][0], _projection[1][1]);
    return _position + _rotation * Vec3((Vec2(viewport) * 2.0f - 1.0f) * halfSize, viewport.z);
}

bool View::Sees(const Bounds& world) const {
    if (world.IsEmpty()) return false;
    const Vec4 center(world.Center(), 1);
    const Vec3 extents = world.Extents();
    return std::ranges::none_of(_planes, [&](const Vec4& plane) {
        // The second term is the box's reach towards the plane. The planes are not normalised, but
        // both terms scale alike, so the sign holds.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) < 0;
    });
}
