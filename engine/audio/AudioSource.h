/// Plays clips from a scene object. Sound runs on real time, and stops when the source is disabled or destroyed.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    /// Without one, no mixer affects the source.
    std::shared_ptr<AudioMixerGroup> outputGroup;
    /// May be above 1.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// When above 0, the sound fades out over this distance from the listener.
    float range = 0;

    /// Starts `clip` afresh, from the time set since the last stop or else from its beginning.
    void Play();
    /// Plays a clip once, on top of whatever else this source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    /// True also for a one-shot.
    bool IsPlaying() const;

    /// Seconds into `clip`.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    float _startTime = 0;
};
