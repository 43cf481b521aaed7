#include "app/audio/AudioResources.h"

#include "app/audio/AudioConfig.h"
#include "app/audio/SoundRegistry.h"
#include "app/audio/SoundsEnum.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Assets.h"

namespace {

namespace fs = std::filesystem;

std::shared_ptr<AudioMixer> MakeMixer() {
    const auto mixer = std::make_shared<AudioMixer>();
    const auto master = mixer->AddGroup("Master");
    const auto musicMaster = mixer->AddGroup("MusicMaster", master);
    const auto soundMaster = mixer->AddGroup("SoundMaster", master);
    const auto music = mixer->AddGroup("Music", musicMaster);
    mixer->AddGroup("Effects", soundMaster);
    mixer->ExposeVolume(AudioConfig::VolumeMusicMasterParam, musicMaster);
    mixer->ExposeVolume(AudioConfig::VolumeSoundMasterParam, soundMaster);
    mixer->ExposeVolume(AudioConfig::VolumeMusicParam, music);
    mixer->ExposePitch(AudioConfig::MusicMasterPitchParam, musicMaster);
    mixer->ExposePitch(AudioConfig::SoundMasterPitchParam, soundMaster);
    return mixer;
}

std::shared_ptr<AudioConfig> MakeConfig() {
    using enum AudioConfig::SoundTypes;
    const auto config = std::make_shared<AudioConfig>();
    config->MainAudioMixer = MakeMixer();
    config->CommonSoundConfigs = {
        {ButtonConfirmClick, SoundsEnum::mainmenu_buttons_primaryButtonClick},
        {ButtonCloseClick, SoundsEnum::mainmenu_buttons_secondaryButtonClick},
        {WindowOpen, SoundsEnum::gui_open_window},
        {WindowClose, SoundsEnum::gui_close_window},
        {TabSwitch, SoundsEnum::mainmenu_buttons_primaryButtonSound},
    };
    return config;
}

/// By key: a WAV file, or the folder that holds the takes of a random set.
std::map<std::string, fs::path> RenderedSounds() {
    const fs::path folder = Assets::ShippedFolder() / "sounds";
    std::map<std::string, fs::path> sounds;
    std::error_code error;
    for (auto family = fs::directory_iterator(folder, error); !error && family != fs::end(family);
         family.increment(error)) {
        std::error_code unreadable;
        if (!family->is_directory(unreadable)) continue;
        for (auto sound = fs::directory_iterator(family->path(), unreadable); !unreadable && sound != fs::end(sound);
             sound.increment(unreadable)) {
            sounds[sound->path().stem()] = sound->path();
        }
    }
    if (sounds.empty()) Log::Warning("No sounds in {}", folder.string());
    return sounds;
}

/// Null when the name belongs to a sound or a random set, as "rock" does for "trommel_rock_break".
RegistryEntry* SubFolder(RegistryEntry& parent, const std::string& name) {
    for (const auto& child : parent.Folder()) {
        if (child->Key() == name) return child->Type() == RegistryEntryType::FOLDER ? child.get() : nullptr;
    }
    return parent.AddFolderEntry(name).get();
}

void AddSound(RegistryEntry& folder, const std::string& localPath, const fs::path& source) {
    if (const size_t split = localPath.find('_'); split != std::string::npos) {
        if (RegistryEntry* inner = SubFolder(folder, localPath.substr(0, split))) {
            return AddSound(*inner, localPath.substr(split + 1), source);
        }
    }
    const std::string key = folder.GetFullPath(localPath);
    if (source.has_extension()) {
        folder.AddSoundEntry(localPath, std::make_shared<AudioClip>(key, source));
        return;
    }
    const auto set = folder.AddRandomSetEntry(localPath);
    std::error_code unreadable;
    for (auto take = fs::directory_iterator(source, unreadable); !unreadable && take != fs::end(take);
         take.increment(unreadable)) {
        set->AddSoundEntry(take->path().stem(), std::make_shared<AudioClip>(key, take->path()));
    }
}

Ref<SoundRegistry> MakeRegistryTemplate() {
    auto& registry = CreateTemplate("SoundRegistry").AddComponent<SoundRegistry>();
    // In key order, so that a sound takes its name before a longer key would make a folder of it.
    for (const auto& [key, source] : RenderedSounds()) AddSound(*registry.root, key, source);
    registry.OnBeforeSerialize();
    return registry;
}

}  // namespace

void RegisterAudioResources() {
    Resources::Register<AudioConfig>(AudioConfig::ResourcePath, &MakeConfig);
    Resources::Register<SoundRegistry>(SoundRegistry::ResourcePath, &MakeRegistryTemplate);
}
