/// Short ways to give a scene object a solid form or a trigger volume.
#pragma once

#include "engine/physics/Collider.h"

BoxCollider& AddBoxCollider(SceneObject& object, Vec3 size, Vec3 center = {});
SphereCollider& AddSphereCollider(SceneObject& object, float radius, Vec3 center = {});
BoxCollider& AddBoxTrigger(SceneObject& object, Vec3 size, Vec3 center = {});
/// For an object that clips or code move about.
PhysicsBody& AddKinematicBody(SceneObject& object);
