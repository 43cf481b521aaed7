/// Moments in UTC and the spans between them, to the microsecond; wide enough for the years 1 to 9999.
#pragma once

#include <chrono>

using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

constexpr double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
constexpr TimeSpan SpanOfSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}
