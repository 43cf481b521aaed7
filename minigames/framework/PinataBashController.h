/// Kicks a physics body with a random impulse at every touch.
#pragma once

#include "app/wiring/Dependency.h"
#include "minigames/framework/InputControllerGeneric.h"

class PhysicsBody;

namespace MinigameCommons {

class PinataBashController : public Component, public IDependency {
public:
    Ref<InputControllerGeneric> _inputControllerGeneric;  ///< A container replaces it with its own.
    Ref<PhysicsBody> _rigidbody;
    Vec3 _minForce{0};
    Vec3 _maxForce{0};

    void Input();

    void OnStart() override { Listen(); }
    void OnDestroy() override { Dispose(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _inputListener.Dispose(); }

private:
    void Listen();

    Subscription _inputListener;
};

}  // namespace MinigameCommons

using MinigameCommons::PinataBashController;
