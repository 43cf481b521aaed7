/// The mixer, the names of its groups, and the sounds that the whole interface shares.
#pragma once

#include <memory>
#include <string>
#include <vector>

class AudioMixer;

struct AudioConfig {
    static constexpr char ResourcePath[] = "Audio/AudioConfig";

    // The parameters that the mixer exposes.
    static constexpr char VolumeMusicMasterParam[] = "VolumeMusicMasterParam";
    static constexpr char VolumeSoundMasterParam[] = "VolumeSoundMasterParam";
    static constexpr char VolumeMusicParam[] = "VolumeMusicParam";
    static constexpr char SoundMasterPitchParam[] = "SoundMasterPitchParam";
    static constexpr char MusicMasterPitchParam[] = "MusicMasterPitchParam";

    enum class SoundTypes { ButtonConfirmClick, ButtonCloseClick, WindowOpen, WindowClose, TabSwitch };

    struct SoundTypesConfig {
        SoundTypes SoundType = SoundTypes::ButtonConfirmClick;
        std::string ClipName;
    };

    std::shared_ptr<AudioMixer> MainAudioMixer;
    std::string SoundsResourcesPath = "Audio/Sounds";
    std::string MusicMixerGroupName = "MusicMaster/Music";
    std::string EffectsMixerGroupName = "SoundMaster/Effects";
    std::string MusicMasterMixerGroupName = "MusicMaster";
    std::string EffecMastertsMixerGroupName = "SoundMaster";
    std::string MasterMixerGroupName = "Master";
    std::vector<SoundTypesConfig> CommonSoundConfigs;
};
