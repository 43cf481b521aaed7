/*
 * Works out a retry delay that doubles with each earlier attempt, plus jitter, up to a fixed cap.
 */
#include "lobby/controllers/RetrySeconds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Lobby::Controller {

namespace {

constexpr double LongestRetrySeconds = 120;

}  // namespace

double RetrySeconds(int earlierAttempts) {
    const double jitter = Random::Range(0, 100) / 100.0;
    // With 3 earlier attempts and a draw of 40 this gives 8.4 seconds; with 7, 128 is cut to 120.
    return std::min(std::exp2(earlierAttempts) + jitter, LongestRetrySeconds);
}

}  // namespace Lobby::Controller
