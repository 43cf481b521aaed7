/// Everything that is playing. It follows the engine's clock, so the game is the same with a device and without one.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

class AudioListener;
class AudioSource;

class AudioSystem : public System {
public:
    /// Null, as at the start, means silence.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// The names of the clips started since the last call; only the latest few thousand are remembered.
    std::vector<std::string> TakePlayed();

    void OnLateFrame() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        bool isOneShot = false;
        float volumeScale = 1;
        int64_t startFrame = 0;
        /// The device lags behind the clock, so a voice is left to finish after its playback has.
        bool isOver = false;
        std::unique_ptr<AudioVoice> voice;
    };

    void Start(Playback playback);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    // These two concern the source's own clip, and fail when it is not playing.
    std::optional<float> TimeOf(const AudioSource& source);
    bool Seek(const AudioSource& source, float seconds);

    Playback* RunningClipOf(const AudioSource& source);
    void StartVoice(Playback& playback);
    void Advance(Playback& playback);
    VoiceSettings SettingsOf(const Playback& playback) const;
    float Audibility(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> _device;  // Before the playbacks, whose voices must go first.
    std::vector<Playback> _playbacks;
    std::vector<Ref<AudioListener>> _listeners;
    std::deque<std::string> _played;
};
