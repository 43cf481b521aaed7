/// The roll-jump camera rig: it follows the climbing ball upward, holds its height once the climb has begun, shakes on
/// bounces and misses, and glides back to its origin or settles in place while the ball is put back.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"

class ParticleSystem;

namespace RollJumpGame {

class RollJumpMinigameInstance;
class SnakeMovement;

class CameraController : public Component, public IDependency {
public:
    static inline ClassWide<Ref<CameraController>> instance;

    Ref<SceneObject> followRoot;  ///< What is moved: the rig's own object.
    Ref<SceneObject> zoomRoot;    ///< A child, which is shaken.
    int scoreThreshold = 0;       ///< Above this tally the rig follows tightly and never sinks.
    // Smoothing times in seconds.
    float startFollowDamping = 0.8f;
    float followDamping = 0.1f;
    float longJumpFollowDamping = 0.05f;

    Vec3 shakeForce{0}, longShakeForce{0}, longShakeEndingForce{0}, gameoverShakeForce{0};
    float shakeTime = 0.3f;
    float longShakeTime = 0.7f;
    float longShakeEndingStartDelay = 1.4f;
    float longShakeEndingTime = 0.3f;
    float gameoverShakeTime = 0.7f;
    Ref<SceneObject> textVFXOrigin;
    std::vector<Ref<SceneObject>> textVFXs;  ///< Templates, one drawn for the second of two long bounces.
    Ref<ParticleSystem> fallVFX;

    /// Greatest climb of the follow point since the last move.
    float distance = 0;
    Vec3 followOffset{0};

    bool IsInitialized() const { return isInitialized; }
    bool IsMoving() const { return _moveCo->IsRunning(); }

    void ApplyShake(bool isLong);
    void ApplyGameoverShake();
    void GoBackToOrigin(std::function<void()> onComplete);
    void OffsetPosition(Vec3 deltaPosition, std::function<void()> onComplete);
    void GoToPosition(Vec3 targetPosition, std::function<void()> onComplete);
    void OffsetTargetPosition(Vec3 offset) { followOffset = offset; }
    void FollowCoSafelyStop() { _moveCo->Stop(); }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnLateFrame() override;

private:
    Routine Initialise();
    Routine Move(Vec3 target, std::function<void()> onComplete);
    void Shake(float seconds, Vec3 strength, float delay = 0);
    void StartMove(Vec3 target, std::function<void()> onComplete);

    float startY = 0;
    Vec3 startOffset{0};
    Vec3 curPos{0}, targetPos{0}, _velocity{0};
    bool isInitialized = false;
    bool isPrevLong = false;
    Transient<RoutineHandle> _moveCo;
    Ref<RollJumpMinigameInstance> _game;
    Ref<SnakeMovement> _ball;
};

}  // namespace RollJumpGame
