/*
 * Advances every playback by the engine's unscaled clock and lets device voices follow. Starting a
 * playback records its clip's name, opens a voice if possible and adds it to the list. Each late
 * frame then refreshes the voices' settings, moves the times on and drops what has ended.
 * Playbacks without a voice take the same path, so timing never depends on the device.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace {
// Bounds the list of names when nobody collects it.
constexpr size_t MaxRemembered = 4096;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Voices must go before the device that made them. Those started on the new device pick up at
    // each playback's current time.
    for (Playback& playback : _playbacks) playback.voice.reset();
    _device = std::move(device);
    for (Playback& playback : _playbacks) StartVoice(playback);
}

std::vector<std::string> AudioSystem::TakePlayed() {
    const auto played = std::exchange(_played, {});
    return {played.begin(), played.end()};
}

void AudioSystem::OnLateFrame() {
    for (Playback& playback : _playbacks) Advance(playback);
    std::erase_if(_playbacks, [](const Playback& playback) {
        // A playback that is over stays until its voice falls silent, so the end of the sound is
        // not cut off.
        return playback.isOver && !(playback.voice && playback.voice->IsSounding());
    });
}

void AudioSystem::Start(Playback playback) {
    if (!playback.isOneShot) {
        // A source has one main clip at a time, so a new one replaces the old and its voice.
        // One-shots play on.
        std::erase_if(_playbacks, [&](const Playback& old) { return old.source == playback.source && !old.isOneShot; });
    }
    if (_played.size() == MaxRemembered) _played.pop_front();
    _played.push_back(playback.clip->Name());

    playback.startFrame = Time::FrameCount();
    StartVoice(playback);
    _playbacks.push_back(std::move(playback));
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(_playbacks, [&](const Playback& playback) { return playback.source.Get() == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _playbacks, [&](const Playback& playback) { return playback.source.Get() == &source && !playback.isOver; });
}

std::optional<float> AudioSystem::TimeOf(const AudioSource& source) {
    const Playback* playback = RunningClipOf(source);
    return playback ? std::optional(static_cast<float>(playback->time)) : std::nullopt;
}

bool AudioSystem::Seek(const AudioSource& source, float seconds) {
    Playback* playback = RunningClipOf(source);
    if (!playback) return false;
    playback->time = seconds;
    // A voice takes its position only when it starts, so seeking needs a new one.
    StartVoice(*playback);
    return true;
}

AudioSystem::Playback* AudioSystem::RunningClipOf(const AudioSource& source) {
    for (Playback& playback : _playbacks) {
        if (playback.source.Get() == &source && !playback.isOneShot && !playback.isOver) return &playback;
    }
    return nullptr;
}

void AudioSystem::StartVoice(Playback& playback) {
    playback.voice.reset();
    const VoiceSettings settings = SettingsOf(playback);
    const double length = playback.clip->Length();
    // A start at 7 seconds in a looping clip of 3 seconds becomes 1. The length check avoids a
    // remainder by zero.
    if (settings.loop && length > 0) playback.time = std::fmod(playback.time, length);
    // A time at or past the end gets no voice, and the next advance marks the playback as over.
    // The device may also return null, and the playback then runs on silently.
    if (_device && playback.time < length) {
        playback.voice = _device->Start(playback.clip, static_cast<float>(playback.time), settings);
    }
}

void AudioSystem::Advance(Playback& playback) {
    const VoiceSettings settings = SettingsOf(playback);
    // Comes before the early return so that volume changes still reach a voice that is finishing.
    if (playback.voice) playback.voice->Apply(settings);
    // The time that a frame covers passed before anything was started in it.
    if (playback.isOver || playback.startFrame == Time::FrameCount()) return;

    const double length = playback.clip->Length();
    // Pitch scales the clock as well: at pitch 2, a clip of 3 seconds is over after 1.5. At pitch
    // 0 the time stands still.
    playback.time += Time::UnscaledDelta() * settings.pitch;
    if (settings.loop && length > 0) playback.time = std::fmod(playback.time, length);
    // The remainder keeps a looping time below the length, so only an empty clip ends while
    // looping.
    playback.isOver = playback.time >= length;
}

VoiceSettings AudioSystem::SettingsOf(const Playback& playback) const {
    const AudioSource& source = *playback.source;
    const AudioMixerGroup* group = source.outputGroup.get();
    return {.gain = source.volume * playback.volumeScale * Audibility(source) * (group ? group->TotalGain() : 1),
            .pitch = std::max(source.pitch * (group ? group->TotalPitch() : 1), 0.0f),
            .loop = source.loop && !playback.isOneShot && !playback.isOver};
}

float AudioSystem::Audibility(const AudioSource& source) const {
    // Only the gain drops to 0 without a listener; the playback's time still advances.
    if (_listeners.empty()) return 0;
    if (source.range <= 0) return 1;
    const float distance = glm::distance(source.Object().Position(), _listeners.back()->Object().Position());
    // The fade is linear: with a range of 10, a distance of 4 gives 0.6, and 10 or more gives 0.
    return std::max(1 - distance / source.range, 0.0f);
}
