#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class Collider;
class PhysicsBody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0};         // In the world.
    Vec3 normal{0};        // Away from the other collider, towards the one that is told.
    float separation = 0;  // Negative where the two overlap.
};

/// Two solid colliders touching, as one of them sees it. A routine may keep a copy.
struct Collision {
    Ref<Collider> collider;              // The very collider that was hit, also when it is a child of its body.
    Ref<PhysicsBody> body;               // Its body, if it has one.
    Ref<SceneObject> object;             // The object of that body, or else of that collider.
    Ref<Collider> ownCollider;           // The collider on this side.
    Vec3 relativeVelocity{0};            // The other's velocity less this side's, before the impact changed either.
    std::vector<ContactPoint> contacts;  // Deepest first. At least one, except on exit.
};
