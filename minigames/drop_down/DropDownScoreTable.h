/// The tuning of the drop-down game: points, and which pillar comes at which local score.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class SceneObject;

namespace DropDown {

struct DropDownScoreTable {
    int scorePlatformBreak = 10;  ///< For every platform passed or smashed.
    int scoreCoinCollectSmall = 5;
    int scoreCoinCollectLarge = 20;
    float modSmashBonus = 1;
    float modMeteorBonus = 1;
    float modProgressScaling = 1;
    /// Entry k, from 1, is the local score to exceed to move from level k - 1 to level k.
    std::vector<int> difficultyThresholds;
    /// One pillar template for each level, as many as there are thresholds.
    std::vector<Ref<SceneObject>> difficultyPillars;
    std::vector<int> bonusThresholds;
    int bonusStartThreshold = 0;
    float bonusThresholdMultiplier = 1;
    int bonusBaseIncrement = 0;
    std::vector<Ref<SceneObject>> bonusPillars;
};

}  // namespace DropDown
