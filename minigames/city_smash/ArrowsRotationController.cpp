/*
 * Turns an arrow wall by a share each frame and moves it between its raised and sunk heights.
 * StartRotation launches one endless routine that either goes round one way or swings back and
 * forth, while the invulnerability property launches a separate one for the height. The two can
 * overlap because one changes only the rotation and the other only the local height. Each stops
 * its own predecessor before starting, so no two of a kind compete.
 */
#include "minigames/city_smash/ArrowsRotationController.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace CitySmash {

void ArrowsRotationController::StartRotation() {
    if (_randomizeStartingRotation) {
        _reverseStartingRotation = Random::Value() < 0.5f;
        // The flip is relative to the present direction, so a restart carries on from wherever the
        // last swing left it.
        if (_reverseStartingRotation) _isRotatingClockwise = !_isRotatingClockwise;
    }
    _rotation.Stop();
    _rotation = StartRoutine(Rotate());
}

// The curve is read at T - t / T, which runs from T - 1 to T over a period: the curves are drawn for that span.
float ArrowsRotationController::Step(float speed, const Curve& curve, float period, float left) const {
    // With T = 3 a swing starts at 3 - 3 / 3 = 2 and reads 2.5 when 1.5 seconds are left.
    const float angle = speed * curve.Evaluate(period - left / period) * Time::Delta();
    return _isRotatingClockwise ? angle : -angle;
}

Routine ArrowsRotationController::Rotate() {
    // Checked once per start: the loop below has no exit, so a later change of mode needs a new
    // StartRotation.
    if (_continuousMovement) {
        const float period = _continuousRotationTime;
        float left = period;
        while (true) {
            Object().Rotate({0, Step(_continuousRotationSpeed, _continuousCurve, period, left), 0}, Space::World);
            left -= Time::Delta();
            if (left <= 0) left = period;
            co_await NextFrame();
        }
    }
    while (true) {
        // The settings are read anew for each swing. A period of 0 would skip the inner loop and
        // its NextFrame, and this loop would then never yield.
        const float period = _pingPongRotationTime;
        const float low = std::min(_pingPongMinimumRotationSpeed, _pingPongMaximumRotationSpeed);
        const float high = std::max(_pingPongMinimumRotationSpeed, _pingPongMaximumRotationSpeed);
        const float speed = Random::Range(low, high);
        for (float left = period; left > 0; left -= Time::Delta()) {
            Object().Rotate({0, Step(speed, _pingPongCurve, period, left), 0}, Space::World);
            co_await NextFrame();
        }
        _isRotatingClockwise = !_isRotatingClockwise;
    }
}

void ArrowsRotationController::ListenForInvulnerability(const Property<bool>& isInvulnerable) {
    *_invulnerability = isInvulnerable.Subscribe([this](bool isOn) {
        // Changes that come while the wall is inactive are passed over; OnEnable raises it again.
        if (IsActiveAndEnabled()) OnDropWalls(isOn);
    });
}

void ArrowsRotationController::OnDropWalls(bool isDropped) {
    _drop.Stop();
    _drop = StartRoutine(Drop(isDropped ? _dropToY : 0));
}

Routine ArrowsRotationController::Drop(float target) {
    const float duration = _dropDuration;
    for (float elapsed = 0; IsActiveAndEnabled() && elapsed < duration;) {
        elapsed += Time::Delta();
        const Vec3 at = Object().LocalPosition();
        // The share applies to what is left of the way, not to the whole: halfway through the
        // duration a frame covers half the remaining distance, so the wall arrives early and
        // gently.
        Object().SetLocalPosition({at.x, Lerp(at.y, target, std::min(elapsed / duration, 1.0f)), at.z});
        co_await NextFrame();
    }
    // Ends exactly on the target, also when a duration of 0 skips the loop.
    const Vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, target, at.z});
}

void ArrowsRotationController::OnEnable() {
    const Vec3 at = Object().LocalPosition();
    Object().SetLocalPosition({at.x, 0, at.z});
}

}  // namespace CitySmash
