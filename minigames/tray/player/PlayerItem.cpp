/*
 * Runs one item of a line as a pooled physics body. Taking it from the pool clears its death and
 * subscribes it to its own ground changes; Setup then gives it an owner and lets physics move it.
 * Each step looks for ground, performs a due jump and adds the line's gravity. Kill ends this
 * life, and the return to the pool undoes the subscription and freezes the body.
 */
#include "minigames/tray/player/PlayerItem.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/tray/player/Ground.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerLine.h"
#include "ui/widgets/EffectsPool.h"

namespace TrayGame {

namespace {
constexpr float GroundRayReach = 1.3f;
constexpr float SecondsBetweenEffects = 0.3f;
}  // namespace

void PlayerItem::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _effectsPool = container.GetService<EffectsPool>();
    _meshRenderers = Object().GetComponentsInChildren<MeshRenderer>(Include::Inactive);
}

Ref<PlayerItem> PlayerItem::HeadOf(const Collider& collider) {
    const Ref<PlayerItem> item = collider.GetComponent<PlayerItem>();
    // Tail items and dead heads give null, so callers react only to a living head.
    return item && item->IsHead() && !item->isDead.Value() ? item : nullptr;
}

void PlayerItem::OnCreateFromPool() {
    PoolableObject::OnCreateFromPool();
    jumpDatas.clear();
    // Tied to this one life: OnReturnToPool clears it, otherwise each reuse would add another
    // handler and repeat the effects.
    isOnTheGround.Subscribe([this](bool hasLanded) { OnGroundChanged(hasLanded); }).AddTo(aliveDisposables);
    isDead.Set(false);
}

void PlayerItem::OnReturnToPool() {
    PoolableObject::OnReturnToPool();
    jumpDatas.clear();
    aliveDisposables.Clear();
    _itemRigidBody->isKinematic = true;
    _itemRigidBody->velocity = Vec3(0);
}

void PlayerItem::Setup(PlayerController& owner) {
    _playerControllerOwner = owner;
    _itemRigidBody->isKinematic = false;
    _itemRigidBody->velocity = Vec3(0);
}

// Only queues the jump. With a delay of 0.1 at time 5, it happens in the first active physics step
// from 5.1 on. Jumps run in the order they were queued, at most one per step, so a later call with
// a shorter delay still waits its turn.
void PlayerItem::Jump(float force, float delay) { jumpDatas.push_back({Time::Now() + delay, force}); }

void PlayerItem::Kill() {
    if (isDead.Value()) return;
    // Set before the rest, so that a repeated call returns early and the item goes back to the
    // pool only once.
    isDead.Set(true);
    PlayEffect(_deathEffectTemplate, 0);
    ReturnToPool();
}

void PlayerItem::SetTransparency(float transparency) {
    for (const auto& renderer : _meshRenderers) renderer->values.SetFloat(HighlightValue, 1 - transparency);
}

void PlayerItem::OnPhysicsStep() {
    if (isDead.Value() || !_playerControllerOwner || !_playerControllerOwner->IsMovementEnabled) return;
    groundTimeElpased += Time::Delta();
    jumpTimeElpased += Time::Delta();
    isOnTheGround.Set(FindGround());

    if (!jumpDatas.empty() && jumpDatas.front().JumpTime <= Time::Now()) {
        // Replaces the vertical speed instead of adding to it, so a jump is equally strong whether
        // the item was falling or rising. The forward speed is kept.
        _itemRigidBody->velocity = {_itemRigidBody->velocity.x, jumpDatas.front().JumpForce, 0};
        jumpDatas.pop_front();
    }
    _itemRigidBody->AddForce(Axis::Up * lineOwner->GravityCurrent(), ForceMode::Acceleration);
}

bool PlayerItem::FindGround() {
    // Tries straight down first, then 45 degrees forward and back, which finds ground at edges and
    // slopes. The reach is 1.3 times floorDetectionDist, so a slanted ray gets about 0.92 of that
    // distance downwards. If all three miss, the last ground normal stays.
    for (const float lean : {0.f, 1.f, -1.f}) {
        const Vec3 direction = Normalized(Vec3(lean, -1, 0));
        if (const auto hit = Physics::Raycast(_itemRigidBody->Position(), direction,
                                              floorDetectionDist * GroundRayReach, GroundMask)) {
            _groundNormal = hit->normal;
            return true;
        }
    }
    return false;
}

void PlayerItem::OnGroundChanged(bool hasLanded) {
    float& sinceLastTime = hasLanded ? groundTimeElpased : jumpTimeElpased;
    // The timer restarts even when the effect is skipped. Landings at 0.2 and 0.4 seconds after an
    // earlier one are both silent, since each comes only 0.2 after the one before.
    if (std::exchange(sinceLastTime, 0) <= SecondsBetweenEffects) return;
    PlayEffect(hasLanded ? _landingEffectTemplate : _jumpEffectTemplate, floorDetectionDist);
}

void PlayerItem::PlayEffect(const Ref<PoolableEffect>& effect, float depthBelow) {
    if (_effectsPool) _effectsPool->CreateAndPlayEffect(effect, Object().Position() - Axis::Up * depthBelow);
}

void PlayerItem::Dispose() {
    aliveDisposables.Dispose();
    isDead.Dispose();
    isOnTheGround.Dispose();
    NextPlayerItem.Dispose();
    PreviousPlayerItem.Dispose();
    PositionIndex.Dispose();
}

}  // namespace TrayGame
