#include "engine/host/FramePacer.h"

FramePacer::FramePacer(std::function<Clock::time_point()> now) : _now(std::move(now)), _frameTime(_now()) {}

double FramePacer::NextFrame(Clock::duration period, const Wait& wait) {
    const auto before = _frameTime;
    _frameTime += period;
    wait(_frameTime);
    if (const auto now = _now(); now < _frameTime || now - _frameTime > period) _frameTime = now;
    return std::chrono::duration<double>(_frameTime - before).count();
}
