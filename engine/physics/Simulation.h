#pragma once

#include <array>

#include "engine/World.h"
#include "engine/physics/ColliderSet.h"
#include "engine/physics/TouchTable.h"

namespace detail {

/// The physical world of one engine, and the order of work in a step.
class Simulation : public System {
public:
    static Simulation& Current();

    Vec3 gravity{0, -9.81f, 0};
    std::array<LayerMask, Physics::kLayerCount> ignoredLayers{};

    BodySet& Bodies() { return _bodies; }
    ColliderSet& Colliders() { return _colliders; }

    void OnBeforePhysicsStep() override;
    void OnPhysicsStep() override;
    void OnInput() override;

private:
    /// A point where a dynamic body's collider is held back.
    struct Restraint {
        const ColliderState* other;
        ContactPoint contact;  // Its normal points away from `other`.
    };

    void ShowBodies(float blend);
    void CollectMovers();
    bool CanMeet(const ColliderState& mover, const ColliderState& other) const;
    void FindContacts(const ColliderState& mover);
    void Restrain(const ColliderState& mover);
    void StopAtFirstSolid(const ColliderState& mover, float seconds);
    void FindTriggers(const ColliderState& mover);

    ShapeSpace _space;
    BodySet _bodies;
    ColliderSet _colliders{_space, _bodies};
    TouchTable _touches{_space};
    ContactSolver _solver;

    std::vector<ColliderState*> _movers;         // Every collider that has a body and can meet things.
    std::vector<ColliderState*> _dynamicSolids;  // Those of them that can be pushed.
    std::vector<Restraint> _restraints;
};

}  // namespace detail
