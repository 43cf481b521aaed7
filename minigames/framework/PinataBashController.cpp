/*
 * Gives a physics body a random push on each touch. DependencyInitialize fetches the input service
 * and subscribes to it, and touches then lead to Input.
 */
#include "minigames/framework/PinataBashController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsBody.h"

void PinataBashController::Input() {
    // Without a body a touch does nothing.
    if (!_rigidbody) return;
    // Each axis is drawn on its own between its two bounds, so the direction varies as well as the
    // strength.
    const auto draw = [this](int axis) { return Random::Range(_minForce[axis], _maxForce[axis]); };
    _rigidbody->AddForce(Vec3{draw(0), draw(1), draw(2)}, ForceMode::Impulse);
}

void PinataBashController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _inputControllerGeneric = container.GetService<InputControllerGeneric>();
    // Must follow the fetch, since Listen reads the member.
    Listen();
}

void PinataBashController::Listen() {
    if (!_inputControllerGeneric) {
        Log::Info("_inputControllerGeneric is null, fool!");
        return;
    }
    // Kept in a member so that the subscription outlasts this call. A false value, the end of a
    // touch, gives no push.
    _inputListener = _inputControllerGeneric->IsTouch().Subscribe([this](bool isTouch) {
        if (isTouch) Input();
    });
}
