/// How a stand-in for a phone service lets the person at the desktop choose what happens.
#pragma once

#include <string>

#include "engine/time/Task.h"
#include "platform/PlatformService.h"

enum class StandInOutcome { Succeed, Fail, Cancel };

class IStandInDialog : public PlatformService<IStandInDialog> {
public:
    enum class Kind { RewardedVideo, Interstitial, Purchase };

    /// Shows nothing, and succeeds a frame later.
    static std::shared_ptr<IStandInDialog> MakeStandIn();

    /// `subject` is what is being bought, if anything.
    virtual Task<StandInOutcome> Ask(Kind kind, std::string subject) = 0;
};
