/// How long each booster of a minigame lasts, and how long it then rests.
#pragma once

#include <string>
#include <vector>

struct BoosterTiming {
    std::string BoosterName;
    int Tier = 0;
    float Duration = 0;  ///< Seconds.
    float Cooldown = 0;  ///< Seconds.
};

struct MinigameBoosterTimmings {
    std::vector<BoosterTiming> BoosterTimings;
};
