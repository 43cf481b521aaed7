#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/BodyState.h"
#include "engine/physics/BoundsTree.h"
#include "engine/physics/Shape.h"

class Collider;

namespace detail {

/// What the simulation knows of a collider, from the moment it is enabled until it is disabled.
struct ColliderState {
    Collider* collider = nullptr;  // Null once it is disabled.
    std::uint64_t id = 0;          // Counts up, and so gives events their order.
    BodyState* body = nullptr;
    std::shared_ptr<Shape> shape;  // Null while it has no form.
    BoundsTree::Leaf leaf = nullptr;

    bool IsDynamic() const { return body && body->IsDynamic(); }
    /// Its body's motion in this step; null for scenery.
    Motion* GetMotion() const { return body ? &body->GetMotion() : nullptr; }
    Vec3 Velocity() const { return body ? body->GetMotion().velocity : Vec3(0); }
    Vec3 Travel() const { return body ? body->Travel() : Vec3(0); }

    // The settings that the shape was last made and placed from.
    Geometry geometry;
    Vec3 center{0};
    std::uint32_t transformVersion = 0;
    std::uint64_t bodiesVersion = 0;  // 0 until it is first placed.
};

}  // namespace detail
