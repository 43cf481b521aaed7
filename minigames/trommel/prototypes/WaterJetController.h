/// An earlier water jet of the trommel, which throws its water, and the obstacle that blocks it. No scene holds them.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

class DependancyContainer;

namespace TrommelGame {

/// Throws objects ballistically at a point ahead. It turns about the depth axis, or rides a crane, and a blocker
/// can hold it for a while to a narrow arc.
class WaterJetController : public Component, public IDependency {
public:
    int jetID = -1;
    Ref<SceneObject> jetRender;
    bool isRight = true;
    float jetsOffset = 0;
    Vec3 pointOffset{0, 0, 2};
    Vec3 pointOffsetFar{0, 0, 4};
    float horOffset = 2;
    Vec2 horDistances{0};
    float nearDistance = 10;
    float farDistance = 20;
    float strength = 0, radius = 0;
    float cleaningSpeed = 50;
    std::vector<Ref<SceneObject>> spawnObjects;
    float spawnDelay = 0.1f;
    float flyTime = 0.3f;
    Color gizmoColor{1, 1, 1, 1};
    Ref<SceneObject> craneObject, aimObject, spawnPoint, blockObject, animationUI;
    bool rotatedController = true;
    float rotatedStartAngle = 30;
    float rotatedSpeed = 100;
    float blockedRoatedSpeed = 10;
    Vec2 rotatedLimits{-120, 120};
    Vec2 blockedOffsets{-5, 5};
    float jetThrowMultiplier = 1, jetCleanMultiplier = 1;
    bool lockWaterJet = false;
    Vec3 controlDefaultPosDir{0, -1, 0};
    float controlArcDegRange = 270;
    float moveMaxSpeed = 40, moveMinSpeed = 10, moveSmoothTime = 0.2f;

    bool IsBlocked() const { return blocked; }
    Vec2 BlockedLimits() const { return blockedLimits; }
    Vec3 ForcePoint() const { return forcePoint; }
    bool EnabledCleaning() const { return enabledCleaning; }

    void BlockJet(bool block, float time);
    void MoveLeft();
    void MoveRight();
    void MoveEnd();
    /// Only in rotating mode.
    void OnTouchMove(bool rightDir);
    void RotateDir(Vec3 dir);
    void PosPercent(float percent);
    void SpawnWater();
    void DisableMovement(Ref<SceneObject> object, float delay);
    void DelayedDestroy(Ref<SceneObject> object, float delay);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine DisableMovementCorr(Ref<SceneObject> object, float delay);
    Routine DelayedDestroyCorr(Ref<SceneObject> object, float delay);

    Ref<DependancyContainer> container;
    bool enabledCleaning = false;
    bool isActive = false;
    Vec3 forcePoint{0};
    Vec3 jetDir{0}, craneDir{0};
    double nextSpawnTime = 0;
    float curAngle = 0;
    Vec2 blockedLimits{0};
    bool blocked = false;
    float curBlockTime = -1;
    float moveTargetSpeed = 0, moveAccel = 0, smoothedMoveSpeed = 0;
};

class WaterJetsManager : public Component {};

/// Moves back through the drum, and blocks a prototype jet that it touches.
class RyxTrommelBlocker : public Component {
public:
    float speed = 5;
    float blockTime = 2;

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace TrommelGame
