/*
 * Follows each touch from the graphic it lands on until it is over, and sends the events on the
 * way. Press stores a Finger with its targets, Follow finds it again by finger id, and Release
 * sends the last events. In between, Drag runs before Hover, since the start of a drag can take
 * the press away from its target. The Escape key joins the same path as a made-up touch.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/World.h"
#include "engine/core/Guarded.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContents.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIQueries.h"

namespace {

/// Apart from the mouse's and the Space key's.
constexpr int BackKeyFinger = 2;

// The search begins with the object itself and climbs through its parents. It gives null if none
// has an enabled handler.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !detail::HasEnabled<Handler>(*object)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<SceneObject>& target, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
    // Checked at each message, because an earlier handler may have switched the target off since
    // the press.
    if (!target || !target->ActiveInHierarchy()) return;
    for (const Ref<Handler>& handler : detail::EnabledComponents<Handler>(*target)) {
        Guarded(target, [&] { ((*handler).*message)(event); });
    }
}

}  // namespace

EventSystem::EventSystem() {
    Gestures::SetTakenByControls([](Vec2 screenPoint) {
        // Looks the system up at each call instead of capturing `this`, so the callback does not
        // depend on this object's lifetime.
        const EventSystem* events = World::Find<EventSystem>();
        return events && events->IsEnabled() && ObjectAt(screenPoint);
    });
}

EventSystem& EventSystem::Current() { return World::Use<EventSystem>(); }

Ref<SceneObject> EventSystem::ObjectAt(Vec2 screenPoint) {
    const Graphic* graphic = detail::CanvasContents::Hit(detail::CanvasContents::OfAllCanvases(), screenPoint);
    return graphic ? &graphic->Object() : nullptr;
}

Ref<SceneObject> EventSystem::PressTargetOf(Ref<SceneObject> touched) {
    return NearestWith<IPointerHandler>(std::move(touched));
}

void EventSystem::OnInput() {
    if (!_enabled) {
        // SetEnabled just sets a flag; held fingers are let go here, at the next input. The list
        // is emptied before any handler runs.
        for (const Finger& finger : std::exchange(_fingers, {})) Release(finger, false);
        return;
    }
    // Loops over its own vector, so a handler that causes new input cannot upset the iteration.
    for (const Touch& touch : std::vector(Input::Touches())) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
        } else {
            Follow(touch);
        }
    }
    if (Input::KeyPressed(Key::Escape)) TouchBackKeyControl();
}

void EventSystem::TouchBackKeyControl() {
    const std::vector<UIQueries::ReachableButton> controls = UIQueries::ReachableButtons();
    // Goes from the end of the list and stops at the first marked control, so one key press taps
    // at most one.
    for (const UIQueries::ReachableButton& control : std::views::reverse(controls)) {
        if (!control.control->GetComponent<BackKey>()) continue;
        // A tap like any other, in the frames to come.
        Input::PressFinger(control.screenPoint, BackKeyFinger);
        Input::ReleaseFinger(BackKeyFinger);
        return;
    }
}

// A touch that lands on no graphic gets no Finger, so Follow ignores the rest of it, even if it
// later slides onto a control. The two targets are sought separately: a button in a scrolling list
// can take the press while the list takes the drag.
void EventSystem::Press(const Touch& touch) {
    const Ref<SceneObject> touched = ObjectAt(touch.position);
    if (!touched) return;
    const Finger& finger = _fingers.emplace_back(Finger{
        .event = {.fingerId = touch.finger,
                  .position = touch.position,
                  .pressPosition = touch.position,
                  .pressedObject = touched,
                  .camera = Canvas::Above(*touched)->WorldCamera()},
        .pressTarget = PressTargetOf(touched),
        .dragTarget = NearestWith<IDragHandler>(touched),
    });
    Send(finger.pressTarget, &IPointerHandler::OnPointerDown, finger.event);
    Send(finger.dragTarget, &IDragHandler::OnPotentialDrag, finger.event);
}

void EventSystem::Follow(const Touch& touch) {
    const auto finger = std::ranges::find(_fingers, touch.finger, [](const Finger& f) { return f.event.fingerId; });
    if (finger == _fingers.end()) return;

    // Must come before the position is overwritten: from (100, 50) to (104, 47) the delta is (4,
    // -3).
    finger->event.delta = touch.position - finger->event.position;
    finger->event.position = touch.position;
    if (finger->event.delta != Vec2(0)) {
        Drag(*finger);
        Hover(*finger);
    }
    if (touch.IsOver()) {
        // The last movement has been handled by now, so Release judges the final position. A touch
        // that is over in any phase but Ended cannot click.
        Release(*finger, touch.phase == TouchPhase::Ended);
        _fingers.erase(finger);
    }
}

void EventSystem::Drag(Finger& finger) {
    PointerEvent& event = finger.event;
    if (!event.dragging) {
        // Measured straight from the press, not along the path. With a threshold of 10, a finger
        // (6, 8) away starts a drag, and one (6, 7) away does not. Once begun, the drag goes on
        // even if the finger comes back.
        if (!finger.dragTarget || glm::distance(event.position, event.pressPosition) < Current().pixelDragThreshold)
            return;
        event.dragging = true;
        Send(finger.dragTarget, &IDragHandler::OnBeginDrag, event);
        if (finger.pressTarget != finger.dragTarget) {
            // Clearing the press target here keeps Release from sending a second OnPointerUp or a
            // click. An object that is both targets keeps its press and can still be clicked after
            // a drag.
            Send(std::exchange(finger.pressTarget, {}), &IPointerHandler::OnPointerUp, event);
        }
    }
    Send(finger.dragTarget, &IDragHandler::OnDrag, event);
}

void EventSystem::Hover(Finger& finger) {
    if (!finger.pressTarget) return;
    const auto holdsFinger = [&](const Ref<SceneObject>& object) {
        const Ref<LayoutTransform> layout = object ? object->GetComponent<LayoutTransform>() : nullptr;
        return layout && layout->ContainsScreenPoint(finger.event.position, finger.event.camera.Get());
    };
    // The touched graphic may stick out of its press target's rectangle, so being over either
    // counts as inside.
    const bool inside = holdsFinger(finger.pressTarget) || holdsFinger(finger.event.pressedObject);
    // Stores the new state and compares the old one, so events go out on a change alone. `inside`
    // starts true, as the press landed there.
    if (std::exchange(finger.inside, inside) == inside) return;
    Send(finger.pressTarget, inside ? &IPointerHandler::OnPointerEnter : &IPointerHandler::OnPointerExit, finger.event);
}

void EventSystem::Release(const Finger& finger, bool mayClick) {
    // Decided before OnPointerUp is sent, since that handler may move or hide what lies under the
    // finger. Comparing press targets lets a finger go down on a button's label and come up on its
    // background.
    const bool clicks =
        mayClick && finger.pressTarget && PressTargetOf(ObjectAt(finger.event.position)) == finger.pressTarget;
    Send(finger.pressTarget, &IPointerHandler::OnPointerUp, finger.event);
    if (clicks) Send(finger.pressTarget, &IPointerHandler::OnPointerClick, finger.event);
    if (finger.event.dragging) Send(finger.dragTarget, &IDragHandler::OnEndDrag, finger.event);
}
