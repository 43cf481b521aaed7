#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

/// What one camera sees at one moment: its pose, projection and frustum.
class View {
public:
    /// `size` is that of the picture, in pixels.
    View(Vec3 position, Quat rotation, const Mat4& projection, Vec2 size);
    /// The overlay's view: one unit is one pixel from the bottom left, and depth is ignored.
    static View OfScreen(Vec2 size);

    Vec3 Position() const { return _position; }
    Vec3 Right() const { return _rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return _rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return _forward; }
    Vec2 Size() const { return _size; }
    bool IsOrthographic() const { return _orthographic; }
    const Mat4& WorldToClip() const { return _worldToClip; }

    /// Distance in front of the camera, along its forward axis.
    float DepthOf(Vec3 world) const { return glm::dot(world - _position, _forward); }
    /// x and y from (0, 0) at the bottom left to (1, 1) at the top right; z is the depth.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec2 WorldToPixels(Vec3 world) const { return Vec2(WorldToViewport(world)) * _size; }

    /// False only when the box lies wholly outside one of the frustum's planes.
    bool Sees(const Bounds& world) const;

private:
    Vec3 _position;
    Quat _rotation;
    Vec3 _forward;
    Vec2 _size;
    bool _orthographic;
    Mat4 _projection;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;
};
