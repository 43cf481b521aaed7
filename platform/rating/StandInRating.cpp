/*
 * Counts the question, then answers a frame later with what `answer` holds by then.
 */
#include "platform/rating/StandInRating.h"

std::shared_ptr<IRatingService> IRatingService::MakeStandIn() { return std::make_shared<StandInRating>(); }

Task<IRatingService::Answer> StandInRating::Ask() {
    ++timesAsked;
    co_await NextFrame();
    co_return answer;
}
