/// Makes the distance at which a press becomes a drag follow the screen's size.
#pragma once

#include "engine/input/Screen.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

class EventSystemDragThreshold : public Component {
public:
    /// Of the screen's height.
    float thresholdPercent = 1;

    void OnStart() override {
        EventSystem::Current().pixelDragThreshold = TruncateToInt(thresholdPercent * Screen::Height / 100);
    }
};
