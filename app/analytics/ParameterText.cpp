/*
 * Writes time spans, dates and absent values as the text that analytics parameters carry.
 */
#include "app/analytics/ParameterText.h"

#include <fmt/format.h>

#include "app/analytics/AnalyticsConsts.h"
#include "engine/time/Calendar.h"

namespace Analytics {

std::string ParameterText(TimeSpan span) {
    using namespace std::chrono_literals;
    // The sign is noted before the span is made positive, as the remainders below would otherwise
    // be negative too.
    std::string text = span < 0s ? "-" : "";
    span = std::chrono::abs(span);
    // 26 h 3 min 4.5 s give "1.02:03:04.5000000"; days and fraction appear only when they are not
    // zero.
    if (span >= 24h) text += fmt::format("{}.", span / 24h);
    text += fmt::format("{:02}:{:02}:{:02}", span / 1h % 24, span / 1min % 60, span / 1s % 60);
    if (span % 1s != 0s) text += fmt::format(".{:07}", span % 1s / 100ns);
    return text;
}

std::string ParameterText(DateTime time) { return Calendar::Format(time, "MM/dd/yyyy HH:mm:ss"); }

std::string ParameterText(std::nullopt_t) { return AnalyticsConsts::NULL_VALUE; }

}  // namespace Analytics
