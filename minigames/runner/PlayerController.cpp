/*
 * Moves the goose and settles how each run ends. Touches, AutoRun and star power set _isRunning,
 * which each physics step turns into velocity, while a jump writes the position itself from two
 * curves. Triggers bring checkpoints, jumps, belts, doors and score; collisions bring landing and
 * death. A death passes through OnPlayerHit, and a routine then watches the ragdoll or the clip
 * and lowers DeathAnimationPlaying at the end. _hit holds off movement until ResetPlayer clears
 * it, and _isAutoPilot shuts out touches.
 */
#include "minigames/runner/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/CameraController.h"
#include "minigames/runner/Checkpoint.h"
#include "minigames/runner/FloorConveyor.h"
#include "minigames/runner/GooseAnimationEvents.h"
#include "minigames/runner/RunnerSounds.h"
#include "minigames/runner/ZavrikMinigameInstance.h"

namespace Zavrik {

using namespace AnimationConsts;

namespace {

constexpr float kNearMissSpeed = 1;       // It must be running faster than this,
constexpr float kNearMissSeconds = 0.1f;  // and still be alive after this long.

constexpr float kStarPowerSpeedFactor = 2;
constexpr float kSmashRadius = 5;  // Cleared at each collision under star power.
constexpr float kStarPowerEndRadius = 10;

constexpr float kHitForceScale = 15;
constexpr float kHitLift = 3;
constexpr float kRagdollGhostSeconds = 0.3f;  // It starts inside what hit it, and needs this long to get clear.
constexpr float kRagdollFlyingSpeedSquared = 0.3f;
constexpr float kRagdollRestingSpeedSquared = 0.01f;

constexpr float kStuntFreezeSeconds = 1;
constexpr float kStuntRecoverySeconds = 2;

void Play(const Ref<ParticleSystem>& particles) {
    if (particles && !particles->IsPlaying()) particles->Play();
}

void Stop(const Ref<ParticleSystem>& particles) {
    if (particles && particles->IsPlaying()) particles->Stop();
}

}  // namespace

void PlayerController::OnCreate() {
    _layers.emplace();
    // Star power changes _velocityRun, and FinishStarPower restores it from here.
    _defaultRunningSpeed = _velocityRun;
    if (_animator) _animator->SetFloat(ANIMATION_RunSpeed, _runAnimationSpeed);
    if (!_rigidbody) Log::Error("{} is missing a reference to _rigidbody!", Object().Name());
    if (animationEvents) animationEvents->OnStep.Subscribe([this] { PlaySound(walkSound); }).AddTo(*this);
    SetRagdoll(false);
}

void PlayerController::OnFrame() {
    UpdateJump();
    UpdateStreak();
}

void PlayerController::PlaySound(const SoundRegistryBind& sound) {
    if (gameManager) gameManager->PlaySound(sound, PlayModes::Single);
}

// Running.

void PlayerController::Running(bool isRunning) {
    // Because autopilot blocks this, AutoRun and StarPower call it before they set the flag, and
    // clear the flag before they call it to stop.
    if (!_isJumping && !_isAutoPilot) SetRunning(isRunning);
}

void PlayerController::SetRunning(bool isRunning) {
    if (!_animator) return;
    _isRunning = isRunning;
    _animator->SetBool(ANIMATION_Run, isRunning && !_hit);
}

void PlayerController::UpdateStreak() {
    if (!_isRunning || _isAutoPilot || _hit) return EndStreak();

    _runningTime += Time::Delta();
    // With a greatest modifier of 0.5 and 10 seconds to catch fire, 5 seconds of running give
    // 0.25, which is 1.25 times the plain speed.
    _speedModifier = Lerp(0, _maxSpeedModifier, _runningTime / _onFireTimeTrigger);
    if (_runningTime > _onFireHintTimeTrigger) Play(speedLines1);
    if (_runningTime > _onFireTimeTrigger && !_isOnFire) {
        _isOnFire = true;
        // Covers a hint time that is longer than the fire time. Play leaves lines alone that
        // already show.
        Play(speedLines1);
        Play(speedLines2);
    }
}

// The speed that it has gained stays, so that star power carries it on.
void PlayerController::EndStreak() {
    // Only the clock goes back here, so the next run by touch builds its modifier up from near 0
    // again.
    _runningTime = 0;
    Stop(speedLines1);
    if (std::exchange(_isOnFire, false)) Stop(speedLines2);
}

void PlayerController::OnPhysicsStep() {
    if (_hit || !_rigidbody) return;
    if (_isRunning) {
        _isStopped = false;
        // A run speed of 10 along z with a modifier of 0.2 makes 12, and a belt of -3 brings it
        // down to 9.
        _rigidbody->velocity = _velocityRun * (1 + _speedModifier) + _conveyorSpeed;
    } else if (!_isStopped) {
        _isStopped = true;
        // Written only on the first step after a run, which _isStopped marks. After that the
        // velocity is left to the physics, unless a belt pushes.
        _rigidbody->velocity = _velocityStop + _conveyorSpeed;
    } else if (_conveyorActive) {
        // The branch above runs once per stop, so a goose that stands on a belt needs its push
        // renewed here.
        _rigidbody->velocity = _conveyorSpeed;
    }
}

Routine PlayerController::AutoRun(float duration) {
    Running(true);
    _isAutoPilot = true;
    co_await Seconds(duration);
    _isAutoPilot = false;
    Running(false);
}

Routine PlayerController::StuntSwitch() {
    _isRunning = false;
    _isAutoPilot = true;
    if (_animator) _animator->SetTrigger(ANIMATION_Reset);
    // Gives the animator a frame to act on the reset before the speed of 0 freezes it. Touches
    // stay shut out for about 3 seconds in all, 1 frozen and 2 to recover.
    co_await NextFrame();
    if (_animator) _animator->speed = 0;
    co_await Seconds(kStuntFreezeSeconds);
    if (_animator) _animator->speed = 1;
    co_await Seconds(kStuntRecoverySeconds);
    _isAutoPilot = false;
}

// Star power.

void PlayerController::StarPower() {
    _isStarPower = true;
    // Multiplies the present speed, so FinishStarPower must come before the next StarPower; two
    // calls in a row would make it four times the default.
    _velocityRun *= kStarPowerSpeedFactor;
    Play(_fireParticles);
    Running(true);
    _isAutoPilot = true;
}

void PlayerController::FinishStarPower() {
    _isAutoPilot = false;
    // In mid-jump this call is ignored, but BeginJump has already cleared _isRunning, and Land
    // will no longer set it going once _isStarPower is down.
    Running(false);
    // Makes room around the goose, since collisions can kill it again from here on.
    ClearObstaclesWithin(kStarPowerEndRadius);
    Stop(_fireParticles);
    _isStarPower = false;
    _velocityRun = _defaultRunningSpeed;
    // The factor (0, 1, 1) puts it back on the middle line at x = 0 and keeps its height and its
    // progress.
    Object().SetPosition(Object().Position() * Vec3(0, 1, 1));
}

void PlayerController::ClearObstaclesWithin(float radius) {
    if (gameManager) gameManager->DestroyObstacleAt(Object().Position().z, radius);
}

// Jumping.

void PlayerController::BeginJump() {
    if (_hit || !_rigidbody) return;
    _isRunning = false;
    _isJumping = true;
    // UpdateJump writes the position from now on, so neither speed nor gravity may pull against
    // it.
    _rigidbody->velocity = Vec3(0);
    _rigidbody->useGravity = false;
    _animationTimePosition = 0;
    _jumpStartPosZ = Object().Position().z;
    _jumpPrevPosY = Object().Position().y;
    if (!_animator) return;
    _animator->SetFloat(ANIMATION_JumpDir, 0);
    _animator->SetTrigger(ANIMATION_Jumping);
    _animator->SetBool(ANIMATION_Run, false);
}

void PlayerController::UpdateJump() {
    if (!_isJumping || _hit) return;
    _animationTimePosition += Time::Delta();
    const float height = Lerp(0, _jumpDistanceY, _jumpCurveY.Evaluate(_animationTimePosition));
    // Counted from where the jump began: from z = 30, a distance of 10 and a curve value of 0.5
    // lead to 35. The height counts from 0 instead, whatever height the jump began at.
    const float length = Lerp(0, _jumpDistanceZ, _jumpCurveZ.Evaluate(_animationTimePosition));
    Object().SetPosition({Object().Position().x, height, _jumpStartPosZ + length});

    // BeginJump sets the direction to 0 for the rise; the first frame that is lower than the one
    // before turns it to -1.
    if (height < _jumpPrevPosY && _animator) _animator->SetFloat(ANIMATION_JumpDir, -1);
    _jumpPrevPosY = height;
}

// Gravity stays off until the next trigger.
void PlayerController::Land() {
    // Floor contacts also come while it runs, and those must not trigger the landing.
    if (!_isJumping || !_animator) return;
    _isJumping = false;
    _rigidbody->velocity = Vec3(0);
    _animator->SetTrigger(ANIMATION_Landed);
    // Running would refuse this, as star power keeps the autopilot on.
    if (_isStarPower) SetRunning(true);  // No touch could set it going again.
}

// Triggers.

void PlayerController::OnTriggerEnter(Collider& other) {
    // Comes ahead of the branches, because BeginJump must be able to switch gravity off again.
    if (_rigidbody) _rigidbody->useGravity = true;

    const int layer = other.Object().Layer();
    if (layer == _layers->checkpoint) {
        if (gameManager) gameManager->OnCheckpointReached(other.GetComponent<Checkpoint>());
    } else if (layer == _layers->powerUp) {
        BeginJump();
    } else if (layer == _layers->damage) {
        CheckNearMiss();
    } else if (layer == _layers->scoreTrigger) {
        if (gameManager) gameManager->OnScoreTrigger();
        // ObstacleBase::OnPooled switches it on again, so an obstacle pays once for each
        // placement.
        other.Object().SetActive(false);
    } else if (layer == _layers->conveyor) {
        StepOnConveyor(other);
    } else if (layer == _layers->camTransition || layer == _layers->camTransitionOut) {
        EnterCameraZone(other, layer == _layers->camTransition);
    } else if (layer == _layers->door) {
        const Ref<Animator> door = other.GetComponent<Animator>();
        if (door) door->SetTrigger(ANIMATION_Open);
        if (door && gameManager) gameManager->MovieSetPrep();
    } else if (layer == _layers->levelUpdater) {
        if (_levelTransitionObject && gameManager) gameManager->OnChangeMovieSet();
    }
}

// Where two belts adjoin, leaving the first switches off the push of the second.
void PlayerController::OnTriggerStay(Collider& other) {
    // The next stay event on the second belt finds the push off and puts it back on.
    if (!_conveyorActive && other.Object().Layer() == _layers->conveyor) StepOnConveyor(other);
}

void PlayerController::OnTriggerExit(Collider& other) {
    const int layer = other.Object().Layer();
    if (layer == _layers->conveyor) {
        StepOffConveyor();
    } else if (layer == _layers->door) {
        if (const Ref<Animator> door = other.GetComponent<Animator>()) door->SetTrigger(ANIMATION_Close);
    }
}

void PlayerController::StepOnConveyor(const Collider& belt) {
    const Ref<FloorConveyor> conveyor = belt.GetComponent<FloorConveyor>();
    if (!conveyor) return;
    _conveyorActive = true;
    _conveyorSpeed = {0, 0, conveyor->_speed * _conveyorMod};
}

void PlayerController::StepOffConveyor() {
    _conveyorActive = false;
    _conveyorSpeed = Vec3(0);
}

void PlayerController::CheckNearMiss() {
    if (_hit || !_rigidbody || _rigidbody->velocity.z <= kNearMissSpeed) return;
    // _hit is read when the delay is over, not now, so a collision that follows the trigger still
    // rules the near miss out.
    CallAfter(kNearMissSeconds, [this] {
        if (!_hit && gameManager) gameManager->OnNearMiss();
    });
}

void PlayerController::EnterCameraZone(const Collider& zone, bool isWayIn) {
    const Ref<BoxCollider> box = zone.GetComponent<BoxCollider>();
    if (_camera) _camera->CamTransition(box ? box->size.z : 0, zone.Object().Position().z, isWayIn);
}

// Dying.

void PlayerController::OnCollisionEnter(const Collision& collision) {
    const int layer = collision.collider->Object().Layer();
    // Stands ahead of the returns below, so that a jump can also end under star power.
    if (_layers->IsFloor(layer)) Land();
    // Under star power no collision gets as far as the deaths below; each one, the floor's
    // included, clears what stands near instead.
    if (_isStarPower) return ClearObstaclesWithin(kSmashRadius);
    if (_hit) return;

    if (layer == _layers->damage) {
        KnockOut(collision.contacts.front());
    } else if (layer == _layers->crusher) {
        DieOnTheSpot(ANIMATION_Crushed, crushedSound);
    } else if (layer == _layers->slicer) {
        DieOnTheSpot(ANIMATION_Sliced, slicedSound);
    } else if (layer == _layers->electricity) {
        DieOnTheSpot(ANIMATION_Electrocuted, electrocutedSound);
    }
}

bool PlayerController::OnPlayerHit(bool turnKinematic) {
    DeathAnimationPlaying.Set(true);
    _hit = true;
    _isJumping = false;
    if (_rigidbody) _rigidbody->constraints = Freeze::None;
    if (turnKinematic) {
        if (_rigidbody) _rigidbody->isKinematic = true;
        // A kinematic body doesn't fall, so a goose caught in mid-jump would hang in the air. The
        // factor (1, 0, 1) sets its height to 0.
        Object().SetPosition(Object().Position() * Vec3(1, 0, 1));
    }
    if (_animator) _animator->SetBool(ANIMATION_Run, false);

    gameManager ? gameManager->OnPlayerHit() : ResetPlayer(Vec3(0));
    // ResetPlayer may already have run within this call, as it does when there is no game. _hit is
    // then false, and the callers skip the rest of the death.
    return _hit;
}

void PlayerController::KnockOut(const ContactPoint& contact) {
    if (!OnPlayerHit(false)) return;
    if (!hitSounds.empty()) PlaySound(hitSounds[DrawSoundIndex(hitSounds)]);
    SetRagdoll(true);
    BeginDeathWatch(WatchRagdoll());
    if (!_ragdollRigidbody) return;

    if (_camera) _camera->FollowPlayerClosely(_ragdollRigidbody->Object());
    _ragdollRigidbody->detectCollisions = false;
    CallAfter(kRagdollGhostSeconds, [ragdoll = _ragdollRigidbody] { ragdoll->detectCollisions = true; });
    // With a normal of (0, 0, -1) and a force of 2, this is (0, 30, -30) plus the lift, so (0, 33,
    // -30).
    const Vec3 impulse = (Axis::Up + contact.normal) * _onHitForce * kHitForceScale + Axis::Up * kHitLift;
    _ragdollRigidbody->AddForceAtPosition(impulse, contact.point, ForceMode::Impulse);
}

// The one name is both the trigger that starts the clip and the state that the watch looks for, so
// the animator must use it for both.
void PlayerController::DieOnTheSpot(const char* stateName, const SoundRegistryBind& sound) {
    if (!OnPlayerHit(true)) return;
    PlaySound(sound);
    BeginDeathWatch(WatchAnimation(stateName));
    if (_animator) _animator->SetTrigger(stateName);
}

void PlayerController::SetRagdoll(bool state) {
    // With a part missing nothing is switched, so the goose and its ragdoll never both show or
    // both vanish through a half-done change.
    if (!_playerMesh || !_ragdoll || !_playerCollider || !_rigidbody || !_ragdollRigidbody) return;
    // Speed left from an earlier knock would carry into the next one and mislead WatchRagdoll.
    _ragdollRigidbody->velocity = _ragdollRigidbody->angularVelocity = Vec3(0);
    _playerCollider->SetEnabled(!state);
    _rigidbody->isKinematic = state;
    _playerMesh->SetActive(!state);
    _ragdoll->SetActive(state);
}

void PlayerController::BeginDeathWatch(Routine watch) {
    // Set before the routine starts, since IsDeathOverdue measures from it.
    _animationStartedTime = SecondsOfPlay();
    _animationSubscription = RunRoutine(std::move(watch));
}

Routine PlayerController::WatchRagdoll() {
    const auto speedSquared = [this] { return _ragdollRigidbody ? SquaredLength(_ragdollRigidbody->velocity) : 0; };
    co_await NextFrame();
    // The ragdoll starts at speed 0, which would pass for rest, so it must first be seen flying.
    // The limits are squares: 0.3 is a speed of about 0.55, and 0.01 one of 0.1. The time limit
    // ends either wait if the ragdoll never takes off or never settles.
    co_await WaitUntil([&] { return speedSquared() > kRagdollFlyingSpeedSquared || IsDeathOverdue(); });
    co_await WaitUntil([&] { return speedSquared() <= kRagdollRestingSpeedSquared || IsDeathOverdue(); });
    DeathAnimationPlaying.Set(false);
}

// Each wait lets a frame pass first, in which the animator can act on the trigger.
Routine PlayerController::WatchAnimation(const char* stateName) {
    // Idle has to be left first, then the death state itself. Without an animator both waits pass
    // at once.
    for (const char* state : std::array{ANIMATION_Idle, stateName}) {
        co_await NextFrame();
        co_await WaitUntil([&] { return !_animator || !IsPlaying(*_animator, state) || IsDeathOverdue(); });
    }
    DeathAnimationPlaying.Set(false);
}

// Play time counts in whole seconds. With a _deathTime of 3 and a start at 10, second 13 is still
// in time and 14 is overdue.
bool PlayerController::IsDeathOverdue() const { return SecondsOfPlay() - _animationStartedTime > _deathTime; }

int PlayerController::SecondsOfPlay() const { return gameManager ? gameManager->SecondsOfPlay() : 0; }

void PlayerController::ResetPlayer(Vec3 restartPosition) {
    // A watch left over from this death could otherwise lower DeathAnimationPlaying in the middle
    // of the next.
    _animationSubscription.Dispose();
    SetRagdoll(false);
    if (_rigidbody) {
        // DieOnTheSpot makes the body kinematic without the ragdoll, and SetRagdoll changes
        // nothing when a part is missing, so this is undone here as well.
        _rigidbody->isKinematic = false;
        _rigidbody->constraints = Freeze::PositionX | Freeze::Rotation;
        _rigidbody->velocity = _velocityStop;
    }
    // Its flight has carried it away from its parent, and the next knock must start from the goose
    // again.
    if (_ragdollRigidbody) _ragdollRigidbody->Object().SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation);
    Object().SetPosition(restartPosition).SetRotation(NoRotation);

    _hit = _isRunning = false;
    // Touches stay shut out after a reset until something such as AutoRun hands control back.
    _isAutoPilot = true;
    // EndStreak leaves the modifier alone, so it has to be cleared here.
    _speedModifier = 0;
    EndStreak();
    // It may have died on a belt, whose push would otherwise go on at the restart.
    StepOffConveyor();
    if (_animator) {
        _animator->SetTrigger(ANIMATION_Reset);
        _animator->SetFloat(ANIMATION_RunSpeed, _runAnimationSpeed);
    }
    // Comes last, so that whoever waits for it finds the goose already back in place.
    DeathAnimationPlaying.Set(false);
}

}  // namespace Zavrik
