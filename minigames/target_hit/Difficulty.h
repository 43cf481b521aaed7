/// Difficulty records of the target-hit game, which nothing reads.
#pragma once

#include <vector>

namespace TargetHit {

struct Difficulty {
    float Time = 0;
};

struct DifficultyInfo {
    std::vector<float> delays;
    float timeThreshold = 0;
    float forceNextPosProbability = 0.3f;
    float forceNextPosMaxProbability = 0.5f;
};

struct ThrowDifficulty : DifficultyInfo {};

struct DifficultyPattern {
    std::vector<DifficultyInfo> difficulties;
};

}  // namespace TargetHit
