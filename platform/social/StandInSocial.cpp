/*
 * Answers a request for a signature before the call returns, through the callback that `outcome`
 * picks. A cancellation arrives as a failure with a text of its own.
 */
#include "platform/social/StandInSocial.h"

#include "engine/core/Uuid.h"

std::shared_ptr<ISocialService> ISocialService::MakeStandIn() { return std::make_shared<StandInSocial>(); }

void StandInSocial::GenerateSignature(OnSignature onSucceeded, std::function<void(std::string error)> onFailed) {
    if (outcome == StandInOutcome::Fail) return onFailed("The signature could not be made");
    if (outcome == StandInOutcome::Cancel) return onFailed("The player cancelled");

    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch());
    // The player id is the name with a prefix: "player1" gives "G:player1".
    onSucceeded("https://stand-in.invalid/key", now.count(), "stand-in", NewUuid(), "G:" + signedInAs, signedInAs,
                "zavrik");
}
