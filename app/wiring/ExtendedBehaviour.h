/// A component that remembers where its layout transform and its physics body are.
#pragma once

#include "engine/scene/Component.h"

class LayoutTransform;
class PhysicsBody;

class ExtendedBehaviour : public Component {
public:
    /// A scene object is its own transform.
    SceneObject& CachedTransform() const { return Object(); }
    /// Empty unless the object is a UI rectangle.
    Ref<::LayoutTransform> LayoutTransform() const;
    /// The object's own, else the first below it, else the nearest above it.
    virtual Ref<PhysicsBody> CachedPhysicsBody() const;

private:
    mutable Transient<Ref<PhysicsBody>> _physicsBody;
    mutable Transient<Ref<::LayoutTransform>> _layoutTransform;
};
