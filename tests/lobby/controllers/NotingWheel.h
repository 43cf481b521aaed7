/// A prize wheel that only notes whether each spin request succeeded.
#pragma once

#include <vector>

#include "engine/core/Tracked.h"
#include "lobby/controllers/IRouletteWheel.h"

struct NotingWheel : Tracked, Lobby::Controller::IRouletteWheel {
    void SpinRequestSucceeded() override { outcomes.push_back(true); }
    void SpinFailed() override { outcomes.push_back(false); }

    std::vector<bool> outcomes;
};
