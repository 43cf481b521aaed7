#include "app/audio/PlaySoundBindsOnButtonClick.h"

#include "app/audio/SoundManager.h"
#include "engine/ui/Button.h"

void PlaySoundBindsOnButtonClick::PlayBindings() const {
    _clickSoundSettings.PlayBindSettings(SoundManager::Instance());
}

void PlaySoundBindsOnButtonClick::OnEnable() {
    if (const auto button = GetComponent<Button>()) _click = button->onClick.Subscribe([this] { PlayBindings(); });
}
