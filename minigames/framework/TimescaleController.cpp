/*
 * Moves `tick` by a fixed step each frame, sets the scale to its share of `duration`, and lands on
 * the exact target before calling back.
 */
#include "minigames/framework/TimescaleController.h"

Routine TimescaleController::EaseTimeScale(float easeToScale, float duration, bool useUnscaledTime,
                                           std::function<void()> onComplete) {
    const bool isRising = Time::Scale() < easeToScale;
    float step = Time::Delta(useUnscaledTime ? Clock::Real : Clock::Game);
    float tick = isRising ? 0 : duration;

    for (bool isUnderWay = duration > 0; isUnderWay;) {
        // With game time standing still there is no step, and the ramp would never end.
        if (step <= 0) step = Time::UnscaledDelta();
        tick += isRising ? step : -step;
        // The floor keeps the last step of a fall from giving a negative scale.
        Time::SetScale(std::max(tick / duration, 0.0f));
        co_await NextFrame();
        isUnderWay = isRising ? Time::Scale() < easeToScale : Time::Scale() > easeToScale;
    }

    // Corrects the overshoot of the last step, and does the whole job when `duration` is 0.
    Time::SetScale(easeToScale);
    if (onComplete) onComplete();
}
