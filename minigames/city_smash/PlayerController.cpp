/*
 * Fires balls while the screen is held, moves the goose between poses, and sends the same
 * animation changes to goose and bazooka. Press and release start and stop the Fire routine, which
 * spawns nothing until ActivatePlayer or the end of Move sets _canSpawnBalls. After a victory,
 * MovePlayerUp leads through OnNextLevel to MovePlayer, with a wait of one second before each.
 * OnStart must run before these, as it records the starting height and tilt that they return to.
 */
#include "minigames/city_smash/PlayerController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/tween/Tweens.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/GooseController.h"
#include "minigames/city_smash/LevelManager.h"

namespace CitySmash {

using namespace AnimationConsts;

void PlayerController::OnStart() {
    _playerStartingYPos = Object().Position().y;
    _playerStartingXAngle = Object().EulerAngles().x;
    _spawnPos = _spawnPosObject ? _spawnPosObject->Position() : Object().Position();
    if (_animClipShoot) {
        // One shot for each run of the clip: 0.6 seconds at speed 2 gives a shot every 0.3
        // seconds, and the animators get the same speed to keep in step. The speed must not be
        // zero.
        _ballSpawnDelay = _animClipShoot->length / _shootSpeed;
        for (const Ref<Animator>& animator : {_gooseAnimator, _bazookaAnimator}) {
            if (animator) animator->SetFloat(ANIMATION_shootSpeed, _shootSpeed);
        }
    }
    _gameManager = *GameManager::Instance;
}

void PlayerController::SetOnBoth(const char* parameter, bool value) {
    for (const Ref<Animator>& animator : {_gooseAnimator, _bazookaAnimator}) {
        if (animator) animator->SetBool(parameter, value);
    }
}

void PlayerController::TriggerOnBoth(const char* trigger) {
    for (const Ref<Animator>& animator : {_gooseAnimator, _bazookaAnimator}) {
        if (animator) animator->SetTrigger(trigger);
    }
}

// Firing.

void PlayerController::OnScreenPressed() {
    _isPressing = true;
    // The handle keeps a second press from starting a second stream of balls.
    if (!_firing) _firing = StartRoutine(Fire());
}

void PlayerController::OnScreenReleased() {
    _isPressing = false;
    SetOnBoth(ANIMATION_isShooting, false);
    _firing.Stop();
    // A stopped routine does not reach the line in Fire that clears the handle, so it is cleared
    // here for the next press.
    _firing = {};
    if (_lastBall) {
        if (const Ref<PhysicsBody> body = _lastBall->GetComponent<PhysicsBody>())
            body->velocity *= _lastBallSpeedIncrease;
    }
}

Routine PlayerController::Fire() {
    while (_isPressing) {
        // Waits frame by frame instead of ending, so a finger already down starts firing as soon
        // as spawning is allowed.
        if (!_canSpawnBalls || !_ballPrefab) {
            co_await NextFrame();
            continue;
        }
        SetOnBoth(ANIMATION_isShooting, true);
        BallBehaviour& ball = Instantiate(*_ballPrefab, _spawnPos, NoRotation);
        if (_gameManager) _gameManager->Play(_gameManager->_soundFireworkShot);
        _lastBall = ball.Object();
        const Ref<PhysicsBody> body = ball._rb ? ball._rb : ball.GetComponent<PhysicsBody>();
        if (body) body->AddForce(Object().Forward() * _ballImpulse, ForceMode::Impulse);
        co_await Seconds(_ballSpawnDelay);
    }
    _firing = {};
}

void PlayerController::ActivatePlayer(bool isDeactiveBooster) {
    _canSpawnBalls = true;
    if (isDeactiveBooster && _minigameManager) _minigameManager->ToggleIsBoosterInteractable(true);
}

void PlayerController::DeactivatePlayer(bool isDeactiveBooster) {
    if (isDeactiveBooster && _minigameManager) _minigameManager->ToggleIsBoosterInteractable(false);
    _canSpawnBalls = false;
    // Counts as lifting the finger: firing stops, and a new press is needed even if the screen is
    // still held.
    OnScreenReleased();
}

// Moving.

void PlayerController::MovePlayer() { StartRoutine(Move()); }

Routine PlayerController::Move() {
    Tweens::Move(Object(), _playerPosition.Position, _platformChangeTime);
    Tweens::Rotate(Object(), _playerPosition.Angle, _platformChangeTime);
    if (const Ref<LevelManager> levels = *LevelManager::Instance) levels->ActivatePlatform();
    // With the default times the bazooka is raised at 0.4 seconds and armed at 1.4, after the
    // one-second move is over. A longer move would let the goose fire on the way.
    co_await Seconds(_gooseAppearDelay);
    if (const Ref<GooseController> bazooka = *GooseController::Instance) bazooka->ResetGoose();
    co_await Seconds(_gooseAppearTime);
    _canSpawnBalls = true;
    if (_minigameManager) _minigameManager->ToggleIsBoosterInteractable(true);
}

void PlayerController::MovePlayerUp(bool isVictory) {
    const Vec3 position = Object().Position();
    const Vec3 angles = Object().EulerAngles();
    // A victory leaves the height alone and plays the celebration; otherwise the goose rises to
    // its starting height. Both tilt it back to the starting angle.
    if (isVictory) {
        TriggerOnBoth(ANIMATION_roundComplete);
        StartRoutine(OnDelayDueToTimescale(1, &PlayerController::OnNextLevel));
    } else {
        Tweens::Move(Object(), {position.x, _playerStartingYPos, position.z}, _platformChangeTime);
    }
    Tweens::Rotate(Object(), {_playerStartingXAngle, angles.y, angles.z}, _platformChangeTime);
}

void PlayerController::OnNextLevel() {
    // The level is reset before the move, because Move activates a platform through the same level
    // manager.
    if (const Ref<LevelManager> levels = *LevelManager::Instance) levels->ResetLevel(false);
    StartRoutine(OnDelayDueToTimescale(1, &PlayerController::MovePlayer));
}

Routine PlayerController::OnDelayDueToTimescale(float seconds, void (PlayerController::*then)()) {
    // Adds up frame times, so the call comes on the first frame that reaches the total: with
    // frames of 0.4 seconds, one second ends on the third. Zero or less calls at once.
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= Time::Delta();
    }
    if (then) (this->*then)();
}

// Animations.

void PlayerController::Damaged() {
    if (_gameManager && _gameManager->IsInvulnerabilityActive().Value()) return;
    TriggerOnBoth(ANIMATION_Hit);
}

void PlayerController::GameOverAnim() { SetOnBoth(ANIMATION_GameOver, true); }

void PlayerController::ResetPlayer() {
    SetOnBoth(ANIMATION_GameOver, false);
    // Takes x, z and heading from the firing pose but height and tilt from the start, which leaves
    // the descent to the next Move.
    Object().SetPosition({_playerPosition.Position.x, _playerStartingYPos, _playerPosition.Position.z});
    Object().SetEulerAngles({_playerStartingXAngle, _playerPosition.Angle.y, Object().EulerAngles().z});
}

void PlayerController::StoreMinigameManagerReference(MinigameCommons::MinigameManager& manager) {
    _minigameManager = manager;
}

}  // namespace CitySmash
