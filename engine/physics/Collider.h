#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

class PhysicsBody;

/// A solid form or a trigger volume on a scene object. It belongs to the nearest body at or above that object; without
/// one it is scenery, which still follows its object. Every field, and the object's layer, may change at any time.
///
/// Solids collide when one of them has a dynamic body; a trigger reports when either side has any body. The events go
/// to the components on the collider's object and on its body's object, after the step:
///  - enter when a touch begins, and again if either layer changes during it;
///  - stay after each further step;
///  - exit when it ends, also because one side was disabled (but not destroyed).
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0};         // In the object's own space.
    float friction = 0.6f;  // A contact uses the geometric mean of its two sides, so 0 slides on everything.
    float bounciness = 0;   // Share of the impact speed given back. A contact uses the larger of its two sides.

    /// The box round it in the world, also while it is disabled.
    Bounds WorldBounds() const;
    Ref<PhysicsBody> AttachedBody() const;

    /// Its form in the object's own space.
    virtual detail::Geometry Form() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    detail::Geometry Form() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    detail::Geometry Form() const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  // From tip to tip.
    Direction direction = Direction::Y;

    detail::Geometry Form() const override;
};

/// An endless floor without seams: the plane through the centre that faces the object's up.
class PlaneCollider : public Collider {
public:
    detail::Geometry Form() const override;
};

/// A mesh's triangles as a two-sided shell, or the solid hull round them. Two shells never meet each other.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> mesh;  // Read once: to change the form, assign another mesh.
    bool convex = false;               // On a dynamic body it is always the hull.

    detail::Geometry Form() const override;
};
