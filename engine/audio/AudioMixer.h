/// A tree of groups that sources play into. A group's volume and pitch apply to everything below it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AudioMixerGroup {
    /// In dB; this and anything lower is silence.
    static constexpr float SilentVolume = -80;

    /// The factors on a source's loudness and speed, those of the groups above included.
    float TotalGain() const;
    float TotalPitch() const;

    std::string path;
    std::shared_ptr<AudioMixerGroup> parent;
    float volume = 0;  // dB
    float pitch = 1;
};

class AudioMixer {
public:
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name, std::shared_ptr<AudioMixerGroup> parent = {});
    /// The first group whose path ends in `name`, such as "Music" or "MusicMaster/Music"; null when there is none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    void ExposeVolume(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group);
    void ExposePitch(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group);

    /// False when no such parameter is exposed.
    bool SetFloat(const std::string& parameter, float value);
    std::optional<float> GetFloat(const std::string& parameter) const;

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, std::shared_ptr<float>> _parameters;
};
