/*
 * Sets or shifts the finish time of a timer.
 */
#include "server/model/TimerReactive.h"

#include "engine/time/Calendar.h"

namespace Lobby::Model::Generated {

void TimerReactive::SetFinishAt(DateTime time) { _finishAt.Set(time); }

void TimerReactive::AddTime(double seconds) {
    const std::optional<DateTime> finish = _finishAt.Value();
    if (!finish) return;
    // The limits are tested before the addition, which could otherwise leave the range. NaN fails
    // both comparisons and changes nothing.
    if (seconds >= TotalSeconds(Calendar::Earliest - *finish) && seconds <= TotalSeconds(Calendar::Latest - *finish)) {
        _finishAt.Set(*finish + SpanOfSeconds(seconds));
    }
}

}  // namespace Lobby::Model::Generated
