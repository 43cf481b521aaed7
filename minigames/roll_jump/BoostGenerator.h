/// Scatters booster pick-ups up the column ahead of the ball.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"

namespace RollJumpGame {

class RollJumpMinigameInstance;
class SnakeMovement;

class BoostGenerator : public Component, public IDependency {
public:
    static inline ClassWide<Ref<BoostGenerator>> instance;

    Ref<SceneObject> boostTemplate;
    Ref<SceneObject> spawnOrigin;
    int startCount = 5;
    float spawnOffset = 5;
    float spawnThreshold = 20;  ///< How near the ball the next booster must be before it is placed.
    Vec2 spawnHorOffsets{-5, 5};

    Vec3 CurSpawnOrigin() const { return curSpawnOrigin; }

    void StartGeneration();
    void SpawnBoost(bool onStart);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 curSpawnOrigin{0};
    Ref<RollJumpMinigameInstance> _game;
    Ref<SnakeMovement> _ball;
};

}  // namespace RollJumpGame
