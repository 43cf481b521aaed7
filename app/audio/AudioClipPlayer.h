/// Plays a registry sound through a source of the scene's own, so that only the mixer can silence it.
#pragma once

#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"

class AudioSource;

namespace Audio {

class SoundManager;

class AudioClipPlayer : public Component, public IDependency {
public:
    std::string clipName;
    /// Used when the source has no clip.
    SoundRegistryBind clip;
    Ref<AudioSource> source;
    SoundOutputMixers outputMixer = SoundOutputMixers::Effects;
    bool playOnInitialize = true;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Play();

private:
    Ref<SoundManager> _soundManager;
};

}  // namespace Audio
