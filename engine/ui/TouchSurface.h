/*
 * Passes each pointer and drag callback straight on to the event of its kind, while building
 * nothing to paint. It keeps no state between calls, so listeners must track a press or drag
 * themselves.
 */
#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

/// An invisible rectangle that catches touches and reports them.
class TouchSurface : public Graphic, public IPointerHandler, public IDragHandler {
public:
    Event<const PointerEvent&> onPress, onRelease, onClick, onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { onPress.Invoke(event); }
    void OnPointerUp(const PointerEvent& event) override { onRelease.Invoke(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }

protected:
    // Leaves the mesh empty, which is what makes the surface invisible.
    void OnPopulateMesh(UIMesh&) override {}
};
