/*
 * Adds a component to the object, fills in its fields and returns it for further settings. The
 * object must not already rely on having just one, since a second call adds another.
 */
#include "scenes/Colliders.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

BoxCollider& AddBoxCollider(SceneObject& object, Vec3 size, Vec3 center) {
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    return box;
}

SphereCollider& AddSphereCollider(SceneObject& object, float radius, Vec3 center) {
    auto& sphere = object.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.center = center;
    return sphere;
}

BoxCollider& AddBoxTrigger(SceneObject& object, Vec3 size, Vec3 center) {
    BoxCollider& box = AddBoxCollider(object, size, center);
    box.isTrigger = true;
    return box;
}

// Kinematic and without gravity, so that the simulation does not pull the object away from where a
// clip or code has put it.
PhysicsBody& AddKinematicBody(SceneObject& object) {
    auto& body = object.AddComponent<PhysicsBody>();
    body.isKinematic = true;
    body.useGravity = false;
    return body;
}
