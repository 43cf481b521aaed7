/*
 * Keeps a state for each enabled collider and answers searches from them. Sync rereads a
 * collider's owner, form and place, and Place brings its shape and tree leaf into line. Searches
 * first sync the states from _syncedCount onwards, so one pass serves many searches until
 * Invalidate or a change of bodies resets the count. The tree picks out candidates, which are then
 * tested by their shapes.
 */
#include "engine/physics/ColliderSet.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace detail {
namespace {

RigidPose PoseOf(const Collider& collider) {
    return {collider.Object().TransformPoint(collider.center), collider.Object().Rotation()};
}

bool IsFindable(const ColliderState& state, LayerMask layers) {
    return (layers & Physics::MaskOf(state.collider->Object().Layer())) &&
           (!state.body || state.body->Body().detectCollisions);
}

}  // namespace

void ColliderSet::Add(Collider& collider) {
    auto state = std::make_unique<ColliderState>(ColliderState{.collider = &collider, .id = ++_lastId});
    _byCollider[&collider] = state.get();
    _states.push_back(std::move(state));
}

void ColliderSet::Remove(Collider& collider) {
    const auto entry = _byCollider.extract(&collider);
    if (!entry) return;
    DropLeaf(*entry.mapped());
    // The state stays in the list as an empty entry, because erasing it here would shift the
    // indices that _syncedCount relies on.
    entry.mapped()->collider = nullptr;
}

void ColliderSet::DropLeaf(ColliderState& state) {
    if (state.leaf) _tree.Remove(std::exchange(state.leaf, nullptr));
}

void ColliderSet::SyncAll() {
    Invalidate();
    SyncForSearch();
}

void ColliderSet::SyncForSearch() {
    if (_syncedBodies != _bodies.Version()) Invalidate();
    _syncedBodies = _bodies.Version();
    // Empty entries are dropped only when syncing starts over. They are missing from the map, so
    // differing sizes show that there are some.
    if (_syncedCount == 0 && _states.size() != _byCollider.size()) {
        std::erase_if(_states, [](const auto& state) { return !state->collider; });
    }
    for (; _syncedCount < _states.size(); ++_syncedCount) {
        if (_states[_syncedCount]->collider) Sync(*_states[_syncedCount]);
    }
}

void ColliderSet::Sync(ColliderState& state) {
    const Collider& collider = *state.collider;
    const std::uint32_t transformVersion = collider.Object().TransformVersion();
    // The body set's version is never 0, so 0 here marks a state that has not been placed yet.
    const bool moved = transformVersion != state.transformVersion || state.bodiesVersion == 0;
    if (moved || state.bodiesVersion != _bodies.Version()) state.body = _bodies.FindOwner(collider.Object());
    state.transformVersion = transformVersion;
    state.bodiesVersion = _bodies.Version();

    Geometry geometry = collider.Form();
    // Done after the owner is found and before the comparison, so a body that turns dynamic or
    // kinematic changes the geometry and gets its shape remade.
    if (geometry.kind == Geometry::Kind::Triangles && state.IsDynamic()) geometry.kind = Geometry::Kind::Hull;
    if (!moved && geometry == state.geometry && collider.center == state.center) return;
    state.geometry = std::move(geometry);
    state.center = collider.center;
    Place(state);
}

void ColliderSet::Place(ColliderState& state) {
    if (state.geometry.kind == Geometry::Kind::None) {
        // Shape and leaf go together: whatever the tree finds has a shape, which the searches use
        // without checking for null.
        state.shape = nullptr;
        return DropLeaf(state);
    }
    const Geometry scaled = state.geometry.Scaled(state.collider->Object().WorldScale());
    if (!state.shape || !state.shape->GetGeometry().Resembles(scaled)) state.shape = _space.Make(scaled);
    state.shape->SetPose(PoseOf(*state.collider));
    if (state.leaf) {
        _tree.Move(state.leaf, state.shape->WorldBounds());
    } else {
        state.leaf = _tree.Insert(state, state.shape->WorldBounds());
    }
}

const std::vector<ColliderState*>& ColliderSet::Near(const Bounds& box) {
    _tree.FindInBox(box, _found);
    std::erase_if(_found, [&](const ColliderState* state) { return !state->shape->WorldBounds().Overlaps(box); });
    // Sorting by id makes the order independent of how the tree is laid out.
    std::ranges::sort(_found, {}, &ColliderState::id);
    return _found;
}

std::optional<RayHit> ColliderSet::CastRay(const Vec3& from, const Vec3& to, LayerMask layers) {
    SyncForSearch();
    _tree.FindAlong(from, to, _found);
    std::ranges::sort(_found, {}, &ColliderState::id);

    std::optional<RayHit> nearest;
    for (const ColliderState* state : _found) {
        const auto hit = IsFindable(*state, layers) ? state->shape->CastRay(from, to) : std::nullopt;
        if (!hit) continue;
        const float distance = hit->fraction * glm::distance(from, to);
        // At equal distance the earlier hit stays, which is the collider with the lower id.
        if (nearest && nearest->distance <= distance) continue;
        nearest = {state->collider, from + (to - from) * hit->fraction, hit->normal, distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> ColliderSet::Overlap(const Geometry& volume, const Vec3& center, LayerMask layers) {
    SyncForSearch();
    const std::shared_ptr<Shape> probe = _space.Make(volume.Scaled(Vec3(1)));
    probe->SetPose({center});

    std::vector<Ref<Collider>> inside;
    // Near returns the shared _found buffer, so nothing in this loop may start another search.
    for (const ColliderState* state : Near(probe->WorldBounds())) {
        if (IsFindable(*state, layers) && ContactCache(_space, probe, state->shape).Overlap()) {
            inside.emplace_back(state->collider);
        }
    }
    return inside;
}

// Builds a temporary shape from the collider's present fields and leaves the states alone, so it
// also works for one that is disabled. Without a form, the box shrinks to the collider's center.
Bounds ColliderSet::Measure(const Collider& collider) {
    const RigidPose pose = PoseOf(collider);
    const Geometry geometry = collider.Form().Scaled(collider.Object().WorldScale());
    if (geometry.kind == Geometry::Kind::None) return {pose.position, pose.position};
    const std::shared_ptr<Shape> shape = _space.Make(geometry);
    shape->SetPose(pose);
    return shape->WorldBounds();
}

}  // namespace detail
