/// Takes the drags on its object, and reports their end.
#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/PointerEvent.h"

class ScrollDragHandler : public Component, public IDragHandler {
public:
    using DragEvent = Event<>;

    DragEvent OnEndDragEvent;

    void OnEndDrag(const PointerEvent&) override { OnEndDragEvent.Invoke(); }
};
