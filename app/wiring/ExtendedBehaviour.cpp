#include "app/wiring/ExtendedBehaviour.h"

#include "engine/physics/PhysicsBody.h"

Ref<PhysicsBody> ExtendedBehaviour::CachedPhysicsBody() const {
    Ref<PhysicsBody>& body = *_physicsBody;
    if (!body) body = GetComponent<PhysicsBody>();
    if (!body) body = Object().GetComponentInChildren<PhysicsBody>();
    if (!body) body = Object().GetComponentInParent<PhysicsBody>();
    return body;
}
