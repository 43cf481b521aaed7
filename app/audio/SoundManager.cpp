#include "app/audio/SoundManager.h"

#include <algorithm>

#include "app/audio/SoundRegistry.h"
#include "app/wiring/PauseManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Timers.h"

namespace Audio {
namespace {
constexpr float SlowedMusicPitch = 0.8f;

float VolumeFor(bool isAudible) { return isAudible ? 0 : AudioMixerGroup::SilentVolume; }

void StopAndDestroy(const Ref<AudioSource>& source) {
    if (source) source->Stop();
    Destroy(source);
}
}  // namespace

Ref<SoundManager> SoundManager::Instance() {
    if (!*_instance) _instance = FindComponent<SoundManager>();
    return *_instance;
}

void SoundManager::OnCreate() {
    if (*_instance && (*_instance).Get() != this) Destroy(Object());
    _listener = GetComponent<AudioListener>();
}

void SoundManager::OnDestroy() {
    StopAll();
    _compositeDisposable.Dispose();
}

void SoundManager::Init() {
    _compositeDisposable.Clear();
    _audioConfig = Resources::Load<AudioConfig>(AudioConfig::ResourcePath);
    if (!_audioConfig) throw std::runtime_error(std::string("missing resource ") + AudioConfig::ResourcePath);
    _gameAudioMixer = _audioConfig->MainAudioMixer;
    if (!_effectsSharedAudioSource) _effectsSharedAudioSource = Object().AddComponent<AudioSource>();
    _effectsSharedAudioSource->outputGroup = GetMixerGroup(SoundOutputMixers::Effects);

    MuteMusic(StoredSettings::GetInt(MusicMuteStateKey) != 0);
    MuteSounds(StoredSettings::GetInt(SoundMuteStateKey) != 0);
    if (const auto pauseManager = PauseManager::Instance()) {
        pauseManager->Paused().Subscribe([this](bool paused) { PauseAllSound(paused); }).AddTo(_compositeDisposable);
    }
    TurnOffAudioListeners();
}

void SoundManager::PlaySound(const std::string& key, PlayModes mode, SoundOutputMixers mixer, float volume,
                             float pitch) {
    if (mixer == SoundOutputMixers::Music ? _isMusicMuted : _isSoundsMuted) return;
    if (!SoundRegistry::i()) SoundRegistry::Init(Resources::Load<SoundRegistry>(SoundRegistry::ResourcePath));
    auto clip = SoundRegistry::FindClip(key);
    if (mode == PlayModes::Single && mixer == SoundOutputMixers::Effects) {
        PlaySoundOneShot(key, std::move(clip), volume, pitch);
    } else {
        PlayLoopedAudioClip(key, std::move(clip), mixer, mode, volume, pitch);
    }
}

void SoundManager::PlaySound(AudioConfig::SoundTypes type) { PlaySound(GetCommonSoundName(type)); }

void SoundManager::PlayMusic(const std::string& key) { PlaySound(key, PlayModes::Loop, SoundOutputMixers::Music); }

void SoundManager::PlaySoundWithDelay(const std::string& key, float delay, float volume, float pitch, PlayModes mode,
                                      SoundOutputMixers mixer) {
    StartRoutine(PlayLater(delay, [=, this] { PlaySound(key, mode, mixer, volume, pitch); }));
}

Routine SoundManager::PlayLater(float delay, std::function<void()> play) {
    co_await Seconds(delay);
    play();
}

void SoundManager::PlaySoundAndMuteMusic(const std::string& key) {
    const auto clip = SoundRegistry::FindClip(key);
    if (!clip) return;
    MusicQuiet(clip->Length());
    PlaySound(key);
}

void SoundManager::PlaySoundOneShot(const std::string& /*key*/, std::shared_ptr<AudioClip> clip, float volume,
                                    float /*pitch*/) {
    if (clip) _effectsSharedAudioSource->PlayOneShot(std::move(clip), volume);
}

void SoundManager::PlayLoopedAudioClip(const std::string& key, std::shared_ptr<AudioClip> clip, SoundOutputMixers mixer,
                                       PlayModes mode, float volume, float pitch) {
    if (!clip) return;
    Ref<AudioSource>& source = _loopedAudiosSources[key];
    if (source) {
        source->Stop();
    } else {
        source = Object().AddComponent<AudioSource>();
        source->outputGroup = GetMixerGroup(mixer);
        source->loop = mode == PlayModes::Loop;
        source->clip = std::move(clip);
        source->volume = volume;
        source->pitch = pitch;
    }
    source->Play();
}

void SoundManager::StopSound(const std::string& key) {
    if (const auto entry = _loopedAudiosSources.extract(key)) StopAndDestroy(entry.mapped());
}

void SoundManager::StopAll() {
    for (const auto& [key, source] : std::exchange(_loopedAudiosSources, {})) StopAndDestroy(source);
    if (_effectsSharedAudioSource) _effectsSharedAudioSource->Stop();
}

void SoundManager::PauseAllSound(bool pause) {
    if (pause) _loopedAudiosSourcesTime.clear();
    for (const auto& [key, source] : _loopedAudiosSources) {
        if (!source) continue;
        if (pause) _loopedAudiosSourcesTime[key] = source->PlaybackTime();
        source->Stop();
        if (pause) continue;
        if (_loopedAudiosSourcesTime.contains(key)) source->SetPlaybackTime(_loopedAudiosSourcesTime[key]);
        source->Play();
    }
}

bool SoundManager::MuteMusic(bool isMute) {
    SetMixerParameter(_audioConfig->MusicMasterMixerGroupName, AudioConfig::VolumeMusicMasterParam, VolumeFor(!isMute));
    return _isMusicMuted = isMute;
}

bool SoundManager::MuteSounds(bool isMute) {
    SetMixerParameter(_audioConfig->EffecMastertsMixerGroupName, AudioConfig::VolumeSoundMasterParam,
                      VolumeFor(!isMute));
    return _isSoundsMuted = isMute;
}

void SoundManager::SetSoundPitch(float value) {
    const std::string& master = _audioConfig->MasterMixerGroupName;
    SetMixerParameter(master, AudioConfig::SoundMasterPitchParam, value);
    SetMixerParameter(master, AudioConfig::MusicMasterPitchParam, value < 1 ? SlowedMusicPitch : 1);
}

void SoundManager::SetMixerParameter(const std::string& groupName, const char* parameter, float value) {
    if (GetMixerGroup(groupName)) _gameAudioMixer->SetFloat(parameter, value);
}

void SoundManager::FadeMusic(bool resumeMusic, float fadeDuration) {
    if (!_isMusicMuted) StartFade(resumeMusic, fadeDuration);
}

void SoundManager::MusicQuiet(float quietTime) {
    if (_isMusicMuted) return;
    _quietCorr.Stop();
    _quietCorr = StartRoutine(Quiet(quietTime));
}

RoutineHandle SoundManager::StartFade(bool resumeMusic, float fadeTime) {
    _fadeCorr.Stop();
    return _fadeCorr = StartRoutine(Fade(resumeMusic, fadeTime));
}

Routine SoundManager::Fade(bool resumeMusic, float fadeTime) {
    if (!GetMixerGroup(SoundOutputMixers::Music)) co_return;
    const float target = VolumeFor(resumeMusic);
    const float start = _gameAudioMixer->GetFloat(AudioConfig::VolumeMusicParam).value_or(VolumeFor(!resumeMusic));
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Time::UnscaledDelta()) {
        _gameAudioMixer->SetFloat(AudioConfig::VolumeMusicParam, std::lerp(start, target, elapsed / fadeTime));
        co_await NextFrame();
    }
    _gameAudioMixer->SetFloat(AudioConfig::VolumeMusicParam, target);
}

Routine SoundManager::Quiet(float quietTime) {
    co_await StartFade(false, musicQuietFadeTime);
    co_await RealSeconds(std::max(quietTime - 2 * musicQuietFadeTime, 0.0f));
    co_await StartFade(true, musicQuietFadeTime);
}

std::string SoundManager::GetCommonSoundName(AudioConfig::SoundTypes type) const {
    for (const auto& common : _audioConfig->CommonSoundConfigs) {
        if (common.SoundType == type) return common.ClipName;
    }
    return {};
}

std::shared_ptr<AudioMixerGroup> SoundManager::GetMixerGroup(SoundOutputMixers mixer) const {
    switch (mixer) {
        case SoundOutputMixers::Music: return GetMixerGroup(_audioConfig->MusicMixerGroupName);
        case SoundOutputMixers::Effects: return GetMixerGroup(_audioConfig->EffectsMixerGroupName);
    }
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> SoundManager::GetMixerGroup(const std::string& name) const {
    return _gameAudioMixer ? _gameAudioMixer->FindGroup(name) : nullptr;
}

Ref<AudioSource> SoundManager::GetPlayingLoopedAudioSource(const std::string& key) const {
    const auto found = _loopedAudiosSources.find(key);
    return found == _loopedAudiosSources.end() ? nullptr : found->second;
}

float SoundManager::GetLengthOfClip(const std::string& key) const {
    const auto found = _loadedClips.find(key);
    return found == _loadedClips.end() ? 0 : found->second->Length();
}

void SoundManager::TurnOffAudioListeners() {
    const auto allAreOff = [listeners = FindComponents<AudioListener>()] {
        return std::ranges::none_of(listeners, [](const auto& ear) { return ear && ear->IsActiveAndEnabled(); });
    };
    const auto takeOver = [this] {
        if (!_listener) _listener = Object().AddComponent<AudioListener>();
        ListenerSetup.Set(true);
    };
    EveryFrame().First(allAreOff).Subscribe(takeOver).AddTo(_compositeDisposable);
}

}  // namespace Audio
