#pragma once

/// The plain records that the simulation and its backend pass between them.

#include <memory>

#include "engine/math/Math.h"

struct Mesh;

namespace detail {

struct RigidPose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    Vec3 ToWorld(const Vec3& point) const { return position + rotation * point; }
    RigidPose ToWorld(const RigidPose& pose) const { return {ToWorld(pose.position), rotation * pose.rotation}; }
    RigidPose ToLocal(const RigidPose& pose) const {
        const Quat inverse = glm::conjugate(rotation);
        return {inverse * (pose.position - position), inverse * pose.rotation};
    }

    bool operator==(const RigidPose&) const = default;
};

/// A collider's form as plain data, centred on its own origin.
struct Geometry {
    enum class Kind { None, Box, Sphere, Capsule, Plane, Hull, Triangles };

    Kind kind = Kind::None;
    Vec3 size{1};  // The full extents; for the two mesh kinds, the scale of the mesh.
    int axis = 1;  // A capsule's long axis.
    std::shared_ptr<const Mesh> mesh;

    bool IsRound() const { return kind == Kind::Sphere || kind == Kind::Capsule; }
    /// This form on an object of the given scale. Round forms stay round.
    Geometry Scaled(const Vec3& scale) const;
    /// Equal but for the rounding noise that a turning parent puts on an object's scale.
    bool Resembles(const Geometry& other) const;

    bool operator==(const Geometry&) const = default;
};

}  // namespace detail
