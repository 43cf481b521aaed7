/// The goose. It runs while the screen is held, tells what it touches by layer, and reports that to the play object.
#pragma once

#include <optional>

#include "app/audio/SoundRegistryBind.h"
#include "engine/animation/Curve.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "minigames/runner/RunnerLayers.h"

class Animator;
class ParticleSystem;
class PhysicsBody;
struct ContactPoint;

namespace Zavrik {

class CameraController;
class GooseAnimationEvents;
class LevelUpdateFanfare;
class ZavrikMinigameInstance;

/// On the object of the goose's body, whose origin is at its feet.
class PlayerController : public Component {
public:
    Ref<ZavrikMinigameInstance> gameManager;
    Ref<Animator> _animator;
    Ref<CameraController> _camera;
    Ref<PhysicsBody> _rigidbody;
    Ref<GooseAnimationEvents> animationEvents;
    Ref<LevelUpdateFanfare> _levelTransitionObject;

    // Running.
    Vec3 _velocityRun{0};
    Vec3 _velocityStop{0};
    float _maxSpeedModifier = 0.5f;  // The extra share of speed that it has gained when it catches fire.
    float _runAnimationSpeed = 3;
    float _onFireHintTimeTrigger = 2;  // Seconds of unbroken running until the first speed lines.
    float _onFireTimeTrigger = 5;      // And until it is on fire.
    float _conveyorMod = 2.25f;        // Units a second for each unit of a belt's speed.
    Ref<ParticleSystem> speedLines1;
    Ref<ParticleSystem> speedLines2;
    Ref<ParticleSystem> _fireParticles;  // Under star power.

    // A trampoline jump: shares of its height and length over seconds. Only a landing ends it, so the height must
    // leave the floor at once and come back to 0.
    Curve _jumpCurveY;
    Curve _jumpCurveZ;
    float _jumpDistanceY = 0;
    float _jumpDistanceZ = 0;

    // Dying. The ragdoll stands in for the mesh after a knock-out.
    float _onHitForce = 5;
    float _deathTime = 2;  // A death is cut short after more than this many whole seconds of play.
    Ref<SceneObject> _playerMesh;
    Ref<Collider> _playerCollider;
    Ref<SceneObject> _ragdoll;
    Ref<PhysicsBody> _ragdollRigidbody;

    SoundRegistryBind walkSound;
    SoundRegistryBind crushedSound;
    SoundRegistryBind slicedSound;
    SoundRegistryBind electrocutedSound;
    std::vector<SoundRegistryBind> hitSounds;  // The last of several is never played.

    /// True from a hit until its animation is over, or the ragdoll lies still.
    Property<bool> DeathAnimationPlaying;

    /// The player's one control. It is ignored in a jump and on autopilot.
    void Running(bool isRunning);

    bool IsRunning() const { return _isRunning; }
    bool IsJumping() const { return _isJumping; }
    bool IsAutoPilot() const { return _isAutoPilot; }
    bool IsHit() const { return _hit; }
    bool IsOnFire() const { return _isOnFire; }
    /// The extra share of `_velocityRun` that it has gained by running without a break.
    float SpeedModifier() const { return _speedModifier; }

    /// Stands it up there, on autopilot until it is released.
    void ResetPlayer(Vec3 restartPosition);
    void ReleasePlayerController() { _isAutoPilot = false; }

    /// It runs by itself at twice the speed, and clears what it runs into.
    void StarPower();
    void FinishStarPower();

    // Routines to start on this component.
    Routine AutoRun(float duration);
    /// Holds it still and out of the player's hands for a moment, as for a stunt double to step in.
    Routine StuntSwitch();

    void PlayPulledAwaySound() {}

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void SetRunning(bool isRunning);
    void UpdateStreak();
    void EndStreak();

    void BeginJump();
    void UpdateJump();
    void Land();

    void StepOnConveyor(const Collider& belt);
    void StepOffConveyor();
    void CheckNearMiss();
    void EnterCameraZone(const Collider& zone, bool isWayIn);
    void ClearObstaclesWithin(float radius);

    /// False when there is no death to play out, because it stood up again at once.
    bool OnPlayerHit(bool turnKinematic);
    void KnockOut(const ContactPoint& contact);
    void DieOnTheSpot(const char* stateName, const SoundRegistryBind& sound);
    void SetRagdoll(bool state);
    void BeginDeathWatch(Routine watch);
    Routine WatchRagdoll();
    Routine WatchAnimation(const char* stateName);
    bool IsDeathOverdue() const;
    int SecondsOfPlay() const;

    void PlaySound(const SoundRegistryBind& sound);

    std::optional<RunnerLayers> _layers;

    bool _isRunning = false;
    bool _isStopped = false;
    bool _isAutoPilot = true;
    bool _isOnFire = false;
    bool _isStarPower = false;
    Vec3 _defaultRunningSpeed{0};
    float _runningTime = 0;
    float _speedModifier = 0;

    bool _isJumping = false;
    float _animationTimePosition = 0;  // Seconds into the jump.
    float _jumpStartPosZ = 0;
    float _jumpPrevPosY = 0;

    bool _conveyorActive = false;
    Vec3 _conveyorSpeed{0};

    bool _hit = false;
    int _animationStartedTime = 0;
    Subscription _animationSubscription;
};

}  // namespace Zavrik
