/*
 * A contact runs through CheckCollision: layer and direction are tested, the score is paid, the
 * ball is bounced, the generator is asked for more, and the bounces left are counted down to the
 * burst. OnScore is the second way to the score, for balloons that are passed, not hit. Both share
 * isTriggered, so whichever comes first pays and the other does not. The game and the ball are
 * handed in through setters.
 */
#include "minigames/roll_jump/PlatformController.h"

#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/MoveTween.h"
#include "minigames/roll_jump/PlatformGenerator.h"
#include "minigames/roll_jump/PresetsController.h"
#include "minigames/roll_jump/RollJumpLayers.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {

void PlatformController::OnStart() {
    _animator = Object().GetComponentInChildren<Animator>();
    if (_ball && _ball->IsInLongJump()) {
        if (boostBGVFX) boostBGVFX->Play();
    } else if (bgVFX) {
        bgVFX->Play();
    }
    if (moveTween) {
        moveTween->onMoveLeft.AddListener([animator = _animator] {
            if (animator) animator->SetTrigger("start_moving_left");
        });
        moveTween->onMoveRight.AddListener([animator = _animator] {
            if (animator) animator->SetTrigger("start_moving_right");
        });
    }
    // The contact that bursts counts as one of the allowance: 3 leaves 2 here, two contacts bring
    // that to 0, and the third bursts. The allowance is read once, so it must be set before the
    // balloon starts.
    bounceRemaining = bounceAllowance - 1;
}

void PlatformController::CheckCollision(Collider& other) {
    if (other.Object().Layer() != PlayerLayer() || !_ball) return;
    // A rising ball passes through from below; a vertical speed of exactly 0 still counts as a
    // landing.
    if (!collideFromBottom && _ball->Velocity().y > 0) return;

    if (!isTriggered && score > 0) Score();
    if (graphics) Tweens::PunchPosition(*graphics, punchValues, punchTime, 10, 1);

    _ball->OnBounce(isLongJump, false);
    if (_animator) _animator->SetTrigger("bounce");
    if (const Ref<CameraController> rig = *CameraController::instance) rig->ApplyShake(isLongJump);
    if (isLongJump) {
        if (const Ref<PresetsController> presets = *PresetsController::instance) presets->waitForLongJump = false;
    }

    // The count itself is used up, so later contacts on this balloon ask for nothing.
    for (; spawnPlatformsCount > 0; --spawnPlatformsCount) {
        if (const Ref<PlatformGenerator> generator = *PlatformGenerator::instance) generator->SpawnPlatform(false);
    }
    if (*isScoreMultiplied) MakeBounceEffect();

    if (!burstable) return;
    if (bounceRemaining > 0) {
        --bounceRemaining;
        return;
    }
    if (_animator) _animator->SetBool("burst", true);
    // With its collider off the balloon takes no further contacts, while the object stays to show
    // the burst.
    if (_collider) _collider->SetEnabled(false);
    if (_burstVfx) _burstVfx->Play();
    if (_game && !_game->_burstBounce.IsEmpty()) {
        if (const Ref<SoundManager> sounds = _game->soundManager ? _game->soundManager : SoundManager::Instance())
            sounds->PlaySound(_game->_burstBounce.GetValue(), PlayModes::Single, SoundOutputMixers::Effects,
                              _sfxVolume);
    }
}

void PlatformController::Score() {
    if (!_game) return;
    _game->OnAddScore(score, this);
    isTriggered = true;
    // Sideways distance alone decides. A ball at 1.15 over a balloon at 1.0 is 0.15 off, under
    // 0.2, so a score of 2 is added twice, making 4.
    const bool centre = std::abs(_ball->Object().Position().x - Object().Position().x) < multiplyScorethreshold;
    if (centre) _game->OnAddScore(score, this);
    *isScoreMultiplied = centre;
}

void PlatformController::MakeBounceEffect() {
    if (!bounceVFX) return;
    Instantiate(*bounceVFX, Object().Position(), NoRotation, Ref(Object()));
}

void PlatformController::OnScore(bool destroy) {
    // No centre test here: a passed balloon pays its score once.
    if (!isTriggered && score > 0 && _game) {
        _game->OnAddScore(score, this);
        isTriggered = true;
        MakeBounceEffect();
    }
    if (destroy) TryToDestroy();
}

void PlatformController::TryToDestroy() {
    if (score == 0) return;
    const Ref<SceneObject> parent = Object().Parent();
    // This component may sit on a child, so the parent goes where there is one.
    Destroy(parent ? parent : Ref(Object()), 2);
}

void PlatformController::ApplyFade(bool isApply) {
    if (isApply) {
        if (boostBGVFX) boostBGVFX->Play();
        if (bgVFX) bgVFX->Stop();
    } else {
        if (boostBGVFX) boostBGVFX->Stop();
        if (bgVFX) bgVFX->Play();
    }
}

}  // namespace RollJumpGame
