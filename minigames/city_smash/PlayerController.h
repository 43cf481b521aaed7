/// The goose with its firework bazooka: it fires while the screen is held, takes its firing pose for each platform,
/// and plays its hit, celebration and game-over animations.
#pragma once

#include <memory>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

class Animator;
struct AnimationClip;

namespace MinigameCommons {
class MinigameManager;
}

namespace CitySmash {

class BallBehaviour;
class GameManager;

struct PlayerPositions {
    Vec3 Position{0};  ///< In the world.
    Vec3 Angle{0};     ///< Euler degrees.
};

class PlayerController : public Component {
public:
    static inline ClassWide<Ref<PlayerController>> Instance;

    float _ballImpulse = 0;        ///< Along the goose's forward axis; also the least speed that a ball keeps.
    float _ballSpawnDelay = 0.3f;  ///< Seconds between shots; the shooting clip sets it when there is one.
    Ref<BallBehaviour> _ballPrefab;
    float _lastBallSpeedIncrease = 1.15f;  ///< For the last ball, when the finger lifts.
    PlayerPositions _playerPosition;       ///< The firing pose.
    float _platformChangeTime = 1;         ///< Seconds for every move and turn.
    float _gooseAppearTime = 1;            ///< Seconds from raising the bazooka to being armed.
    float _gooseAppearDelay = 0.4f;        ///< Seconds from the start of a move to the raising.
    Ref<Animator> _gooseAnimator, _bazookaAnimator;
    Ref<SceneObject> _spawnPosObject;  ///< The muzzle.
    float _shootSpeed = 1;
    std::shared_ptr<AnimationClip> _animClipShoot;

    float BallImpulse() const { return _ballImpulse; }
    const PlayerPositions& PlayerPosition() const { return _playerPosition; }
    float PlatformChangeTime() const { return _platformChangeTime; }
    float GooseAppearTime() const { return _gooseAppearTime; }
    float BallSpawnDelay() const { return _ballSpawnDelay; }
    bool CanSpawnBalls() const { return _canSpawnBalls; }
    bool IsPressing() const { return _isPressing; }
    Ref<SceneObject> LastBall() const { return _lastBall; }

    void OnScreenPressed();
    void OnScreenReleased();
    void ActivatePlayer(bool isDeactiveBooster);
    void DeactivatePlayer(bool isDeactiveBooster);
    void MovePlayer();
    void MovePlayerUp(bool isVictory);
    void OnNextLevel();
    void Damaged();
    void GameOverAnim();
    void ResetPlayer();
    void StoreMinigameManagerReference(MinigameCommons::MinigameManager& manager);
    Routine OnDelayDueToTimescale(float seconds, void (PlayerController::*then)());

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Routine Fire();
    Routine Move();
    void SetOnBoth(const char* parameter, bool value);
    void TriggerOnBoth(const char* trigger);

    Vec3 _spawnPos{0};
    bool _canSpawnBalls = false;
    bool _isPressing = false;
    Ref<SceneObject> _lastBall;
    float _playerStartingYPos = 0;
    float _playerStartingXAngle = 0;
    Ref<MinigameCommons::MinigameManager> _minigameManager;
    Ref<GameManager> _gameManager;
    RoutineHandle _firing;
};

}  // namespace CitySmash
