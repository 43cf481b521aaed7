/*
 * Holds one simulation state per object with a body, owned by a list and looked up through a map
 * of plain pointers into it. Add and Remove change both together and raise the version, which
 * tells the collider set to look up its owners again. The pointers stay valid as the list grows,
 * because each state is allocated separately.
 */
#include "engine/physics/BodySet.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace detail {
namespace {

int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* parent = object.Parent().Get(); parent; parent = parent->Parent().Get()) ++depth;
    return depth;
}

}  // namespace

void BodySet::Add(PhysicsBody& body) {
    if (Find(body.Object())) return;
    _byObject[&body.Object()] = _bodies.emplace_back(std::make_unique<BodyState>(body)).get();
    ++_version;
}

void BodySet::Remove(PhysicsBody& body) {
    const BodyState* state = Find(body.Object());
    // Add turned away a second body on the same object, so removing that one must leave the first
    // one's state alone.
    if (!state || &state->Body() != &body) return;
    _byObject.erase(&body.Object());
    std::erase_if(_bodies, [&](const auto& entry) { return entry.get() == state; });
    ++_version;
}

BodyState* BodySet::Find(const SceneObject& object) const {
    const auto found = _byObject.find(&object);
    return found == _byObject.end() ? nullptr : found->second;
}

BodyState* BodySet::FindOwner(const SceneObject& object) const {
    for (const SceneObject* candidate = &object; candidate; candidate = candidate->Parent().Get()) {
        if (BodyState* body = Find(*candidate)) return body;
    }
    return nullptr;
}

void BodySet::NoticeTeleports() {
    for (const auto& body : _bodies) body->NoticeTeleport();
}

void BodySet::Show(float blend) {
    _byDepth.clear();
    for (const auto& body : _bodies) _byDepth.emplace_back(DepthOf(body->Body().Object()), body.get());
    // Moving a parent carries its children along, so depth 0 goes before depth 1; a child placed
    // first would be shifted off its pose.
    std::ranges::sort(_byDepth, {}, &std::pair<int, BodyState*>::first);
    for (const auto& [depth, body] : _byDepth) body->Show(blend);
}

}  // namespace detail
