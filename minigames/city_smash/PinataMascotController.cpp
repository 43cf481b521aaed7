/*
 * Turns news of the run's hits into animator triggers, laughs and effects on one mascot. Activate
 * has to come first: it draws the reaction delay and fetches the run controller, and until then
 * the delay is zero and sounds and the explosion effect are skipped. Cheers and the detonation are
 * routines, so they act a moment after the call that starts them.
 */
#include "minigames/city_smash/PinataMascotController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/GameManager.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {

using namespace AnimationConsts;

void PinataMascotController::Activate() {
    if (_pinataAnimator) _pinataAnimator->SetFloat(ANIMATION_Speed, Random::Range(_minSpeed, _maxSpeed));
    _sfxRandom = Random::Range(_sfxDelayMin, _sfxDelayMax);
    _gameManager = *GameManager::Instance;
}

void PinataMascotController::PinataHit(bool lastObject) {
    if (lastObject) return;
    if (_pinataAnimator) {
        // The type is set before the trigger, so that it is in place when the animator reacts.
        _pinataAnimator->SetInteger(ANIMATION_HitType, _currHitType);
        _pinataAnimator->SetTrigger(ANIMATION_Hit);
    }
    // With _maxHitType at 2, hits in a row send 0, 1, 2, 0.
    _currHitType = _currHitType + 1 > _maxHitType ? 0 : _currHitType + 1;
}

void PinataMascotController::PlayerHitSFX(int sfxVal) {
    // The number only decides whether to react; PlayRandom picks the laugh. With one laugh, 1
    // brings neither sound nor animation.
    if (_gameManager && sfxVal < static_cast<int>(_gameManager->_soundMascotLaughs.size())) StartRoutine(Cheer(true));
}

void PinataMascotController::PlayerHit() { StartRoutine(Cheer(false)); }

Routine PinataMascotController::Cheer(bool withSound) {
    co_await Seconds(_sfxRandom);
    if (_pinataAnimator) _pinataAnimator->SetTrigger(ANIMATION_Celebrate);
    // Tested after the wait, because the run may have ended during it.
    if (withSound && _gameManager && _gameManager->IsMinigameStateActive())
        _gameManager->PlayRandom(_gameManager->_soundMascotLaughs);
}

void PinataMascotController::LastObject() {
    if (_pinataAnimator) _pinataAnimator->SetBool(ANIMATION_Worried, true);
    if (_sweatVFX) _sweatVFX->Play();
}

void PinataMascotController::PinataDetonate(Ref<SceneObject> at) { StartRoutine(Detonate(std::move(at))); }

Routine PinataMascotController::Detonate(Ref<SceneObject> at) {
    co_await Seconds(_detonateDelay);
    const Vec3 position = at ? at->Position() : Object().Position();
    if (_detonateVFXPrefab && _gameManager && _gameManager->effectsPool())
        _gameManager->effectsPool()->CreateAndPlayEffect(_detonateVFXPrefab, position);
    if (_gameManager && _gameManager->IsMinigameStateActive())
        _gameManager->PlayRandom(_gameManager->_soundfireworkExplosions);
    ::Destroy(Ref(Object()));
}

}  // namespace CitySmash
