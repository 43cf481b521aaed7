/// The platform's way of asking the player to rate the app.
#pragma once

#include "engine/time/Task.h"
#include "platform/PlatformService.h"

class IRatingService : public PlatformService<IRatingService> {
public:
    enum class Answer { Rate, Later, NotAsked };

    static std::shared_ptr<IRatingService> MakeStandIn();

    virtual Task<Answer> Ask() = 0;
    virtual void OpenStorePage() = 0;
};
