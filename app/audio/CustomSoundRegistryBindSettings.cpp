#include "app/audio/CustomSoundRegistryBindSettings.h"

#include "app/audio/SoundManager.h"

void CustomSoundRegistryBindSettings::CustomSoundRegistryBind::CheckSoundType(SoundManager& soundManager) const {
    if (_delay == 0) {
        soundManager.PlaySound(_sfx.GetValue(), _playmode, _soundOutput, _volume);
    } else {
        soundManager.PlaySoundWithDelay(_sfx.GetValue(), _delay, _volume, _pitch, _playmode, _soundOutput);
    }
}

void CustomSoundRegistryBindSettings::PlayBindSettings(const Ref<SoundManager>& soundManager) const {
    if (!soundManager) return;
    for (const auto& bind : _binds) bind.CheckSoundType(*soundManager);
}
