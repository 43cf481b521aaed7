/// What makes sound audible. The engine decides what plays; a device only follows.
#pragma once

#include <memory>

class AudioClip;

struct VoiceSettings {
    float gain = 1;  // May be above 1.
    float pitch = 1;
    bool loop = false;
};

/// One clip being sounded. Destroying the voice stops it.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void Apply(const VoiceSettings& settings) = 0;
    virtual bool IsSounding() const = 0;
};

/// Outlives its voices.
class AudioDevice {
public:
    /// The system's default output, or null when there is none.
    static std::unique_ptr<AudioDevice> OpenDefault();

    virtual ~AudioDevice() = default;
    /// Null when the device cannot take another voice.
    virtual std::unique_ptr<AudioVoice> Start(const std::shared_ptr<AudioClip>& clip, float fromSeconds,
                                              const VoiceSettings& settings) = 0;
};
