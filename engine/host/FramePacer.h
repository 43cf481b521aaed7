/// Holds frames to a target rate, and evens out the timer's wake-up jitter so that motion is smooth.
#pragma once

#include <chrono>
#include <functional>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Waits until the moment given, or returns sooner where the next frame should come at once.
    using Wait = std::function<void(Clock::time_point due)>;

    explicit FramePacer(std::function<Clock::time_point()> now = Clock::now);

    /// Waits until the next frame is due, `period` after the last one, and gives the seconds that it covers: the period
    /// when it waited, and the time that passed when the last frame's work overran the period.
    double NextFrame(Clock::duration period, const Wait& wait);

private:
    std::function<Clock::time_point()> _now;
    Clock::time_point _frameTime;
};
