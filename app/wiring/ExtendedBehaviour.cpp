/*
 * Looks components up on first use and keeps them in transient fields, searching again whenever
 * the kept reference is empty.
 */
#include "app/wiring/ExtendedBehaviour.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/ui/LayoutTransform.h"

Ref<LayoutTransform> ExtendedBehaviour::LayoutTransform() const {
    if (!*_layoutTransform) *_layoutTransform = GetComponent<::LayoutTransform>();
    return *_layoutTransform;
}

Ref<PhysicsBody> ExtendedBehaviour::CachedPhysicsBody() const {
    Ref<PhysicsBody>& body = *_physicsBody;
    // Each search runs only if the one before failed. A complete miss is not remembered, so the
    // next call repeats all three.
    if (!body) body = GetComponent<PhysicsBody>();
    if (!body) body = Object().GetComponentInChildren<PhysicsBody>();
    if (!body) body = Object().GetComponentInParent<PhysicsBody>();
    return body;
}
