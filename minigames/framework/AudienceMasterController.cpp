/*
 * Passes each crowd reaction to the groups and adds the matching sound. The groups react even when
 * there is no sound manager; the sounds are then left out. Single sounds start after a random
 * delay, while the ambient cheering is a loop that starts at full excitement and is stopped by
 * `Sad`.
 */
#include "minigames/framework/AudienceMasterController.h"

#include "app/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "minigames/framework/AudienceController.h"
#include "minigames/framework/MinigameManager.h"

namespace Audience {

void AudienceMasterController::Clap() {
    if (_audienceControllers.empty()) return;
    ForEachGroup(&AudienceController::AudienceClap);
    PlayCrowdSound(_soundAudienceClap);
}

void AudienceMasterController::Sad() {
    if (_audienceControllers.empty()) return;
    ForEachGroup(&AudienceController::AudienceSad);
    // Without sad sounds the groups still calm down and the ambient loop is still stopped.
    if (!_soundAudienceSad.empty()) PlayCrowdSound(Random::Pick(_soundAudienceSad));
    if (const auto sounds = Sounds()) sounds->StopSound(_soundAudienceCheerAmbient.GetValue());
}

void AudienceMasterController::CheerBoost(bool isCheeringSFX) {
    if (_audienceControllers.empty()) return;
    ForEachGroup(&AudienceController::AudienceInterestIncrease);
    if (isCheeringSFX && !_soundAudienceCheers.empty()) PlayCrowdSound(Random::Pick(_soundAudienceCheers));

    // The first group alone decides, and its level is read after the boost: with `_interestMax` 5
    // and no reset in between, the fifth call starts the loop. If the first entry is empty, the
    // loop does not start.
    const Ref<AudienceController>& first = _audienceControllers.front();
    const auto sounds = Sounds();
    if (sounds && first && first->InterestLevel() >= first->_interestMax) {
        sounds->PlaySoundWithDelay(_soundAudienceCheerAmbient.GetValue(), _maxDelay, _sfxVolumeModLoop, 1,
                                   PlayModes::Loop);
    }
}

// Asked for each time, since the run controller gets its services some frames after the scene has started.
Ref<SoundManager> AudienceMasterController::Sounds() const {
    return _minigameManager ? _minigameManager->soundManager : nullptr;
}

void AudienceMasterController::PlayCrowdSound(const SoundRegistryBind& sound) const {
    if (const auto sounds = Sounds()) {
        // Each call draws a new delay, by default between 0 and 0.3 seconds.
        sounds->PlaySoundWithDelay(sound.GetValue(), Random::Range(_minDelay, _maxDelay), _sfxVolumeMod);
    }
}

void AudienceMasterController::ForEachGroup(void (AudienceController::*reaction)()) const {
    for (const Ref<AudienceController>& group : _audienceControllers) {
        // An empty entry is skipped, so it does not keep the remaining groups from reacting.
        if (group) std::invoke(reaction, *group);
    }
}

}  // namespace Audience
