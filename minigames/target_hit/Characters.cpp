/*
 * Plays out what the chef, the magnet and the goose do during a game. GameController calls Throw,
 * which sets the chef's animator at once or, for a challenge wave, hands over to a delayed
 * routine. While enabled, the magnet scans the thrower's list each frame and passes knives within
 * reach to OnPull. The goose reads the mover's average velocity late in the frame and turns it
 * into a blend, an animation speed and a looping sound; the _gameEnd flag freezes the blend and
 * ends the sound.
 */
#include "minigames/target_hit/Characters.h"

#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"

namespace TargetHit {

// The chef.

void ChefController::OnStart() {
    // Later throws multiply this stored base, not the animator's current value, so modifiers do
    // not compound: base 1 with 1.5 twice stays 1.5.
    if (_chefAnimator) _baseThrowSpeed = _chefAnimator->GetFloat(AnimationConsts::ANIMATION_Speed, _baseThrowSpeed);
}

void ChefController::Throw(bool isThrowing, bool challengeWave, float throwSpeedMod) {
    if (!isThrowing) {
        if (_chefAnimator) _chefAnimator->SetBool(AnimationConsts::ANIMATION_Throwing, false);
        return;
    }
    if (challengeWave) {
        StartRoutine(ChefDelayCorr(throwSpeedMod));
        return;
    }
    if (_chefAnimator) {
        _chefAnimator->SetFloat(AnimationConsts::ANIMATION_Speed, _baseThrowSpeed * throwSpeedMod);
        _chefAnimator->SetBool(AnimationConsts::ANIMATION_Reverse, false);
        _chefAnimator->SetBool(AnimationConsts::ANIMATION_Throwing, true);
    }
    if (_swearCloud) _swearCloud->Stop();
}

Routine ChefController::ChefDelayCorr(float throwSpeed) {
    co_await Seconds(_chefDelay);
    if (_chefAnimator) {
        _chefAnimator->SetFloat(AnimationConsts::ANIMATION_Speed, _baseThrowSpeed * throwSpeed);
        _chefAnimator->SetBool(AnimationConsts::ANIMATION_Reverse, true);
    }
    for (const Ref<ParticleSystem>& effect : {_swearCloud, _earSteamLeft, _earSteamRight}) {
        if (effect) effect->Play();
    }
}

// The magnet.

void MagnetController::PullKnives() {
    const Ref<ThrowController> thrower = *ThrowController::instance;
    if (!thrower) return;
    const Vec3 here = Object().Position();
    for (const Ref<ThrowObjectController>& knife : thrower->ThrowedList()) {
        // Once IsPulled is set a knife is passed over, so later frames do not call OnPull on it
        // again.
        if (!knife || knife->isTrigerred || knife->IsPulled) continue;
        const Vec3 at = knife->Object().Position();
        if (at.y > here.y && glm::length(at - here) <= _magnetRange) knife->OnPull(_pullForce, Object());
    }
}

// The goose.

void TargetHitContestantController::OnLateFrame() {
    _avgVel = _movementScript ? _movementScript->averageVelocity : 0;
    const Ref<GameController> game = *GameController::instance;
    const float speed = std::abs(_avgVel);
    if (!_gameEnd) {
        if (speed <= _animThreshold) {
            if (_currentBlend != 0) _currentBlend = MoveTowards(_currentBlend, 0, _blendModOut * Time::Delta());
        } else {
            // The rate caps the change per second: at 10, swinging from -1 to 1 takes 0.2 seconds.
            _currentBlend = MoveTowards(_currentBlend, _avgVel < 0 ? -1.f : 1.f, _blendModBetween * Time::Delta());
            if (!_isShuffle && game && game->soundManager) {
                _isShuffle = true;
                game->soundManager->PlaySound(game->_soundGooseShuffle.GetValue(), PlayModes::Loop,
                                              SoundOutputMixers::Effects, 1, 0.8f);
            }
        }
        if (_contestantAnimator) _contestantAnimator->SetFloat("Blend", _currentBlend);
    }
    if (_contestantAnimator)
        _contestantAnimator->SetFloat(AnimationConsts::ANIMATION_Speed, speed > _deltaThreshold ? speed + 2 : 1);
    // The loop ends only at exactly zero, which Movement::OnFrame sets after a drag, so a slow
    // drag does not cut the sound on and off.
    if ((_avgVel == 0 || _gameEnd) && game && game->soundManager) {
        if (_isShuffle) game->soundManager->StopSound(game->_soundGooseShuffle.GetValue());
        _isShuffle = false;
    }
}

}  // namespace TargetHit
