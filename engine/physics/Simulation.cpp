#include "engine/physics/Simulation.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace detail {
namespace {

constexpr float kSinkShare = 0.05f;  // Of its own thickness, which a body may sink into a solid in one step.
constexpr float kLeastSink = 0.02f;
constexpr float kTriggerGraze = 0.01f;  // A pass that cuts less deep into a trigger does not count.
constexpr float kSeamHeight = 0.002f;

float AllowedSink(const Shape& shape) {
    const Vec3 size = shape.LocalBounds().Size();
    return std::max(kLeastSink, kSinkShare * std::min({size.x, size.y, size.z}));
}

/// Whether a round shape's contact is only the edge of the next tile or triangle, flush with what it rests on.
/// Taken as it is, such an edge would trip the shape.
bool IsSeam(const ContactPoint& contact, const ContactPoint& support) {
    return support.separation < contact.separation && glm::dot(support.normal, contact.normal) > 0 &&
           glm::dot(contact.point - support.point, support.normal) < kSeamHeight;
}

}  // namespace

Simulation& Simulation::Current() { return World::Use<Simulation>(); }

void Simulation::OnBeforePhysicsStep() { ShowBodies(1); }

void Simulation::OnInput() { ShowBodies(Time::PhysicsStepFraction()); }

void Simulation::ShowBodies(float blend) {
    _bodies.NoticeTeleports();
    _bodies.Show(blend);
    _colliders.Invalidate();
}

void Simulation::OnPhysicsStep() {
    const float seconds = Time::PhysicsStep();
    for (const auto& body : _bodies.All()) body->BeginStep(seconds);
    CollectMovers();
    for (const auto& body : _bodies.All()) body->Accelerate(gravity, seconds);

    for (const ColliderState* mover : _dynamicSolids) {
        FindContacts(*mover);
        Restrain(*mover);
    }
    _solver.Solve(seconds);
    for (const ColliderState* mover : _dynamicSolids) StopAtFirstSolid(*mover, seconds);

    for (const auto& body : _bodies.All()) body->Advance(seconds);
    _bodies.Show(1);
    for (ColliderState* mover : _movers) _colliders.Sync(*mover);
    for (const ColliderState* mover : _movers) FindTriggers(*mover);
    _touches.SendEvents();
}

void Simulation::CollectMovers() {
    _colliders.SyncAll();
    _movers.clear();
    _dynamicSolids.clear();
    for (const auto& state : _colliders.All()) {
        if (!state->body || !state->shape) continue;
        const bool dynamicSolid = state->IsDynamic() && !state->collider->isTrigger;
        if (dynamicSolid) state->body->AddMassOf(*state->shape);
        if (!state->body->Body().detectCollisions) continue;
        _movers.push_back(state.get());
        if (dynamicSolid) _dynamicSolids.push_back(state.get());
    }
}

bool Simulation::CanMeet(const ColliderState& mover, const ColliderState& other) const {
    if (mover.body == other.body || (other.body && !other.body->Body().detectCollisions)) return false;
    return !(ignoredLayers.at(mover.collider->Object().Layer()) & Physics::MaskOf(other.collider->Object().Layer()));
}

void Simulation::FindContacts(const ColliderState& mover) {
    _restraints.clear();
    for (const ColliderState* other : _colliders.Near(Grown(mover.shape->WorldBounds(), kContactGap))) {
        const bool moverIsFirst = mover.id < other->id;
        const bool foundAlready = other->IsDynamic() && !moverIsFirst;
        if (other->collider->isTrigger || foundAlready || !CanMeet(mover, *other)) continue;

        Pair& pair = _touches.Visit(mover, *other);
        pair.cache->Find(pair.contacts);
        if (pair.contacts.empty()) continue;
        const float sign = moverIsFirst ? 1 : -1;
        pair.touch = Pair::Touch::Collision;
        pair.relativeVelocity = sign * (other->Velocity() - mover.Velocity());
        for (const ContactPoint& contact : pair.contacts) {
            // The point lies on the pair's second collider; a restraint's lies on the other.
            const Vec3 point = moverIsFirst ? contact.point : contact.point + contact.normal * contact.separation;
            _restraints.push_back({other, {point, sign * contact.normal, contact.separation}});
        }
    }
}

void Simulation::Restrain(const ColliderState& mover) {
    const Collider& own = *mover.collider;
    std::ranges::sort(_restraints, {}, [](const Restraint& restraint) { return restraint.contact.separation; });
    for (auto& [other, contact] : _restraints) {
        if (mover.shape->GetGeometry().IsRound()) {
            const auto support = std::ranges::find_if(
                _restraints, [&](const Restraint& deeper) { return IsSeam(contact, deeper.contact); });
            if (support != _restraints.end()) contact.normal = support->contact.normal;
        }
        _solver.Add(mover.GetMotion(), other->GetMotion(), contact, std::sqrt(own.friction * other->collider->friction),
                    std::max(own.bounciness, other->collider->bounciness));
    }
}

/// Ends a fast body's motion just inside the first solid in its way. The next step finds the contact there.
void Simulation::StopAtFirstSolid(const ColliderState& mover, float seconds) {
    const Vec3 motion = mover.Velocity() * seconds;
    const float sink = AllowedSink(*mover.shape);
    if (glm::length(motion) <= sink) return;

    // Another body may come the opposite way just as fast.
    const Bounds reach = Grown(Swept(mover.shape->WorldBounds(), motion), glm::length(motion));
    for (const ColliderState* other : _colliders.Near(reach)) {
        if (other->collider->isTrigger || !CanMeet(mover, *other)) continue;
        const bool hasOtherSides = other->shape->GetGeometry().kind == Geometry::Kind::Triangles;
        if (!hasOtherSides && _touches.AreTouching(mover, *other)) continue;

        const Vec3 closing = other->IsDynamic() ? motion - other->Velocity() * seconds : motion;
        if (!Swept(mover.shape->WorldBounds(), closing).Overlaps(other->shape->WorldBounds())) continue;
        if (const auto fraction = mover.shape->Sweep(closing, *other->shape, sink)) {
            mover.body->StopAt(*fraction);
            if (other->IsDynamic()) other->body->StopAt(*fraction);
        }
    }
}

/// Finds the triggers that a collider is in after its move, and those that it went right through.
void Simulation::FindTriggers(const ColliderState& mover) {
    for (const ColliderState* other : _colliders.Near(Swept(mover.shape->WorldBounds(), -mover.Travel()))) {
        if (!(mover.collider->isTrigger || other->collider->isTrigger) || !CanMeet(mover, *other)) continue;

        Pair& pair = _touches.Visit(mover, *other);
        if (pair.touch == Pair::Touch::Trigger) continue;
        const Vec3 wayBack = other->Travel() - mover.Travel();
        const bool mayHavePassed = pair.lastTouch != Pair::Touch::Trigger && glm::length(wayBack) > kTriggerGraze;
        if (pair.cache->Overlap() || (mayHavePassed && mover.shape->Sweep(wayBack, *other->shape, kTriggerGraze))) {
            pair.touch = Pair::Touch::Trigger;
        }
    }
}

}  // namespace detail
