/// Publishes whether the scene's touch surface is held.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"

namespace MinigameCommons {

class InputControllerGeneric : public Component, public ITypeProvider {
public:
    const Property<bool>& IsTouch() const { return _isTouch; }

    // For the touch surface to call.
    void TouchStart();
    void TouchEnd();

private:
    Property<bool> _isTouch;
};

}  // namespace MinigameCommons

using MinigameCommons::InputControllerGeneric;
