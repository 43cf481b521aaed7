/// Touches as events: start, held, end and swipe. They are raised before the components' OnFrame.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/core/System.h"
#include "engine/math/Math.h"
#include "engine/reactive/Subject.h"

struct Touch;

enum class SwipeDirection { None, Right, UpRight, Up, UpLeft, Left, DownLeft, Down, DownRight };

/// Positions are screen pixels from the bottom left.
struct Gesture {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 startPosition{0};
    /// From the start to here, once the finger has travelled far enough to swipe.
    SwipeDirection swipe = SwipeDirection::None;

    /// From (0, 0) to (1, 1) across the screen.
    Vec2 NormalizedPosition() const;
};

/// A touch that begins on a control drawn over the game (a button, a popup's panel) is the UI's, and is not reported
/// from its start to its end. One that begins on the game stays the game's wherever it moves.
///
///     _touches = Gestures::TouchStart().Subscribe([this](const Gesture& gesture) { Grab(gesture.position); });
class Gestures : public System {
public:
    /// Pixels of travel that make a touch a swipe.
    static constexpr float SwipeDistance = 20;

    static const Observable<Gesture>& TouchStart();
    /// In every frame between a touch's start and its end, whether or not it moves.
    static const Observable<Gesture>& TouchHeld();
    /// Also when the touch is cancelled.
    static const Observable<Gesture>& TouchEnd();
    /// In every frame from when a touch has become a swipe, up to and including its end.
    static const Observable<Gesture>& Swipe();

    /// For the UI's event system: whether a drawn control takes a touch that begins at this screen point.
    static void SetTakenByControls(std::function<bool(Vec2)> takes);

    void OnInput() override;

private:
    void Report(const Touch& touch);

    Subject<Gesture> _start, _held, _end, _swipe;
    std::map<int, Gesture> _fingers;
    std::set<int> _controlFingers;
};
