/*
 * Fills in both texts, triggers the intro, waits _delayTimer seconds and triggers the outro. The
 * handle _showing is what turns away a second request. Particles and sound start apart from that
 * routine, in TriggerVFX.
 */
#include "minigames/runner/LevelUpdateFanfare.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/ZavrikMinigameInstance.h"

namespace Zavrik {

void LevelUpdateFanfare::OnStart() {
    if (_fanfareParticle) _fanfareParticle->Stop();
}

void LevelUpdateFanfare::DisplayLevelMessage() {
    if (!_showing) _showing = StartRoutine(Show());
}

Routine LevelUpdateFanfare::Show() {
    CreateLevelMessage();
    if (_animator) _animator->SetTrigger(AnimationConsts::ANIMATION_Intro);
    co_await Seconds(_delayTimer);
    if (_animator) _animator->SetTrigger(AnimationConsts::ANIMATION_Outro);
}

void LevelUpdateFanfare::CreateLevelMessage() {
    // With _textInt at 3 this reads "Level 3 Complete!".
    if (_topMessage) _topMessage->SetText(fmt::format("Level {} Complete!", _textInt));
    // An empty list leaves the bottom text as it was, since there is nothing to pick from.
    if (_bottomMessage && !_textBottom.empty()) _bottomMessage->SetText(Random::Pick(_textBottom));
}

void LevelUpdateFanfare::TriggerVFX() {
    if (_fanfareParticle) _fanfareParticle->Play();
    if (_minigameInstance) _minigameInstance->PlaySound(_levelSuccess, PlayModes::Single);
}

}  // namespace Zavrik
