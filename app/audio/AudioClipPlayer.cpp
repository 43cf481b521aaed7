#include "app/audio/AudioClipPlayer.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundRegistry.h"
#include "engine/audio/AudioSource.h"

namespace Audio {

void AudioClipPlayer::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _soundManager = container.GetService<SoundManager>();
    if (source && _soundManager) source->outputGroup = _soundManager->GetMixerGroup(outputMixer);
    if (playOnInitialize) Play();
}

void AudioClipPlayer::Play() {
    if (!source) return;
    if (!source->clip) source->clip = SoundRegistry::FindClip(clip.GetValue());
    source->Play();
}

}  // namespace Audio
