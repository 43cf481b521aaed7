/*
 * Runs a checkpoint's light, animation, director and particle effects. Activate and Deactivate
 * switch the whole set and use the activated flag to ignore repeats, while the cheers and the late
 * director reset run as routines with timed waits.
 */
#include "minigames/runner/Checkpoint.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/RunnerSounds.h"

namespace Zavrik {

using namespace AnimationConsts;

namespace {

void ShowEffect(const Ref<ParticleSystem>& effect) {
    if (!effect) return;
    // HideEffects switches the object off, so it has to be active again before Play can show
    // anything.
    effect->Object().SetActive(true);
    effect->Play();
}

}  // namespace

void Checkpoint::OnStart() {
    // An activation that came before OnStart keeps its light.
    if (_spotLight && !activated) _spotLight->SetActive(false);
    HideEffects();
}

bool Checkpoint::Activate() {
    if (activated) return false;
    activated = true;
    if (animator) animator->Play(ANIMATION_CHECKPOINT_ACTIVATE);
    if (_spotLight) _spotLight->SetActive(true);
    PlayRunnerSound(_sfxSpotLightOn);

    // The checkpoint at z = 0 or below lights up but gets no cheer.
    const bool isStartLine = Object().Position().z <= 0;
    if (_directorAnimator && !isStartLine) StartRoutine(Cheer());
    return true;
}

void Checkpoint::Deactivate() {
    if (!activated) return;
    activated = false;
    if (animator) animator->Play(ANIMATION_checkpoint_deactivate);
    if (_spotLight) _spotLight->SetActive(false);
    ResetDirector();
    HideEffects();
}

void Checkpoint::ActionCheer() { StartRoutine(CallAction()); }

void Checkpoint::ResetDirectorLater() { StartRoutine(WaitAndResetDirector()); }

void Checkpoint::DirectorCheer() {
    if (!_directorAnimator) return;
    _directorAnimator->SetTrigger(ANIMATION_CLEAR);
    const std::size_t index = DrawSoundIndex(_sfxDirectorCheers);
    // With four cheers and two entries in _cheerSounds, only indices 0 and 1 are heard. If either
    // list is empty no index passes, so nothing is read out of range.
    if (index < std::min(_cheerSounds.size(), _sfxDirectorCheers.size())) PlayRunnerSound(_sfxDirectorCheers[index]);
}

void Checkpoint::ResetDirector() {
    if (_directorAnimator) _directorAnimator->SetTrigger(ANIMATION_RESET);
}

void Checkpoint::HideEffects() {
    for (const Ref<ParticleSystem>& effect : {_PsAction, _PsCheer, _PsSpeed, _PsOneTake}) {
        if (effect) effect->Object().SetActive(false);
    }
}

Routine Checkpoint::Cheer() {
    DirectorCheer();
    co_await Seconds(_checkpointDelay);
    ShowEffect(_PsCheer);
}

Routine Checkpoint::CallAction() {
    // Unlike Cheer, this waits before the director moves: with the default delay the cheer comes
    // at 0.25 seconds and the effect at 0.5.
    co_await Seconds(_checkpointDelay);
    DirectorCheer();
    co_await Seconds(_checkpointDelay);
    ShowEffect(_PsAction);
}

Routine Checkpoint::WaitAndResetDirector() {
    co_await Seconds(_cheerDelay);
    ResetDirector();
}

}  // namespace Zavrik
