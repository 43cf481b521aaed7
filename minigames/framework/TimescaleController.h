/// Eases the time scale to a value, and then calls back.
#pragma once

#include <functional>

#include "app/wiring/Singleton.h"

class TimescaleController : public Singleton<TimescaleController> {
public:
    /// Start it on this component. The ramp runs from 0 upwards or from 1 downwards, whatever the scale was, and would
    /// take `duration` seconds for the whole way at the pace of its first frame.
    Routine EaseTimeScale(float easeToScale, float duration, bool useUnscaledTime, std::function<void()> onComplete);
};
