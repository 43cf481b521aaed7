/// The Gregorian calendar for `DateTime`: its fields, and text in both directions, the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

/// The fields of a date-time, as a calendar and a clock show them.
struct CivilTime {
    int year = 1;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    bool operator==(const CivilTime&) const = default;
};

namespace Calendar {

/// The first and the last moment of the years 1 to 9999.
inline constexpr DateTime Earliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime Latest =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - std::chrono::microseconds(1);

CivilTime ToCivil(DateTime time);

/// Throws `std::out_of_range` for fields that name no moment, such as 30 February.
DateTime FromCivil(const CivilTime& fields);

/// The midnight that begins the day of `time`.
DateTime StartOfDay(DateTime time);

/// 0 is Sunday, 6 is Saturday.
int DayOfWeek(DateTime time);

/// Fills in a pattern such as "yyyy-MM-dd HH:mm:ss.fff". A run of y, M, d, H, m or s is that field, padded with
/// zeros to the run's length ("yy" drops the century); a run of f is that many decimals. The rest is copied.
std::string Format(DateTime time, std::string_view pattern);

/// Reads ISO 8601: "2021-03-04", optionally followed by "T" or a blank, "05:06", ":07", ".9" and a zone ("Z",
/// "+03:00"). The result is in UTC, which is also assumed without a zone. Nothing for any other text.
std::optional<DateTime> Parse(std::string_view text);

}  // namespace Calendar
