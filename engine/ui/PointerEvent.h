#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// What a finger is doing on the UI. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    Ref<SceneObject> pressedObject;  ///< Whose graphic the finger came down on.
    Ref<Camera> camera;              ///< That graphic's; none for the overlay.
    bool dragging = false;
};

/// For a component that takes presses. A press goes to the nearest object, from the touched graphic upwards, that
/// has an enabled one; that object then gets the rest.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when another object takes the finger over for a drag, or the touch is cancelled.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the finger lifted over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The held finger leaves the object, or comes back to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
};

/// For a component that takes drags, which find their object as presses do.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    /// A finger has come down and may start to drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger has moved, the first included.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};
