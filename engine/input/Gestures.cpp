/*
 * Turns the touches of each input step into gestures and raises them to listeners. Report keeps
 * every finger that is down either in _fingers, with its gesture so far, or in _controlFingers,
 * whose touches raise nothing. For one touch the order is start or held, then swipe, then end.
 */
#include "engine/input/Gestures.h"

#include "engine/World.h"
#include "engine/core/Guarded.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace {

SwipeDirection DirectionOf(Vec2 travel) {
    constexpr int Directions = 8;
    // The angle becomes a number of eighth turns from -4 to 4, and adding 8 before the remainder
    // makes it 0 to 7. Straight down is -2, thus 6 steps after Right. SwipeDirection must
    // therefore list its directions anticlockwise from Right.
    const int sector = RoundToInt(std::atan2(travel.y, travel.x) / (2 * Pi) * Directions);
    return static_cast<SwipeDirection>(static_cast<int>(SwipeDirection::Right) + (sector + Directions) % Directions);
}

/// Apart from the gestures, so that setting it does not make them.
struct ControlsTest {
    std::function<bool(Vec2)> takes;
};

bool TakenByControls(Vec2 screenPoint) {
    const ControlsTest* test = World::Find<ControlsTest>();
    // Without a test, every touch goes to the gestures.
    return test && test->takes && test->takes(screenPoint);
}

void Raise(const Subject<Gesture>& event, const Gesture& gesture) {
    Guarded(nullptr, [&] { event.Emit(gesture); });
}

}  // namespace

Vec2 Gesture::NormalizedPosition() const { return position / Screen::Size(); }

void Gestures::SetTakenByControls(std::function<bool(Vec2)> takes) {
    World::Use<ControlsTest>().takes = std::move(takes);
}

const Observable<Gesture>& Gestures::TouchStart() { return World::Use<Gestures>()._start; }

const Observable<Gesture>& Gestures::TouchHeld() { return World::Use<Gestures>()._held; }

const Observable<Gesture>& Gestures::TouchEnd() { return World::Use<Gestures>()._end; }

const Observable<Gesture>& Gestures::Swipe() { return World::Use<Gestures>()._swipe; }

void Gestures::OnInput() {
    // The loop runs over a copy, so listeners may cause changes to Input's touches.
    for (const Touch& touch : std::vector(Input::Touches())) Report(touch);
}

void Gestures::Report(const Touch& touch) {
    // A finger that was down before anyone listened starts now, so that no touch is held without having started.
    const bool isNew = touch.phase == TouchPhase::Began ||
                       !(_fingers.contains(touch.finger) || _controlFingers.contains(touch.finger));
    if (isNew) {
        // A finger may begin again without its end having been seen, so old state goes first.
        _fingers.erase(touch.finger);
        _controlFingers.erase(touch.finger);
        // This is asked only at the start: a finger that slides off a control still belongs to it
        // until lifted.
        if (TakenByControls(touch.position)) _controlFingers.insert(touch.finger);
    }
    if (_controlFingers.contains(touch.finger)) {
        if (touch.IsOver()) _controlFingers.erase(touch.finger);
        return;
    }
    Gesture& gesture = _fingers[touch.finger];
    if (isNew) gesture = {.finger = touch.finger, .startPosition = touch.position};
    gesture.position = touch.position;
    gesture.delta = touch.delta;

    const Vec2 travel = gesture.position - gesture.startPosition;
    // The direction stays when the finger comes back within the distance, and swipe is then raised
    // with every further report.
    if (glm::length(travel) >= SwipeDistance) gesture.swipe = DirectionOf(travel);

    if (isNew) Raise(_start, gesture);
    if (!isNew && !touch.IsOver()) Raise(_held, gesture);
    if (gesture.swipe != SwipeDirection::None && touch.phase != TouchPhase::Cancelled) Raise(_swipe, gesture);
    if (touch.IsOver()) {
        Raise(_end, gesture);
        // The gesture is a reference into _fingers, so it is erased only after the last listener
        // has had it.
        _fingers.erase(touch.finger);
    }
}
