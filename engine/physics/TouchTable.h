#pragma once

#include <array>
#include <map>

#include "engine/physics/ColliderState.h"

namespace detail {

/// Two colliders that are near each other, the one with the lower id first.
struct Pair {
    enum class Touch { None, Collision, Trigger };

    /// As they were when last near: either may be gone by the time its exit is sent.
    struct Side {
        Ref<Collider> collider;
        Ref<PhysicsBody> body;
        int layer = 0;
    };

    std::array<Side, 2> sides;
    std::unique_ptr<ContactCache> cache;
    std::vector<ContactPoint> contacts;  // Their normals point at the first side.
    Vec3 relativeVelocity{0};            // The second's less the first's.
    Touch touch = Touch::None;           // In this step.
    Touch lastTouch = Touch::None;
    bool near = false;
    bool layerChanged = false;
};

/// Remembers which colliders touch from step to step, and turns the differences into events.
class TouchTable {
public:
    explicit TouchTable(ShapeSpace& space) : _space(space) {}

    /// The record of two colliders that are near in this step, ready to find their contacts.
    Pair& Visit(const ColliderState& a, const ColliderState& b);
    bool AreTouching(const ColliderState& a, const ColliderState& b) const;

    /// Ends a step: first every exit, then the enters and stays, each in the order of the colliders' ids.
    void SendEvents();

private:
    ShapeSpace& _space;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> _pairs;
};

}  // namespace detail
