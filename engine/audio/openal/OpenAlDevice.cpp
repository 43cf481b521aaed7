/*
 * Plays clips through OpenAL, with one source per voice and one buffer per clip. Opening the
 * default output creates a context and hands it to the device object, which makes it current for
 * all later calls. Starting a voice uploads the clip's samples the first time and reuses the
 * buffer afterwards. Voices must be destroyed before the device, because their sources live in its
 * context and use its buffers.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace {

constexpr float MaxGain = 8;
constexpr float MinPitch = 0.001f;  // The library has no standstill.

class OpenAlVoice final : public AudioVoice {
public:
    explicit OpenAlVoice(ALuint source) : _source(source) {}
    // A copy would delete the same source twice.
    OpenAlVoice(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override { alDeleteSources(1, &_source); }

    void Apply(const VoiceSettings& settings) override {
        alSourcef(_source, AL_GAIN, std::clamp(settings.gain, 0.0f, MaxGain));
        // A pitch of 0 becomes 0.001, so the voice creeps while the engine's own time for it
        // stands still.
        alSourcef(_source, AL_PITCH, std::max(settings.pitch, MinPitch));
        alSourcei(_source, AL_LOOPING, settings.loop);
    }

    bool IsSounding() const override {
        // Counts as stopped if the query fails and leaves the state unwritten.
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    ALuint _source;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(context);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;

    ~OpenAlDevice() override {
        // Buffers need the current context, and cannot be deleted while a source still uses them.
        // The context is then released before it is destroyed, and the device closes last.
        for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::unique_ptr<AudioVoice> Start(const std::shared_ptr<AudioClip>& clip, float fromSeconds,
                                      const VoiceSettings& settings) override {
        ALuint source = 0;
        alGenSources(1, &source);
        // The id stays 0 when OpenAL has no source left to give.
        if (source == 0) return nullptr;
        // From here the voice owns the source and deletes it on every way out.
        auto voice = std::make_unique<OpenAlVoice>(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        // OpenAL caps a source's gain at 1 by default, which would flatten louder settings.
        alSourcef(source, AL_MAX_GAIN, MaxGain);
        alSourcef(source, AL_SEC_OFFSET, fromSeconds);
        // Settings go in before playing starts, so the first moment already has the right gain and
        // pitch.
        voice->Apply(settings);
        alSourcePlay(source);
        return voice;
    }

private:
    ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
        // A new entry starts at 0, which is never a real buffer, so 0 means not uploaded yet. The
        // key shares ownership of the clip, which therefore lives at least as long as the device.
        ALuint& buffer = _buffers[clip];
        if (buffer == 0) {
            const auto samples = clip->ReadSamples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip->SampleRate());
        }
        return buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::shared_ptr<AudioClip>, ALuint> _buffers;
};

/// The sound drivers print a page of complaints when they find no device, which is no fault here.
ALCdevice* OpenQuietly() {
    const int errorStream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Drivers write straight to the descriptor, so it is the descriptor that is redirected. That
    // is done only when a copy exists to restore it from.
    if (errorStream >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errorStream, STDERR_FILENO);
    close(errorStream);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    ALCdevice* device = OpenQuietly();
    if (!device) {
        Log::Info("No sound device: playing in silence");
        return nullptr;
    }
    // The limiter keeps a pile of sounds from clipping; head-related filtering would only colour flat sound.
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // No device object exists yet to close this.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}
