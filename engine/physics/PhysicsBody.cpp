/*
 * Queues the pushes on a body for the next step, and enters the body in the simulation's set while
 * it is enabled. Each push passes through AddLoad, which drops it if the body is kinematic or
 * inactive at the time of the call.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

using detail::Simulation;

Vec3 PhysicsBody::Position() const {
    const detail::BodyState* state = Simulation::Current().Bodies().Find(Object());
    return state ? state->TruePosition() : Object().Position();
}

void PhysicsBody::SetPosition(const Vec3& position) {
    Object().SetPosition(position);
    if (detail::BodyState* state = Simulation::Current().Bodies().Find(Object())) state->Teleport(position);
}

void PhysicsBody::AddForce(const Vec3& force, ForceMode mode) { AddLoad({.mode = mode, .force = force}); }

void PhysicsBody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    // The arm is measured at the time of the call, so moving the body before the step leaves it
    // unchanged.
    AddLoad({.mode = mode, .force = force, .arm = position - Position()});
}

void PhysicsBody::AddTorque(const Vec3& torque, ForceMode mode) { AddLoad({.mode = mode, .torque = torque}); }

void PhysicsBody::AddExplosionForce(float force, const Vec3& origin, float radius, ForceMode mode) {
    const Vec3 away = Position() - origin;
    float distance = glm::length(away);
    // The direction comes from the body's position, not its nearest side. A blast exactly there
    // has no direction, so it pushes up.
    const Vec3 direction = distance > 0 ? away / distance : Vec3(0, 1, 0);
    for (const Ref<Collider>& collider : Object().GetComponentsInChildren<Collider>()) {
        const Bounds box = Simulation::Current().Colliders().Measure(*collider);
        // An origin inside the box is its own nearest point, which makes the distance 0 and the
        // force full.
        distance = std::min(distance, glm::distance(origin, glm::clamp(origin, box.min, box.max)));
    }
    // With force 100, radius 8 and the nearest side 2 away, the push is 75. A radius of zero fails
    // the test, so nothing is divided by it.
    if (distance < radius) AddForce(direction * force * (1 - distance / radius), mode);
}

void PhysicsBody::OnEnable() { Simulation::Current().Bodies().Add(*this); }

void PhysicsBody::OnDisable() {
    // Pushes still queued would otherwise act after the body is enabled again.
    _loads.clear();
    Simulation::Current().Bodies().Remove(*this);
}

void PhysicsBody::AddLoad(const Load& load) {
    if (!isKinematic && IsActiveAndEnabled()) _loads.push_back(load);
}
