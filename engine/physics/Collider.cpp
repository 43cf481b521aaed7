/*
 * Describes each collider's form from its current fields and enters or removes the collider in the
 * current simulation's set as it is enabled or disabled. The set asks for Form again when it
 * syncs, so changed fields need no notice. Sizes are full extents, hence the doubled radii.
 */
#include "engine/physics/Collider.h"

#include "engine/graphics/Mesh.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

using detail::Geometry;

Bounds Collider::WorldBounds() const { return detail::Simulation::Current().Colliders().Measure(*this); }

Ref<PhysicsBody> Collider::AttachedBody() const { return Object().GetComponentInParent<PhysicsBody>(); }

void Collider::OnEnable() { detail::Simulation::Current().Colliders().Add(*this); }

void Collider::OnDisable() { detail::Simulation::Current().Colliders().Remove(*this); }

Geometry BoxCollider::Form() const { return {.kind = Geometry::Kind::Box, .size = size}; }

Geometry SphereCollider::Form() const { return {.kind = Geometry::Kind::Sphere, .size = Vec3(2 * radius)}; }

Geometry CapsuleCollider::Form() const {
    Geometry form{.kind = Geometry::Kind::Capsule, .size = Vec3(2 * radius), .axis = static_cast<int>(direction)};
    // The direction's value, 0 to 2, is also the index of the long axis: radius 0.5 and height 2
    // along Y give (1, 2, 1).
    form.size[form.axis] = height;
    return form;
}

Geometry PlaneCollider::Form() const { return {.kind = Geometry::Kind::Plane}; }

Geometry MeshCollider::Form() const {
    if (!mesh || mesh->triangles.size() < 3) return {};
    return {.kind = convex ? Geometry::Kind::Hull : Geometry::Kind::Triangles, .mesh = mesh};
}
