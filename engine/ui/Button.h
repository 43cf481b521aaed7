#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

/// Raises an event when a graphic on or below its object is clicked.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};
