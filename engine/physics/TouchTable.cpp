/*
 * Keeps one record for each pair of nearby colliders and tells their components when a touch
 * begins, lasts or ends. During a step, Visit refreshes a pair and the caller then sets its touch.
 * SendEvents must come last: it compares that touch with the previous one, sends the callbacks,
 * drops the pairs that were not visited and readies the rest for the next step.
 */
#include "engine/physics/TouchTable.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace detail {
namespace {

using Touch = Pair::Touch;

// Pointers to members let one Send serve enter, stay and exit.
struct Callbacks {
    void (Component::*collision)(const Collision&);
    void (Component::*trigger)(Collider&);
};

constexpr Callbacks kEnter{&Component::OnCollisionEnter, &Component::OnTriggerEnter};
constexpr Callbacks kStay{&Component::OnCollisionStay, &Component::OnTriggerStay};
constexpr Callbacks kExit{&Component::OnCollisionExit, &Component::OnTriggerExit};

// The count is taken once, so a component added during the loop is not told in it. Each is tested
// just before its call, because an earlier callback may have disabled it.
template <class Call>
void TellComponents(const SceneObject& object, const Call& call) {
    // By index, because a callback may add components.
    for (std::size_t index = 0, count = object.Components().size(); index < count; ++index) {
        Component& component = *object.Components()[index];
        if (component.IsActiveAndEnabled()) Guarded(component, [&] { call(component); });
    }
}

template <class Call>
void Tell(const Pair::Side& side, const Call& call) {
    SceneObject& object = side.collider->Object();
    TellComponents(object, call);
    // A collider on a child object also reports to its body's object. The comparison keeps
    // components from being told twice when both are the same object.
    if (side.body && &side.body->Object() != &object) TellComponents(side.body->Object(), call);
}

Collision SeenFrom(const Pair& pair, int side) {
    const Pair::Side& other = pair.sides[1 - side];
    // The pair is stored as the first side sees it. If the first moves at 3 and the second at 1,
    // the stored velocity is -2, and the second side gets 2.
    const float sign = side == 0 ? 1 : -1;
    Collision collision{
        .collider = other.collider,
        .body = other.body,
        .object = other.body ? &other.body->Object() : &other.collider->Object(),
        .ownCollider = pair.sides[side].collider,
        .relativeVelocity = sign * pair.relativeVelocity,
    };
    // An exit carries no contacts: the pair's touch has already changed by then, and the stored
    // points may be from an earlier step.
    if (pair.touch == Touch::Collision) collision.contacts = pair.contacts;
    for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
    return collision;
}

void Send(const Pair& pair, Touch touch, const Callbacks& callbacks) {
    for (int side = 0; side < 2; ++side) {
        // Tested again for each side, because the first side's callbacks may have destroyed either
        // collider.
        if (!pair.sides[0].collider || !pair.sides[1].collider) return;
        if (touch == Touch::Trigger) {
            Collider& other = *pair.sides[1 - side].collider;
            Tell(pair.sides[side], [&](Component& component) { (component.*callbacks.trigger)(other); });
        } else {
            const Collision collision = SeenFrom(pair, side);
            Tell(pair.sides[side], [&](Component& component) { (component.*callbacks.collision)(collision); });
        }
    }
}

}  // namespace

Pair& TouchTable::Visit(const ColliderState& a, const ColliderState& b) {
    // Ordering by id gives a pair the same record whichever way round it is passed, and settles
    // which side the normals point at.
    const std::array states = a.id < b.id ? std::array{&a, &b} : std::array{&b, &a};
    Pair& pair = _pairs[{states[0]->id, states[1]->id}];
    pair.near = true;
    for (int index = 0; index < 2; ++index) {
        const ColliderState& state = *states[index];
        const int layer = state.collider->Object().Layer();
        // This must compare before the next line overwrites the side. The flag accumulates, so a
        // second visit in the same step can't clear it.
        pair.layerChanged |= layer != pair.sides[index].layer;
        pair.sides[index] = {state.collider, state.body ? &state.body->Body() : nullptr, layer};
    }
    // The cache is kept while both shapes stay the same, since a new one starts without the
    // remembered points.
    if (!pair.cache || !pair.cache->IsFor(*states[0]->shape, *states[1]->shape)) {
        pair.cache = std::make_unique<ContactCache>(_space, states[0]->shape, states[1]->shape);
    }
    return pair;
}

// Reads the touch of the step in progress, so it is of use only between the search for contacts
// and SendEvents, which resets it.
bool TouchTable::AreTouching(const ColliderState& a, const ColliderState& b) const {
    const auto found = _pairs.find(std::minmax(a.id, b.id));
    return found != _pairs.end() && found->second.touch != Touch::None;
}

void TouchTable::SendEvents() {
    // Callbacks can change any collider, but only a step changes this table.
    for (const auto& [ids, pair] : _pairs) {
        // A pair that was not visited still has a touch of None from the last reset, so it gets
        // its exit here. One that goes from collision to trigger gets a collision exit, then a
        // trigger enter.
        if (pair.lastTouch != Touch::None && pair.lastTouch != pair.touch) Send(pair, pair.lastTouch, kExit);
    }
    for (const auto& [ids, pair] : _pairs) {
        if (pair.touch == Touch::None) continue;
        // If a layer changed while the two kept touching, enter is sent again, with no exit before
        // it.
        Send(pair, pair.touch, pair.lastTouch == pair.touch && !pair.layerChanged ? kStay : kEnter);
    }

    // Erasing has to wait until the exits are sent, as they need these records.
    std::erase_if(_pairs, [](const auto& entry) { return !entry.second.near; });
    for (auto& [ids, pair] : _pairs) {
        pair.lastTouch = std::exchange(pair.touch, Touch::None);
        pair.near = pair.layerChanged = false;
    }
}

}  // namespace detail
