#pragma once

#include <memory>

#include "engine/physics/Collision.h"
#include "engine/physics/Geometry.h"

namespace detail {

/// What the solver knows of a body. With no inverse mass it is an obstacle, which may still be moving.
struct Motion {
    RigidPose center;  // The centre of mass, turned like the body.
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    float inverseMass = 0;
    Vec3 inverseInertia{0};  // About the body's own axes.
    Vec3 freeAxes{1};        // 1 for each world axis that it may move along, else 0.
    Vec3 freeTurns{1};       // The same for turning.
};

/// Changes velocities so that touching bodies bounce, rub and rest, and eases apart those that overlap.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// The normal points at `first`. A null motion is the fixed world. Both must live until `Solve`.
    void Add(Motion* first, Motion* second, const ContactPoint& contact, float friction, float bounciness);
    /// Works out every contact added since the last call, and writes the result into the motions.
    void Solve(float seconds);

private:
    struct Backend;

    std::unique_ptr<Backend> _backend;
};

}  // namespace detail
