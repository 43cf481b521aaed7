/// The ear. Of several, the one enabled last hears; without any, sounds run on unheard.
#pragma once

#include "engine/scene/Component.h"

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
