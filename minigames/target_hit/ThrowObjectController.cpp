/*
 * Runs one thrown knife as a set of flags that decide which events still count. OnFrame moves the
 * flight along until OnTargetZoneEnter sets isTrigerred or the knife drops below killY and Miss
 * sets isKilled. A stuck knife can later be released by OnFall, whose isFallen flag lets
 * OnCollisionEnter plant it where it lands. Rb becomes null once planted, so the later handlers
 * test it first. Sounds, misses and cheers go through GameController::instance, which may be null.
 */
#include "minigames/target_hit/ThrowObjectController.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/tween/Tweens.h"
#include "minigames/framework/AudienceMasterController.h"
#include "minigames/target_hit/DebugMenu.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetHitMinigameInstance.h"
#include "platform/haptics/IHaptics.h"

namespace TargetHit {

void ThrowObjectController::OnCreate() { Rb = GetComponent<PhysicsBody>(); }

// SetRare may already have run: isRare then keeps the base trail from being switched on beside the
// special one.
void ThrowObjectController::OnStart() {
    // This replaces the special sounds, whose woosh has played at the throw.
    if (!_soundKnifePierces.empty()) _soundKnifePierce = Random::Pick(_soundKnifePierces);
    if (!_soundKnifeWooshes.empty()) _soundKnifeWoosh = Random::Pick(_soundKnifeWooshes);
    render = Object().GetComponentInChildren<MeshRenderer>();
    curSpeed = Random::Range(spinSpeed.x, spinSpeed.y);
    if (!isRare && baseTrailVFX) baseTrailVFX->SetActive(true);
}

void ThrowObjectController::Play(const SoundRegistryBind& sound, float volume) const {
    if (const Ref<GameController> game = *GameController::instance) game->PlaySound(sound, volume);
}

// The early return makes a repeated call harmless, so the trails and sounds are swapped once.
void ThrowObjectController::SetRare() {
    if (isRare) return;
    isRare = true;
    if (baseTrailVFX) baseTrailVFX->SetActive(false);
    if (specialTrailVFX) specialTrailVFX->SetActive(true);
    _soundKnifeWoosh = _soundKnifeWooshSpecial;
    _soundKnifePierce = _soundKnifePierceSpecial;
}

void ThrowObjectController::PlayThrowSFX() { Play(_soundKnifeWoosh); }

// The bind is taken by value, because the coroutine still needs it after the wait, when the
// caller's copy may be gone.
Routine ThrowObjectController::SoundEffectDelayCorr(float delay, SoundRegistryBind bind) {
    co_await Seconds(delay);
    Play(bind);
}

void ThrowObjectController::OnFrame() {
    // Spins the mesh child and not the knife itself, so the knife's own axes, which OnFall uses,
    // stay as they were. At 450 degrees a second, a frame of 0.02 s turns it by 9 degrees.
    if (!isTrigerred && render) render->Object().Rotate({0, curSpeed * Time::Delta(), 0});
    if (IsPulled && !isTrigerred && _pullTransform && Rb) {
        const Vec3 magnet = _pullTransform->Position();
        Rb->AddForce((magnet - Object().Position()) * _pullForce * Time::Delta(), ForceMode::Impulse);
        // Once below the magnet's height the knife is held there: its speed is cleared and both
        // the body and the object are put at the magnet, so the two positions agree. The pull is
        // then zero, because it is proportional to the distance.
        if (Object().Position().y < magnet.y) {
            Rb->velocity = Vec3(0);
            Rb->SetPosition(magnet);
            Object().SetPosition(magnet);
        }
    }
    // isKilled lets a knife miss once, though it stays below killY for many frames; isTrigerred
    // exempts a knife that has stuck.
    if (Object().Position().y < killY && !isKilled && !isTrigerred) Miss();
}

// Removal is scheduled before the early returns, so a knife that costs nothing, after the game is
// over or while invulnerable, still goes.
void ThrowObjectController::Miss() {
    isKilled = true;
    Destroy(Object(), 2);
    if (*GameController::isGameOver) return;
    const Ref<GameController> game = *GameController::instance;
    if (game && game->_minigameInstance) {
        if (const Ref<IMinigameManager> run = game->_minigameInstance->MinigameManagerRef();
            run && run->IsInvulnerabilityActive().Value())
            return;
    }
    // The last part is the one being lost: with 1 active part, 1 - 1 = 0 ends the game, with 2 it
    // goes on. Once the flag is set, later misses stop at the check above.
    if (const Ref<GameModel> model = GameModel::Instance(); model && model->ActiveParts() - 1 <= 0)
        GameController::isGameOver = true;

    if (failVFX) Instantiate(*failVFX, Object().Position(), NoRotation);
    IHaptics::Current().Play(HapticPulse::Failure);
    if (const Ref<Camera> camera = Camera::Main())
        Tweens::ShakePosition(camera->Object(), 0.5f, {1.1f, 1.1f, 0}, 10, 90, true);
    // A developer's panel could let misses pass; none is ever registered, so each one counts.
    const Ref<DebugMenu> debug = DebugMenu::instance();
    if (debug && debug->Enabled() && debug->Immortal()) return;
    if (game) game->OnMiss();
}

// Takes the knife out of physics before it joins its parent: a kinematic body is not moved by
// forces, and a trigger collider no longer pushes what it touches. Keeping the world pose leaves
// the knife where it was raised to, and from then on it moves with the parent.
void ThrowObjectController::OnTargetZoneEnter(const Ref<SceneObject>& parent) {
    if (isTrigerred) return;
    isInTarget = true;
    if (Rb) Rb->isKinematic = true;
    if (hitCollider) hitCollider->isTrigger = true;
    isTrigerred = true;
    Object().Translate({0, verticalOffset, 0}, Space::World);
    Object().SetParent(parent, Keep::WorldPose);
    const Ref<GameController> game = *GameController::instance;
    const auto crowd = game ? game->_audienceMaster : nullptr;
    if (isRare) {
        if (specialTrailVFX) specialTrailVFX->SetActive(false);
        if (crowd) crowd->CheerBoost(true);
    } else {
        if (baseTrailVFX) baseTrailVFX->SetActive(false);
        if (crowd) crowd->CheerBoost(false);
    }
    Play(_soundKnifePierce);
}

// Undoes the sticking in a needed order: the fall collider turns solid so that landing raises a
// collision, and the body stops being kinematic before the impulse, which it would otherwise
// ignore. A knife that has already missed or fallen is left alone.
void ThrowObjectController::OnFall() {
    if (isKilled) return;
    isKilled = true;
    isFallen = true;
    if (fallCollider) fallCollider->isTrigger = false;
    if (Rb) {
        Rb->isKinematic = false;
        Rb->AddForce(-60.f * Object().Up(), ForceMode::Impulse);
    }
    Object().SetParent(nullptr, Keep::WorldPose);
    Destroy(Object(), 1.5);
}

// Each planted knife spends one of game->maxFallenCount; at zero the knife is removed on landing
// instead. Collisions before OnFall are ignored.
void ThrowObjectController::OnCollisionEnter(const Collision& collision) {
    if (!isFallen || !Rb) return;
    const Ref<GameController> game = *GameController::instance;
    if (!game || game->maxFallenCount <= 0) {
        Destroy(Object());
        return;
    }
    game->maxFallenCount -= 1;
    Rb->isKinematic = true;
    if (fallCollider) fallCollider->isTrigger = true;
    Destroy(Rb);
    // Cleared at once, so a second contact ends at the check on top and the pause and pull
    // handlers skip the body.
    Rb = nullptr;
    if (fallCollider) fallCollider->Object().SetActive(false);
    if (hitCollider) hitCollider->Object().SetActive(false);
    // The mirrored y and the half turn about x below cancel for the up axis: a point at y = 1 goes
    // to -1 and back to 1, while z ends up reversed.
    Vec3 scale = Object().LocalScale();
    scale.y = -scale.y;
    Object().SetLocalScale(scale);
    if (fallPoint && !collision.contacts.empty()) {
        Object().SetPosition(Object().Position() + fallPoint->LocalPosition());
        Object().SetPosition(Object().Position() + collision.contacts.front().point - fallPoint->Position());
    }
    Object().SetEulerAngles({180, 0, 0});
    if (render) render->Object().SetEulerAngles({Random::Range(-25.f, 25.f), Random::Range(0.f, 360.f), 0});
    // Parented after the pose is set, so that keeping the world pose preserves the planted
    // position and angles.
    if (collision.object) Object().SetParent(collision.object, Keep::WorldPose);
    if (isRare && specialTrailVFX) specialTrailVFX->SetActive(false);
    if (!isRare && baseTrailVFX) baseTrailVFX->SetActive(false);
    Play(_soundKnifePierce);
}

// Stores the pull for OnFrame, which applies it each frame until the knife sticks. Clearing the
// speed first lets the magnet alone decide the new course.
void ThrowObjectController::OnPull(float pullForce, const Ref<SceneObject>& magnetTransform) {
    Play(_soundKnifeMagnetAttract, 0.6f);
    if (Rb) Rb->velocity = Vec3(0);
    _pullForce = pullForce;
    _pullTransform = magnetTransform;
    IsPulled = true;
}

void ThrowObjectController::OnPauseContinueVelocityToggle(bool isResumed) {
    if (!Rb) return;
    if (isResumed) {
        Rb->useGravity = true;
        Rb->velocity = _currentVelocity;
        return;
    }
    Rb->useGravity = false;
    // A second pause finds the speed already zero and leaves the stored one alone, so resuming
    // still gives back the speed of the flight. Gravity is off meanwhile, or the knife would start
    // to sink.
    if (glm::length(Rb->velocity) > 0) {
        _currentVelocity = Rb->velocity;
        Rb->velocity = Vec3(0);
    }
}

}  // namespace TargetHit
