#include "engine/time/Waits.h"

namespace {
/// Sixty sixtieths must count as a second.
constexpr double RoundingSlack = 1e-6;
}  // namespace

Seconds::Seconds(double seconds, Clock clock, CancellationToken token)
    : _clock(clock), _end(Time::Now(clock) + seconds - RoundingSlack), _token(std::move(token)) {}

bool Seconds::IsOver() {
    _token.ThrowIfCancelled();
    return Time::Now(_clock) >= _end;
}
