/// A mono recording, kept on disk until it is needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class AudioClip {
public:
    /// `file` is a mono 16-bit WAV file with the plain 44-byte header. One that is not logs an error and is silent.
    AudioClip(std::string name, std::filesystem::path file);
    /// Silence that lasts so many seconds.
    AudioClip(std::string name, float seconds);

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const;
    int SampleRate() const { return GetFormat().sampleRate; }
    std::vector<std::int16_t> ReadSamples() const;

private:
    struct Format {
        int sampleRate = 44100;
        std::size_t sampleCount = 0;
    };

    const Format& GetFormat() const;
    Format ReadFormat() const;

    std::string _name;
    std::filesystem::path _file;
    mutable std::optional<Format> _format;
};
