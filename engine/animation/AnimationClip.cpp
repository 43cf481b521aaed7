/*
 * Lays the clip's events out over every lap that the time span touches, and sorts those inside it
 * by distance from the start.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>
#include <map>

std::vector<ClipEvent> AnimationClip::EventsBetween(float from, float to, bool includeFrom) const {
    if (events.empty() || from == to) return {};

    const float low = std::min(from, to);
    const float high = std::max(from, to);
    const bool repeats = wrapMode != WrapMode::Clamp && length > 0;
    // With length 2, going from 1.5 to 4.5 touches laps 0 to 2. An event at 0.5 is met at 2.5 and
    // 4.5, or under PingPong at 3.5 and 4.5.
    const int firstLap = repeats ? static_cast<int>(std::floor(low / length)) : 0;
    const int lastLap = repeats ? static_cast<int>(std::floor(high / length)) : 0;

    // Sorting by distance serves both directions, and a multimap keeps events that fall on the
    // same moment.
    std::multimap<float, const ClipEvent*> byDistance;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const bool isReturning = wrapMode == WrapMode::PingPong && lap % 2 != 0;
        for (const ClipEvent& event : events) {
            // A turning point belongs to both of its laps, and is met once.
            if (isReturning && (event.time <= 0 || event.time >= length)) continue;
            const float time = static_cast<float>(lap) * length + (isReturning ? length - event.time : event.time);
            if (time < low || time > high || (time == from && !includeFrom)) continue;
            byDistance.emplace(std::abs(time - from), &event);
        }
    }

    std::vector<ClipEvent> passed;
    for (const auto& [distance, event] : byDistance) passed.push_back(*event);
    return passed;
}
