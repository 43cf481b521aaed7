/// A run's clock as text, and the start of a week.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace TimeFormatterHelper {

inline constexpr auto DIVIDER = ":";

/// Minutes and seconds with at least two digits each: "01:15".
std::string GetFormattedGameTime(float timeInSeconds, std::string_view divider = DIVIDER);

}  // namespace TimeFormatterHelper

namespace DateTimeExtensions {

/// Midnight of the last `startOfWeek` on or before the day of `dt`.
DateTime StartOfWeek(DateTime dt, std::chrono::weekday startOfWeek);

}  // namespace DateTimeExtensions
