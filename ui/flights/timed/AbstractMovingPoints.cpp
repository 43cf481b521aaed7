/*
 * Advances the clock, then moves the icon and then fades it. The clock is held at lifeTime before
 * the move, so the last position is exact even when a frame overshoots.
 */
#include "ui/flights/timed/AbstractMovingPoints.h"

#include "engine/ui/CanvasGroup.h"

void AbstractMovingPoints::SetIsDone(bool isDone) {
    // The callback is emptied before it runs, so it may call SetIsDone itself without being called
    // again. IsDone still tells the old state meanwhile.
    if (isDone && onCompleteCallback) std::exchange(onCompleteCallback, nullptr)();
    _isDone = isDone;
}

void AbstractMovingPoints::OnEnable() {
    _timer = 0;
    _isDone = false;
}

void AbstractMovingPoints::OnFrame() {
    _timer += Time::Delta();
    if (_timer > lifeTime) {
        _timer = lifeTime;
        SetIsDone(true);
    }
    Move();
    if (delayBeforeFadeOut > 0) Fade();
}

void AbstractMovingPoints::Fade() const {
    // With a delay of 1 and a life of 2, the icon is half faded at 1.5 seconds. A delay of
    // lifeTime or more leaves it opaque, as the timer stops there.
    const float faded = _timer > delayBeforeFadeOut ? InverseLerp(delayBeforeFadeOut, lifeTime, _timer) : 0;
    Object().GetOrAddComponent<CanvasGroup>().alpha = 1 - faded;
}
