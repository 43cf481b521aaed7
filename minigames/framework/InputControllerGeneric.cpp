/*
 * Turns the touch surface's start and end calls into a reactive flag for observers.
 */
#include "minigames/framework/InputControllerGeneric.h"

#include "engine/core/Log.h"

void InputControllerGeneric::TouchStart() {
    _isTouch.Set(true);
    Log::Debug("TRUE THING");
}

void InputControllerGeneric::TouchEnd() {
    _isTouch.Set(false);
    Log::Debug("FALSE THING!");
}
