#include "engine/host/FramePacer.h"

FramePacer::FramePacer(std::function<Clock::time_point()> now) : _now(std::move(now)), _frameTime(_now()) {}

double FramePacer::NextFrame(Clock::duration period, const Wait& wait) {
    const auto before = _frameTime;
    const auto due = before + period;
    if (const auto now = _now(); now >= due) {
        // The last frame's work overran, so there was nothing to sleep for and no jitter to even out.
        _frameTime = now;
    } else {
        wait(due);
        // Waking a little late is the timer's jitter, and the frame keeps to the schedule. A wait that ended early, or
        // woke more than a period late, starts the schedule again from now.
        const auto woken = _now();
        _frameTime = woken < due || woken - due > period ? woken : due;
    }
    return std::chrono::duration<double>(_frameTime - before).count();
}
