/// The one audio service: plays registry keys on the music and effects outputs, and mutes, fades and pauses them.
#pragma once

#include <map>

#include "app/audio/AudioConfig.h"
#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"
#include "app/audio/SoundsEnum.h"
#include "engine/core/ClassWide.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

class AudioClip;
class AudioListener;
class AudioSource;
struct AudioMixerGroup;

namespace Audio {

/// An unknown key and a muted output both play nothing, and neither is reported.
class SoundManager : public Component {
public:
    static constexpr char MusicMuteStateKey[] = "MusicIsMuted";
    static constexpr char SoundMuteStateKey[] = "SoundIsMuted";

    /// The registered manager, or else the first in the scene; empty when there is none.
    static Ref<SoundManager> Instance();

    /// Throws when the audio configuration is missing (see RegisterAudioResources).
    void Init();

    /// Single effects overlap and ignore `pitch`. Anything else gets the one source of its key.
    void PlaySound(const std::string& key, PlayModes mode = PlayModes::Single,
                   SoundOutputMixers mixer = SoundOutputMixers::Effects, float volume = 1, float pitch = 1);
    void PlaySound(AudioConfig::SoundTypes type);
    void PlayMusic(const std::string& key);
    /// `delay` is game time. Nothing cancels it.
    void PlaySoundWithDelay(const std::string& key, float delay, float volume = 1, float pitch = 1,
                            PlayModes mode = PlayModes::Single, SoundOutputMixers mixer = SoundOutputMixers::Effects);
    /// Quiets the music for the length of the sound.
    void PlaySoundAndMuteMusic(const std::string& key);
    void PlaySoundOneShot(const std::string& key, std::shared_ptr<AudioClip> clip, float volume, float pitch);
    /// A key that already has a source restarts it as it was first set up.
    void PlayLoopedAudioClip(const std::string& key, std::shared_ptr<AudioClip> clip, SoundOutputMixers mixer,
                             PlayModes mode, float volume, float pitch);

    void StopSound(const std::string& key);
    void StopAll();
    /// Concerns the sources of keys; single effects play on.
    void PauseAllSound(bool pause);

    // These four give the new state. They do not store it.
    bool MuteMusic(bool isMute);
    bool MuteSounds(bool isMute);
    bool MuteMusicSwitch() { return MuteMusic(!_isMusicMuted); }
    bool MuteSoundsSwitch() { return MuteSounds(!_isSoundsMuted); }
    bool IsMusicMutedMuted() const { return _isMusicMuted; }
    bool IsSoundMutedMuted() const { return _isSoundsMuted; }

    /// Both run on real time, and do nothing while the music is muted.
    void FadeMusic(bool resumeMusic, float fadeDuration);
    void MusicQuiet(float quietTime);
    /// Bends the effects to `value`, and the music a little when `value` is below 1.
    void SetSoundPitch(float value);

    /// Empty when the configuration names none.
    std::string GetCommonSoundName(AudioConfig::SoundTypes type) const;
    std::shared_ptr<AudioMixerGroup> GetMixerGroup(SoundOutputMixers mixer) const;
    std::shared_ptr<AudioMixerGroup> GetMixerGroup(const std::string& name) const;
    Ref<AudioSource> GetPlayingLoopedAudioSource(const std::string& key) const;
    /// Of a preloaded clip, else 0. To time a sound, ask the registry's clip.
    float GetLengthOfClip(const std::string& key) const;

    /// Takes over as the listener once the present listeners are all off, and then sets ListenerSetup.
    void TurnOffAudioListeners();
    void LogSoundPlay(const std::string& /*key*/) {}

    void OnCreate() override;
    void OnDestroy() override;

    Property<bool> ListenerSetup;
    /// Seconds.
    float musicQuietFadeTime = 1;

private:
    void SetMixerParameter(const std::string& groupName, const char* parameter, float value);
    RoutineHandle StartFade(bool resumeMusic, float fadeTime);
    Routine Fade(bool resumeMusic, float fadeTime);
    Routine Quiet(float quietTime);
    Routine PlayLater(float delay, std::function<void()> play);

    static inline ClassWide<Ref<SoundManager>> _instance;
    Ref<AudioConfig> _audioConfig;
    Ref<AudioMixer> _gameAudioMixer;
    Ref<AudioSource> _effectsSharedAudioSource;
    Ref<AudioListener> _listener;
    std::map<std::string, Ref<AudioSource>> _loopedAudiosSources;
    std::map<std::string, float> _loopedAudiosSourcesTime;
    std::map<std::string, std::shared_ptr<AudioClip>> _loadedClips;
    RoutineHandle _quietCorr, _fadeCorr;
    Lifetime _compositeDisposable;
    bool _isMusicMuted = false, _isSoundsMuted = false;
};

}  // namespace Audio

using Audio::SoundManager;
