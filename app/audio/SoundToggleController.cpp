/*
 * Starts from the manager's mute states, then on each click passes the opposite state to the
 * manager, shows it in the images and stores it.
 */
#include "app/audio/SoundToggleController.h"

#include "app/audio/SoundManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SoundToggleController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _soundManager = container.GetService<SoundManager>();
    // Without a manager no click is subscribed, so the toggles can use `_soundManager` unchecked.
    if (!_soundManager) return;
    _sfxEnabled = _soundManager->IsSoundMutedMuted();
    _musicEnabled = _soundManager->IsMusicMutedMuted();
    ShowOffImages();
    if (_sfxToggleButton) _sfxToggleButton->onClick.Subscribe([this] { ToggleSounds(); }).AddTo(_clicks);
    if (_musicToggleButton) _musicToggleButton->onClick.Subscribe([this] { ToggleMusic(); }).AddTo(_clicks);
}

void SoundToggleController::ToggleSounds() {
    _sfxEnabled = _soundManager->MuteSounds(!_sfxEnabled);
    ShowOffImages();
    // Stored here because the manager does not do it: 1 for muted, 0 for audible.
    StoredSettings::SetInt(SoundManager::SoundMuteStateKey, _sfxEnabled);
}

void SoundToggleController::ToggleMusic() {
    _musicEnabled = _soundManager->MuteMusic(!_musicEnabled);
    ShowOffImages();
    StoredSettings::SetInt(SoundManager::MusicMuteStateKey, _musicEnabled);
}

void SoundToggleController::ShowOffImages() const {
    // The image marks the muted state, so it is shown while the flag is true.
    if (_sfxOffImage) _sfxOffImage->Object().SetActive(_sfxEnabled);
    if (_musicOffImage) _musicOffImage->Object().SetActive(_musicEnabled);
}
