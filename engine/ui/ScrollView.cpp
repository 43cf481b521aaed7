/*
 * Moves the content by its anchored position, either with the finger or by itself afterwards.
 * OnBeginDrag notes where finger and content were, and OnDrag places the content relative to that.
 * Late in the frame OnLateFrame measures the speed during a drag, or else lets Coast spend it on
 * gliding and springing back, and then Report tells the scrollbars and listeners. Both ways take
 * the ends from Overshoot, which compares ContentRect with the viewport in the viewport's space.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Scrollbar.h"

namespace {

constexpr float RestingSpeed = 2;  // Canvas units a second.
constexpr float RestingDistance = 0.1f;
constexpr float Stiffness = 0.55f;   // How far the content follows the finger just past an end.
constexpr float SpeedResponse = 20;  // How quickly the measured speed follows the finger's, in 1/s.

/// Gives way less and less, and never by more than the viewport's length.
float Stretched(float pull, float length) {
    if (length <= 0) return 0;
    // With a length of 200, a pull of 100 gives about 43; however long the pull, the result stays
    // below 200.
    return Sign(pull) * length * (1 - 1 / (std::abs(pull) * Stiffness / length + 1));
}

/// One step of a critically damped spring towards a point `distance` away. Returns how far it moves.
float Spring(float distance, float& speed, float time, float seconds) {
    // Taking the longer of the two keeps rate * seconds at 2 or less and avoids a division by zero
    // when `time` is 0.
    const float rate = 2 / std::max(time, seconds);
    const float decay = std::exp(-rate * seconds);
    // Uses the speed from before the step, so it must come before the next line. From rest, with
    // distance 10, time 0.1 and a step of 0.02 s, the move is about 0.62 and the speed becomes
    // about 54.
    const float push = (speed - rate * distance) * seconds;
    speed = (speed - rate * push) * decay;
    return distance + (push - distance) * decay;
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    // Left and top, which also stand for an axis on which nothing is hidden.
    Vec2 position(0, 1);
    if (!content) return position;
    const Rect view = Viewport().LocalRect();
    const Rect inside = ContentRect();
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        const float hidden = inside.Size()[axis] - view.Size()[axis];
        // With 200 units hidden, 50 of them below the view, this is 0.25. Content stretched past
        // an end gives values outside 0 to 1.
        if (hidden > RestingDistance) position[axis] = (view.Min() - inside.Min())[axis] / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(LayoutAxis axis, float position) {
    if (!content) return;
    // Pending layout is settled first, since the rectangles read below depend on it.
    Canvas::ForceUpdateCanvases();
    const Rect view = Viewport().LocalRect();
    const Rect inside = ContentRect();
    Vec2 place = content->AnchoredPosition();
    // Brings the point at this share of the content onto the point at the same share of the view.
    place[axis] += (view.PointAt(Vec2(position)) - inside.PointAt(Vec2(position)))[axis];
    content->SetAnchoredPosition(place);
    velocity[axis] = 0;
}

LayoutTransform& ScrollView::Viewport() const { return viewport ? *viewport : Layout(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = Viewport().ScreenToLocal(event.position);
    if (!content || !point) return;
    _dragging = true;
    _dragStart = *point;
    _contentAtDragStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = Viewport().ScreenToLocal(event.position);
    if (!_dragging || !content || !point) return;

    Vec2 place = content->AnchoredPosition();
    // Reckoned from the start of the drag and not from the last frame, so what the ends hold back
    // does not add up, and the content meets the finger again on the way back.
    const Vec2 wanted = _contentAtDragStart + *point - _dragStart;
    const Vec2 excess = Overshoot(wanted - place);
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        if (!Scrolls(axis)) continue;
        // If the finger asks for 130 and the end is at 100, the excess is 30; with a viewport of
        // 200, Elastic shows about 115 and Clamped 100.
        place[axis] = wanted[axis] - excess[axis];
        if (movement == Movement::Elastic) place[axis] += Stretched(excess[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(place);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (_dragging) {
        // Smoothed over several frames, so that a fling does not hang on the last one alone: at 60
        // frames a second each new measurement weighs a third. What is left when the drag ends is
        // the speed that Coast starts from.
        velocity = Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / seconds, seconds * SpeedResponse);
    } else {
        Coast(seconds);
    }
    // Also noted while coasting, so that a new drag measures from the latest position.
    _lastPosition = content->AnchoredPosition();
    Report();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

// In the viewport's space. Content that is smaller than the viewport counts as filling it, on its pivot's side.
Rect ScrollView::ContentRect() const {
    Vec2 min = content->LocalRect().Min();
    Vec2 max = content->LocalRect().Max();
    // Not by way of the world, where a popup that has shrunk to nothing has no size.
    const Ref<SceneObject> window = Viewport().Object();
    // Climbs from the content to the viewport, applying each object's scale and then its position;
    // rotation is not taken into account.
    for (Ref<SceneObject> object = content->Object(); object && object != window; object = object->Parent()) {
        min = Vec2(object->LocalPosition()) + min * Vec2(object->LocalScale());
        max = Vec2(object->LocalPosition()) + max * Vec2(object->LocalScale());
    }
    // Content 60 high in a viewport of 100 lacks 40. With its pivot at the top, all 40 are added
    // below, so it rests against the top edge.
    const Vec2 lacking = glm::max(Viewport().Size() - (max - min), Vec2(0));
    return Rect::FromCorners(min - lacking * content->Pivot(), max + lacking * (1.0f - content->Pivot()));
}

// How far the content would be past its ends if it were shifted so.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (movement == Movement::Unrestricted) return {};
    const Rect view = Viewport().LocalRect();
    const Rect inside = ContentRect();
    // Positive past the left or bottom end, negative past the right or top. ContentRect is at
    // least as large as the view, so at most one of the two terms counts on an axis.
    return glm::max(inside.Min() + shift - view.Min(), Vec2(0)) + glm::min(inside.Max() + shift - view.Max(), Vec2(0));
}

void ScrollView::Coast(float seconds) {
    const Vec2 excess = Overshoot({});
    Vec2 step;
    for (const LayoutAxis axis : {Horizontal, Vertical}) {
        if (!Scrolls(axis)) {
            velocity[axis] = 0;
        } else if (movement == Movement::Elastic && std::abs(excess[axis]) > RestingDistance) {
            step[axis] = Spring(-excess[axis], velocity[axis], elasticity, seconds);
        } else {
            // The power of the elapsed time makes the slowing independent of the frame rate: at
            // 0.135, a speed of 1000 is 135 after a second.
            velocity[axis] *= std::pow(decelerationRate, seconds);
            if (!inertia || std::abs(velocity[axis]) < RestingSpeed) velocity[axis] = 0;
            step[axis] = velocity[axis] * seconds;
            const float beyond = movement == Movement::Clamped ? Overshoot(step)[axis] : 0;
            if (std::abs(beyond) > RestingDistance) {
                step[axis] -= beyond;
                velocity[axis] = 0;
            }
        }
    }
    if (step != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

void ScrollView::Report() {
    const Rect inside = ContentRect();
    const Rect view = Viewport().LocalRect();
    // Comparing both rectangles also catches changes of size. They are stored before the event, so
    // content that a listener moves is reported again in the next frame.
    if (inside == _reportedContent && view == _reportedViewport) return;
    _reportedContent = inside;
    _reportedViewport = view;

    const Vec2 position = NormalizedPosition();
    // The lower bound of 1 keeps empty content from dividing by zero.
    const Vec2 inSight = view.Size() / glm::max(inside.Size(), Vec2(1));
    if (horizontalScrollbar) horizontalScrollbar->Show(Horizontal, position.x, inSight.x);
    if (verticalScrollbar) verticalScrollbar->Show(Vertical, position.y, inSight.y);
    onValueChanged.Invoke(position);
}
