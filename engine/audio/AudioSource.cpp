/*
 * Turns a component's calls into playbacks held by the audio system. The source itself keeps only
 * its settings and a start time for the next Play().
 */
#include "engine/audio/AudioSource.h"

#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace {
AudioSystem& Sound() { return World::Use<AudioSystem>(); }
}  // namespace

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // The start time is used up here, so the next Play() begins at 0 unless another is set.
    Sound().Start({.source = this, .clip = clip, .time = std::exchange(_startTime, 0)});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot || !IsActiveAndEnabled()) return;
    Sound().Start({.source = this, .clip = std::move(shot), .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    _startTime = 0;
    Sound().Stop(*this);
}

bool AudioSource::IsPlaying() const { return Sound().IsPlaying(*this); }

float AudioSource::PlaybackTime() const { return Sound().TimeOf(*this).value_or(_startTime); }

void AudioSource::SetPlaybackTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    // Seeking fails when the clip is not running, even if a one-shot is, and the time then waits
    // for Play().
    if (!Sound().Seek(*this, seconds)) _startTime = seconds;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// The system reads settings through the source, so its playbacks must not outlast it.
void AudioSource::OnDisable() { Stop(); }
