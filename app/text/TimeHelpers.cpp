/*
 * Formats a run's seconds as a clock and finds a week's first day.
 */
#include "app/text/TimeHelpers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string TimeFormatterHelper::GetFormattedGameTime(float timeInSeconds, std::string_view divider) {
    const float minutes = std::floor(timeInSeconds / 60);
    // Rounding can reach 60: 59.7 seconds show "00:59", not "00:60".
    const float seconds = std::clamp(std::nearbyint(timeInSeconds - minutes * 60), 0.f, 59.f);
    return fmt::format("{:02.0f}{}{:02.0f}", minutes, divider, seconds);
}

DateTime DateTimeExtensions::StartOfWeek(DateTime dt, std::chrono::weekday startOfWeek) {
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(dt);
    // Weekday differences wrap to 0 through 6 days: Sunday minus Monday is 6.
    return day - (std::chrono::weekday(day) - startOfWeek);
}
