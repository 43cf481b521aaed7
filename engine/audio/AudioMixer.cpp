/*
 * Combines volume and pitch up a tree of groups, and lets named parameters change them. Totals are
 * worked out from the current fields at each call, so a changed parameter reaches the groups below
 * without any update step.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

float AudioMixerGroup::TotalGain() const {
    // Silence here silences everything below, because the gains are multiplied.
    if (volume <= SilentVolume) return 0;
    // Decibels become a factor: -20 dB gives 0.1, and under a parent also at -20 dB the total is
    // 0.01.
    return std::pow(10.0f, volume / 20) * (parent ? parent->TotalGain() : 1);
}

float AudioMixerGroup::TotalPitch() const { return pitch * (parent ? parent->TotalPitch() : 1); }

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    auto group = std::make_shared<AudioMixerGroup>();
    // The path must be built before `parent` is moved from.
    group->path = parent ? parent->path + "/" + name : name;
    group->parent = std::move(parent);
    return _groups.emplace_back(std::move(group));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    // The slash makes the name match whole path parts: "Music" finds "Master/Music" but not
    // "Master/BossMusic".
    const std::string ending = "/" + std::string(name);
    for (const auto& group : _groups) {
        if (group->path == name || group->path.ends_with(ending)) return group;
    }
    return nullptr;
}

void AudioMixer::ExposeVolume(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    // The pointer aims at the field but shares ownership of the whole group, so the parameter
    // stays valid as long as the mixer holds it. Exposing a name again redirects it.
    _parameters[parameter] = {group, &group->volume};
}

void AudioMixer::ExposePitch(const std::string& parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    _parameters[parameter] = {group, &group->pitch};
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) return false;
    *found->second = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end()) return std::nullopt;
    return *found->second;
}
