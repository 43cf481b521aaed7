/// Gives the button on its object a click sound.
#pragma once

#include "app/audio/CustomSoundRegistryBindSettings.h"
#include "engine/scene/Component.h"

class PlaySoundBindsOnButtonClick : public Component {
public:
    CustomSoundRegistryBindSettings _clickSoundSettings;

    void PlayBindings() const;

    void OnEnable() override;
    void OnDisable() override { _click.Dispose(); }

private:
    Subscription _click;
};
