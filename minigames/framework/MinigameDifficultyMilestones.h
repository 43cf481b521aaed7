/// A schedule of how hard a generated level is, by play time.
#pragma once

#include <span>
#include <vector>

enum class Difficulties { Easy, Normal, Medium, Hard, Insane, Impossible };

struct DifficultyData {
    Difficulties Difficulty = Difficulties::Easy;
    int Weight = 0;
};

struct DifficultyMilestone {
    int DurationSeconds = 0;
    std::vector<DifficultyData> DifficultyDatas;
};

struct MinigameDifficultyMilestones {
    std::vector<DifficultyMilestone> Milestones;  ///< In play order. The last one lasts for good.

    static int CalculateMilestonesDurationSum(std::span<const DifficultyMilestone> milestones);
    /// By weight, except that the first entry has one chance more than its weight. Easy for an empty table.
    static Difficulties GetRandomDifficultyFromChunkDifficultyDatas(std::span<const DifficultyData> data);
    /// Draws from the milestone in force after `playTime` seconds. An empty schedule gives Easy and index -1.
    static Difficulties RollDifficulty(std::span<const DifficultyMilestone> milestones, int playTime,
                                       int& resultmilestoneIndex);
};
