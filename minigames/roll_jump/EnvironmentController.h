/// Puts up the backdrop chosen in the shop, and hands its piece that rides along with the camera to the play object.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"

namespace RollJumpGame {

class RollJumpMinigameInstance;

class EnvironmentController : public Component, public IDependency {
public:
    static constexpr auto MoveWithCameraName = "MoveWithCamera";
    static inline ClassWide<Ref<EnvironmentController>> instance;

    std::vector<Ref<SceneObject>> envTemplates;
    int curEnv = -1;

    Ref<SceneObject> Current() const { return _env; }

    void SetEnv(int envID);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { instance = this; }

private:
    Ref<RollJumpMinigameInstance> _game;
    Ref<SceneObject> _env;
};

}  // namespace RollJumpGame
