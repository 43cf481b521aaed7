/// A list of sounds that a scene wants played together.
#pragma once

#include <vector>

#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"
#include "engine/core/Ref.h"

namespace Audio {
class SoundManager;
}

struct CustomSoundRegistryBindSettings {
    struct CustomSoundRegistryBind {
        void CheckSoundType(Audio::SoundManager& soundManager) const;

        SoundRegistryBind _sfx;
        float _volume = 1;
        /// Seconds of game time.
        float _delay = 0;
        /// Applies only with a delay.
        float _pitch = 1;
        PlayModes _playmode = PlayModes::Single;
        SoundOutputMixers _soundOutput = SoundOutputMixers::Effects;
    };

    /// Does nothing without a manager.
    void PlayBindSettings(const Ref<Audio::SoundManager>& soundManager) const;

    std::vector<CustomSoundRegistryBind> _binds;
};
