/// Two buttons that mute the effects and the music, and remember it for the next launch.
#pragma once

#include "app/wiring/Dependency.h"

class Button;
class Image;

namespace Audio {
class SoundManager;
}

class SoundToggleController : public Component, public IDependency {
public:
    Ref<Button> _musicToggleButton, _sfxToggleButton;
    Ref<Image> _sfxOffImage, _musicOffImage;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _clicks.Clear(); }

private:
    void ToggleSounds();
    void ToggleMusic();
    void ShowOffImages() const;

    Ref<Audio::SoundManager> _soundManager;
    // Despite their names, true means muted.
    bool _sfxEnabled = true, _musicEnabled = true;
    Lifetime _clicks;
};
