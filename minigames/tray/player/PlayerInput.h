/// Makes a jump command of every touch, wherever it lands.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"

struct Gesture;

namespace TrayGame {

class GameManager;

class PlayerInput : public Component, public IDependency {
public:
    void OnTouchStart(const Gesture&) { CallPlayerJump(); }
    void CallPlayerJump();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnEnable() override;
    void OnDisable() override { _touches.Dispose(); }

private:
    Ref<GameManager> gameManager;
    Subscription _touches;
};

}  // namespace TrayGame
