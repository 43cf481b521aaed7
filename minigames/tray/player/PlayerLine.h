/// A train of items, head first, that follows the player and ripples over obstacles.
#pragma once

#include <limits>

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/reactive/ObservableList.h"
#include "minigames/framework/MinigameStates.h"

namespace Audio {
class SoundManager;
}

namespace TrayGame {

class GameManager;
class PlayerController;
class PlayerItem;

class PlayerLine : public Component, public IDependency {
public:
    enum class JumpStates { Ground, Jump1, Jump2 };

    int LineIndex = 0;
    float PositionZ = 0;
    float FirstPosX = 0;                                       ///< Where the head belongs.
    float preJumpTime = 0.2f;                                  ///< A tap this many seconds before landing still counts.
    float timeSinceClick = std::numeric_limits<float>::max();  ///< The controller advances it.
    Property<JumpStates> JumpState{JumpStates::Ground};

    const ObservableList<Ref<PlayerItem>>& PlayerItems() const { return playerItems; }
    const Property<bool>& IsOnTheGround() const { return isOnTheGround; }
    Ref<PlayerController> PlayerControllerOwner() const { return _playerController; }
    /// Such a line bunches up and jumps as one.
    bool IsInvulnerable() const { return isInvulnerable; }
    Vec3 GroundPosition() const { return groundPosition; }
    float GravityCurrent() const { return _gravityCurrent; }

    /// Unless `combined`, the item starts out as a copy of the one ahead: its place, its speed and its next jump.
    void AddPlayerItem(PlayerItem& item, bool combined);
    void RemovePlayerItem(PlayerItem& item);
    /// False when the tap is only kept for the landing.
    bool TryToJump();
    /// Bends gravity, until the landing, so as to come down at the target's x.
    void JumpToPosition(Vec3 targetPos, float height);
    void MoveFixed();

    void SetDefaultGravity();
    void SetGravity(float gravity) { _gravityCurrent = gravity; }
    void OnPlayerInvulnerabilityChanged(bool invulnerable) { isInvulnerable = invulnerable; }
    void OnPlayerModificatorRemoved(MinigameModificators modificator);

    static float CalculateLiftingTime(float height, float gravity);
    static float CalculateVelocityToLift(float height, float gravity);
    static float CalculateForceToJump(Vec3 originPos, Vec3 targetPos, Vec3 initialSpeed, float height,
                                      float& gravityForJump);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    void ApplySettings();
    void Relink();
    bool CheckGround() const;
    void OnGroundChanged(bool hasLanded);
    void StopSlidingSound();
    void Jump();
    /// Enters the next jump state, and gives the height to rise from here.
    float BeginJump();
    void PushItemWithForce(float jumpResultForce, bool withForceReduction);
    void OnPlayerCollisionInvulnerable(bool isOn);
    Routine PlayerItemsFade();
    void SetItemsTransparency(float percent);

    float jumpHeight = 13;
    float JumpDelay = 0.1f;  ///< Seconds from one item's jump to the next one's.
    float jumpForcePercentReduction = 0.03f;
    float linesOffet = 0;
    float itemsInterval = 5;
    float _positionChangeSpeedMultipler = 0;
    float _gravityCurrent = 0;
    float liftingTime = 0;    ///< Seconds until the top of the jump.
    float jumpGroundPos = 0;  ///< The head's y at the first jump.
    bool scheduleJump = false;
    bool isInvulnerable = false;
    Vec3 groundPosition{0};
    ObservableList<Ref<PlayerItem>> playerItems;
    Property<bool> isOnTheGround;
    RoutineHandle _collisionInvulnerabilityCorr;
    Ref<Audio::SoundManager> _soundManager;
    Ref<GameManager> _gameManager;
    Ref<PlayerController> _playerController;
};

}  // namespace TrayGame
