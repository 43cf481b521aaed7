/*
 * Runs one line of items: it spaces them behind the head, turns taps into jumps that pass down the
 * line, and fades them during immortality. MoveFixed is the regular step. It takes the ground
 * state from the head, and a change there leads to OnGroundChanged, which on landing resets
 * gravity and the jump state and may fire a tap that TryToJump kept. Jumps of the whole line go
 * through PushItemWithForce, which gives each item its own speed and delay. Gravity is shared
 * state: JumpToPosition bends it and the landing restores it.
 */
#include "minigames/tray/player/PlayerLine.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/player/Ground.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"

namespace TrayGame {

namespace {
/// The share of its distance from its slot that an item makes up in a second.
constexpr float SlotPull = 1.5f;
constexpr float GroundRayLength = 100;
}  // namespace

void PlayerLine::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _gameManager = container.GetService<GameManager>();
    _playerController = container.GetService<PlayerController>();
    _soundManager = container.GetService<SoundManager>();

    const auto& modificators = _gameManager->Modificators();
    modificators.Added()
        .Filter([](const auto& added) { return added.key == MinigameModificators::Immortality; })
        .Subscribe([this] { OnPlayerCollisionInvulnerable(true); })
        .AddTo(lifetime);
    modificators.Removed()
        .Subscribe([this](const auto& gone) { OnPlayerModificatorRemoved(gone.key); })
        .AddTo(lifetime);
    playerItems.CountChanged().Subscribe([this] { Relink(); }).AddTo(lifetime);
    isOnTheGround.Subscribe([this](bool hasLanded) { OnGroundChanged(hasLanded); }).AddTo(lifetime);
    _gameManager->MinigameState()
        .Filter([](MinigameStates state) { return state != MinigameStates::Active; })
        .Subscribe([this] { StopSlidingSound(); })
        .AddTo(lifetime);
    ApplySettings();
    SetDefaultGravity();
}

void PlayerLine::ApplySettings() {
    const PlayerSettings& settings = _gameManager->LocalGameConfig().PlayerSettings;
    itemsInterval = settings.ItemsInterval;
    jumpHeight = settings.JumpHeight;
    // The time in which the line covers one interval, so each item jumps about where the one ahead
    // did: an interval of 5 at a speed of 50 gives 0.1 s.
    JumpDelay = settings.ItemsInterval / _playerController->MovementSpeed;
    jumpForcePercentReduction = settings.JumpForcePercentReduction;
    linesOffet = settings.LinesXOffset;
    _positionChangeSpeedMultipler = settings.PositionChangeSpeedMultipler;
}

void PlayerLine::SetDefaultGravity() { _gravityCurrent = _playerController->GravityDefault; }

// Runs on each change of the count. Index 0 is the head, so when the head is removed the item
// behind it takes over here.
void PlayerLine::Relink() {
    const int count = playerItems.Count();
    for (int i = 0; i < count; ++i) {
        PlayerItem& item = *playerItems[i];
        item.lineOwner = this;
        item.PositionIndex.Set(i);
        item.NextPlayerItem.Set(i > 0 ? playerItems[i - 1] : nullptr);
        item.PreviousPlayerItem.Set(i + 1 < count ? playerItems[i + 1] : nullptr);
    }
}

void PlayerLine::AddPlayerItem(PlayerItem& item, bool combined) {
    playerItems.Add(item);
    // This link is set by Relink, which the Add above triggers, so the order of the two matters.
    const Ref<PlayerItem> ahead = item.NextPlayerItem.Value();
    if (!ahead || combined) return;
    item.ItemRigidBody().SetPosition(ahead->ItemRigidBody().Position());
    item.ItemRigidBody().velocity = ahead->ItemRigidBody().velocity;
    if (ahead->JumpDatas().empty()) return;
    const JumpData& jump = ahead->JumpDatas().front();
    // Here the reduction is a speed, and not a share of one.
    item.Jump(Clamp(jump.JumpForce - jumpForcePercentReduction, 0, jump.JumpForce),
              static_cast<float>(jump.JumpTime - Time::Now()) + JumpDelay);
}

void PlayerLine::RemovePlayerItem(PlayerItem& item) { playerItems.Remove(item); }

bool PlayerLine::TryToJump() {
    if (isOnTheGround.Value()) {
        scheduleJump = false;
        Jump();
        return true;
    }
    timeSinceClick = 0;
    // In the air only a first jump can be followed at once. After a second one, or when the line
    // ran off an edge without jumping and the state is still Ground, the tap waits for the
    // landing.
    if (JumpState.Value() == JumpStates::Jump1) {
        Jump();
        return true;
    }
    scheduleJump = true;
    return false;
}

void PlayerLine::Jump() {
    if (playerItems.empty()) return;
    float force = 0;
    if (JumpState.Value() != JumpStates::Jump2) {
        const float height = BeginJump();
        liftingTime = CalculateLiftingTime(height, _gravityCurrent);
        force = CalculateVelocityToLift(height, _gravityCurrent);
    }
    // The shield scales the speed and not the height, and leaves liftingTime as it was. Height
    // grows with the square of the speed, so a multiplier of 1.2 lifts about 1.44 times as high.
    if (_gameManager->IsPlayerHasShield()) force *= _gameManager->LocalGameConfig().PlayerSettings.ShieldJumpMultipler;
    PushItemWithForce(force, true);
}

float PlayerLine::BeginJump() {
    const float headY = playerItems[0]->ItemRigidBody().Position().y;
    if (JumpState.Value() == JumpStates::Ground) {
        jumpGroundPos = headY;
        JumpState.Set(JumpStates::Jump1);
        return jumpHeight;
    }
    JumpState.Set(JumpStates::Jump2);
    // MoveFixed counts liftingTime down, so it is negative once the top is passed. With a
    // jumpHeight of 13, a rising head 5 above its take-off gets 26 - 5 = 21 more, while a falling
    // one gets 13 from where it is.
    const bool isRising = liftingTime >= 0;
    // A shield's jump may have taken the head above the double height already.
    return isRising ? std::max(2 * jumpHeight - (headY - jumpGroundPos), 0.f) : jumpHeight;
}

// With a reduction of 0.03 and a delay of 0.1, item 4 gets 0.88 of the force 0.4 s after the head.
// The clamp keeps far items of a long line from getting a downward push. An invulnerable line has
// neither reduction nor delay, to match the single slot that MoveFixed gives it.
void PlayerLine::PushItemWithForce(float jumpResultForce, bool withForceReduction) {
    const float reduction = withForceReduction && !isInvulnerable ? jumpForcePercentReduction : 0;
    const float delay = isInvulnerable ? 0 : JumpDelay;
    for (int i = 0; i < playerItems.Count(); ++i) {
        playerItems[i]->Jump(jumpResultForce * Clamp01(1 - reduction * i), delay * i);
    }
}

void PlayerLine::JumpToPosition(Vec3 targetPos, float height) {
    if (playerItems.empty()) return;
    const Vec3 origin = playerItems[0]->ItemRigidBody().Position();
    const Vec3 speed = Axis::Right * _playerController->MovementSpeed;
    // Overwrites _gravityCurrent through the reference parameter. Entering Jump2 afterwards means
    // that a tap in flight waits for the landing and cannot spoil the arc.
    const float force = CalculateForceToJump(origin, targetPos, speed, height, _gravityCurrent);
    JumpState.Set(JumpStates::Jump2);
    PushItemWithForce(force, false);
}

// A height of 13 under a gravity of -26 takes 1 s, and so a starting speed of 26. The height must
// not be negative, which BeginJump sees to with its max.
float PlayerLine::CalculateLiftingTime(float height, float gravity) {
    return std::sqrt(2 * height / std::abs(gravity));
}

float PlayerLine::CalculateVelocityToLift(float height, float gravity) {
    return std::abs(gravity) * CalculateLiftingTime(height, gravity);
}

// Half of the flight is spent rising. For a target 40 ahead at a speed of 20 and a height of 10,
// riseTime is 1, gravity becomes -20 and the result is 20. The target's y plays no part. The x
// distance and the speed must not be zero, as both end up in a divisor.
float PlayerLine::CalculateForceToJump(Vec3 originPos, Vec3 targetPos, Vec3 initialSpeed, float height,
                                       float& gravityForJump) {
    const float riseTime = (targetPos.x - originPos.x) / initialSpeed.x / 2;
    gravityForJump = -2 * height / (riseTime * riseTime);
    return -riseTime * gravityForJump;
}

bool PlayerLine::CheckGround() const { return !playerItems.empty() && playerItems[0]->IsOnTheGround().Value(); }

void PlayerLine::OnGroundChanged(bool hasLanded) {
    if (!hasLanded) return StopSlidingSound();
    // Gravity and state must be reset before the kept tap is used: Jump computes with the gravity,
    // and BeginJump starts a first jump only from Ground.
    SetDefaultGravity();
    JumpState.Set(JumpStates::Ground);
    // The exchange drops the kept tap even when it is too old. With preJumpTime at 0.2, a tap 0.15
    // s before landing jumps and one 0.3 s before does not.
    if (std::exchange(scheduleJump, false) && timeSinceClick < preJumpTime) Jump();
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::trommel_water_idle, PlayModes::Loop);
}

void PlayerLine::StopSlidingSound() {
    if (_soundManager) _soundManager->StopSound(SoundsEnum::trommel_water_idle);
}

void PlayerLine::MoveFixed() {
    isOnTheGround.Set(CheckGround());
    liftingTime -= Time::PhysicsStep();
    FirstPosX = _playerController->PositionX() + linesOffet * LineIndex;
    if (playerItems.empty()) return;

    const Vec3 head = playerItems[0]->ItemRigidBody().Position();
    // When the ray hits nothing, the last known ground position stays.
    if (const auto hit = Physics::Raycast(head, -Axis::Up, GroundRayLength, GroundMask))
        groundPosition = {hit->point.x, hit->point.y, 0};

    for (int i = 0; i < playerItems.Count(); ++i) {
        PhysicsBody& body = playerItems[i]->ItemRigidBody();
        const Vec3 position = body.Position();
        const float slotX = FirstPosX - (isInvulnerable ? 0 : itemsInterval * i);
        // The pull is added to the running speed: an item 2 behind its slot moves 3 faster than
        // the line. The y speed is left alone, as it belongs to the jumps.
        body.velocity.x = (slotX - position.x) * SlotPull + _playerController->MovementSpeedCurrent();
        body.velocity.z = (PositionZ - position.z) * _positionChangeSpeedMultipler;
    }
}

void PlayerLine::OnPlayerModificatorRemoved(MinigameModificators modificator) {
    if (modificator == MinigameModificators::Immortality) OnPlayerCollisionInvulnerable(false);
}

void PlayerLine::OnPlayerCollisionInvulnerable(bool isOn) {
    // Stopped in both cases: a second fade would compete with the first, and a running one would
    // overwrite the plain look set below.
    _collisionInvulnerabilityCorr.Stop();
    if (isOn) {
        _collisionInvulnerabilityCorr = StartRoutine(PlayerItemsFade());
    } else {
        SetItemsTransparency(1);
    }
}

// Has no end of its own while the controller exists; OnPlayerCollisionInvulnerable stops it. The
// list is walked anew each frame, so items that join midway fade too.
Routine PlayerLine::PlayerItemsFade() {
    for (float elapsed = 0; _playerController; elapsed += Time::Delta()) {
        SetItemsTransparency(
            _playerController->CalculateFadeValue(elapsed / _gameManager->CollisionInvulnerabilityTimer()));
        co_await NextFrame();
    }
}

void PlayerLine::SetItemsTransparency(float percent) {
    for (const auto& item : playerItems) item->SetTransparency(percent);
}

void PlayerLine::Dispose() {
    playerItems.Dispose();
    JumpState.Dispose();
    isOnTheGround.Dispose();
}

}  // namespace TrayGame
