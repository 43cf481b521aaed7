/*
 * Picks a difficulty in two steps: play time selects a milestone, then a weighted draw selects an
 * entry from its table.
 */
#include "minigames/framework/MinigameDifficultyMilestones.h"

#include "engine/core/Random.h"

int MinigameDifficultyMilestones::CalculateMilestonesDurationSum(std::span<const DifficultyMilestone> milestones) {
    int sum = 0;
    for (const DifficultyMilestone& milestone : milestones) sum += milestone.DurationSeconds;
    return sum;
}

Difficulties MinigameDifficultyMilestones::GetRandomDifficultyFromChunkDifficultyDatas(
    std::span<const DifficultyData> data) {
    int totalWeight = 0;
    for (const DifficultyData& entry : data) totalWeight += entry.Weight;

    // Weights 1 and 3 give rolls 0 to 4: 0 and 1 pick the first entry, 2 to 4 the second.
    int roll = Random::Range(0, totalWeight + 1);
    for (const DifficultyData& entry : data) {
        roll -= entry.Weight;
        if (roll <= 0) return entry.Difficulty;
    }
    return Difficulties::Easy;
}

Difficulties MinigameDifficultyMilestones::RollDifficulty(std::span<const DifficultyMilestone> milestones, int playTime,
                                                          int& resultmilestoneIndex) {
    if (milestones.empty()) {
        resultmilestoneIndex = playTime < 0 ? 0 : -1;
        return Difficulties::Easy;
    }

    std::size_t index = 0;
    // `end` is the time at which milestone `index` ends, itself excluded. With durations 30 and
    // 60, a play time of 29 gives index 0, 30 gives index 1, and 500 stays at 1.
    int end = milestones.front().DurationSeconds;
    while (end <= playTime && index + 1 < milestones.size()) end += milestones[++index].DurationSeconds;
    resultmilestoneIndex = static_cast<int>(index);
    return GetRandomDifficultyFromChunkDifficultyDatas(milestones[index].DifficultyDatas);
}
