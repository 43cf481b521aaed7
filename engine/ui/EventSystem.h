#pragma once

#include <vector>

#include "engine/core/System.h"
#include "engine/ui/PointerEvent.h"

struct Touch;

/// Turns touches into the pointer events of UI objects, before the updates of each frame.
class EventSystem : public System {
public:
    /// A finger that strays less than this from where it came down is still tapping.
    int pixelDragThreshold = 10;

    /// From now on, a touch that begins on a drawn control is the UI's and no gesture of the game beneath.
    EventSystem();

    static EventSystem& Current();

    bool IsEnabled() const { return _enabled; }
    /// Switching it off lets go of whatever is held, without a click.
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// The object whose graphic a touch at this screen point would hit, or none.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);
    /// The object that a press on `touched` goes to, or none.
    static Ref<SceneObject> PressTargetOf(Ref<SceneObject> touched);

    /// Touches, and the back key, which touches the control marked with `BackKey`.
    void OnInput() override;

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> dragTarget;
        bool inside = true;
    };

    void Press(const Touch& touch);
    void Follow(const Touch& touch);
    static void Drag(Finger& finger);
    static void Hover(Finger& finger);
    static void Release(const Finger& finger, bool mayClick);
    static void TouchBackKeyControl();

    std::vector<Finger> _fingers;
    bool _enabled = true;
};
