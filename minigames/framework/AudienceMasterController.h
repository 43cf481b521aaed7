/// A scene's whole crowd: it drives every group and plays the crowd's sounds.
#pragma once

#include <vector>

#include "app/audio/SoundRegistryBind.h"
#include "engine/scene/Component.h"

namespace Audio {
class SoundManager;
}
namespace MinigameCommons {
class MinigameManager;
}

namespace Audience {

class AudienceController;

/// Without groups it does nothing.
class AudienceMasterController : public Component {
public:
    std::vector<Ref<AudienceController>> _audienceControllers;
    Ref<MinigameCommons::MinigameManager> _minigameManager;  ///< Lends its sound manager.
    SoundRegistryBind _soundAudienceCheerAmbient;
    SoundRegistryBind _soundAudienceClap;
    std::vector<SoundRegistryBind> _soundAudienceSad;
    std::vector<SoundRegistryBind> _soundAudienceCheers;
    float _minDelay = 0;  ///< Seconds before a sound.
    float _maxDelay = 0.3f;
    float _sfxVolumeMod = 0.4f;
    float _sfxVolumeModLoop = 0.4f;

    void Clap();
    void Sad();
    /// One step of excitement. At full excitement the cheering goes on until Sad.
    void CheerBoost(bool isCheeringSFX);

private:
    Ref<Audio::SoundManager> Sounds() const;
    void PlayCrowdSound(const SoundRegistryBind& sound) const;
    void ForEachGroup(void (AudienceController::*reaction)()) const;
};

}  // namespace Audience

using Audience::AudienceMasterController;
