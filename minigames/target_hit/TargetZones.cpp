/*
 * Carries a knife's contact from a ring to the score, and tips the umbrella between waves. A zone
 * only queues its contact with the coordinator, which in the physics step picks one, lets the
 * knife know and calls the zone's OnHit for the bounce, effects and score. The flipper spins the
 * target until PrepareForFlip is called and every knife has stuck, then has ThrowController drop
 * the stuck knives partway through the flip.
 */
#include "minigames/target_hit/TargetZones.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "platform/haptics/IHaptics.h"

namespace TargetHit {

// A ring zone.

void TargetZoneController::OnCreate() {
    // Half the width of the world bounds, so a ring 2.4 wide gets 1.2. Without a mesh collider the
    // radius stays 0, which still counts as a ring for the coordinator's test below 100.
    if (const Ref<MeshCollider> collider = GetComponent<MeshCollider>()) radius = collider->WorldBounds().Size().x / 2;
    owner = Object().GetComponentInParent<CollisionCoordinator>();
    flipper = Object().GetComponentInParent<Flipping>();
}

void TargetZoneController::OnStart() {
    if (renderPart) _initialRenderPartPosition = {0, renderPart->Position().y, 0};
}

void TargetZoneController::OnTriggerEnter(Collider& other) {
    if (!owner) return;
    // The contact is only queued, since one knife can touch several rings in a step and just one
    // may score. The knife can be empty here when something else enters; the coordinator checks
    // for that.
    owner->RegisterCollision(other.Object().GetComponentInParent<ThrowObjectController>(), this);
}

void TargetZoneController::OnHit(Vec3 hitPos, bool isRare) {
    if (_hasBounced && renderPart) {
        // A bounce under way plays on; only its scale is put back.
        renderPart->SetLocalScale(1);
    }
    if (renderPart && !(flipper && flipper->IsFlipping()) && !isBouncing) {
        isBouncing = true;
        _hasBounced = true;
        // The callback holds a Ref and tests it, because the zone may be gone before the 0.3
        // seconds are over.
        tween = Tweens::PunchScale(*renderPart, Vec3(0.1f), 0.3f, 7, 1).OnComplete([self = Ref(this)] {
            if (!self) return;
            self->isBouncing = false;
            if (self->renderPart) self->renderPart->SetLocalScale(1);
        });
    }
    // After the game is over a ring still bounces, but there is no haptic pulse, sound or score.
    if (*GameController::isGameOver) return;

    const Ref<GameController> game = *GameController::instance;
    // A rare knife raises multiplyMode in a starred ring and resets it in a plain one, while an
    // ordinary knife leaves it as it was. Either change is made before OnScore is called below.
    if (setting.starsVFX && isRare) {
        if (game) game->multiplyMode += 1;
        IHaptics::Current().Play(HapticPulse::HeavyImpact);
        setting.starsVFX->Play();
        if (!setting.perfectsVFX.empty()) {
            const Ref<SceneObject>& perfect = Random::Pick(setting.perfectsVFX);
            const Vec3 at = perfectSpawnPoint ? perfectSpawnPoint->Position() : Object().Position();
            if (perfect) Destroy(Instantiate(*perfect, at, NoRotation), 1);
            if (game) game->PlaySound(game->_soundKnifeHitSpecialBullseye);
        } else if (game) {
            game->PlaySound(game->_soundKnifeHitSpecial);
        }
    } else {
        if (isRare && game) game->multiplyMode = 0;
        IHaptics::Current().Play(HapticPulse::LightImpact);
    }
    if (game) game->OnScore(setting.baseScore, hitPos);
}

// The coordinator.

void CollisionCoordinator::RegisterCollision(const Ref<ThrowObjectController>& initiator,
                                             const Ref<TargetZoneController>& receiver) {
    frameCollisions.push_back({initiator, receiver});
}

void CollisionCoordinator::OnPhysicsStep() {
    if (frameCollisions.empty()) return;
    // The list is emptied before anything is resolved, so contacts that lose out do not carry
    // over, and new ones wait for the next step.
    const std::vector<CollidePair> pairs = std::exchange(frameCollisions, {});
    // Only a ring counts; a step whose contacts are all with something else resolves nothing.
    const auto pair = std::ranges::find_if(
        pairs, [](const CollidePair& candidate) { return candidate.receiver && candidate.receiver->Radius() < 100; });
    if (pair == pairs.end()) return;
    const Ref<ThrowObjectController> knife = pair->initiator;
    if (!knife || knife->isTrigerred || knife->isKilled) return;
    const Ref<TargetZoneController> zone = pair->receiver;
    if (const Ref<SceneObject> render = zone->RenderPart()) knife->OnTargetZoneEnter(render);
    const Vec3 at = knife->fallCollider ? knife->fallCollider->Object().Position() : knife->Object().Position();
    zone->OnHit(at, knife->isRare);
}

// The flipper.

void Flipping::OnStart() {
    instance = this;
    if (_flipClip) _clipLength = _flipClip->length;
}

void Flipping::PrepareForFlip() {
    isFlipPreparing = true;
    isFlipping = false;
}

void Flipping::OnFrame() {
    const Ref<ThrowController> thrower = *ThrowController::instance;
    // OnFlip sets isFlipping at once, so the spin below already stops in this frame.
    if (isFlipPreparing && thrower && thrower->IsAllTriggered() && !isFlipping) OnFlip();
    if (!isFlipping && rotateRoot) {
        const Ref<GameModel> model = GameModel::Instance();
        const float speed = model ? model->RotatingVelocity() : 180;
        rotateRoot->Rotate({0, speed * Time::Delta(), 0});
    }
}

void Flipping::OnFlip() {
    // ThrowController holds its throws on this flag and not on isFlipping, so clearing it lets the
    // next wave begin while the umbrella is still turning.
    isFlipPreparing = false;
    isFlipping = true;
    if (const Ref<GameController> game = *GameController::instance) game->GooseHonk(0);
    StartRoutine(FlipAfterPause());
}

Routine Flipping::FlipAfterPause() {
    co_await Seconds(0.5);
    for (const Ref<Animator>& animator : {_umbrellaAnimator, _gooseAnimator}) {
        if (animator) animator->SetTrigger("Flip");
    }
    // Runs alongside the knives' delay instead of before it. With a clip of 1.5 seconds, the shake
    // sound and the drop both come 0.5 seconds after the trigger, and isFlipping clears at 1.5.
    StartRoutine(ShakeAndResume());
    if (const Ref<ThrowController> thrower = *ThrowController::instance)
        thrower->DestroyAllThrowed(true, _clipLength / 3);
}

Routine Flipping::ShakeAndResume() {
    co_await Seconds(_clipLength / 3);
    if (const Ref<GameController> game = *GameController::instance) game->PlaySound(game->_soundUmbrellaShake);
    co_await Seconds(2 * _clipLength / 3);
    isFlipping = false;
}

}  // namespace TargetHit
