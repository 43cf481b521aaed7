/*
 * Checks how cleared and lost levels move the platform and arrow tiers, and that shuffling leaves
 * no item in its place. The level tests set the thresholds while the scene opens, then drive the
 * level manager through its counters and compare its values with the stored settings. The shuffle
 * tests need no scene.
 */
#include <numeric>

#include "engine/storage/StoredSettings.h"
#include "tests/minigames/city_smash/BareCity.h"

namespace CitySmash {
namespace {

using Tier = LevelManager::DifficultyLevel;

class CityLevels : public BareCity {
protected:
    // Entry i of `victoriesUp` is the row of cleared levels needed to rise from tier i, and entry
    // i of `lossesDown` the row of losses needed to fall back to it. Five tiers give four steps
    // each way.
    void OpenWithArrowTiers(std::vector<int> victoriesUp, std::vector<int> lossesDown = {1, 1, 1, 1}) {
        Open([&] {
            for (int tier = 0; tier < 5; ++tier) levels->_arrowDifficultyLevels.push_back({{static_cast<Tier>(tier)}});
            // Emptied first, so that the entries pushed next start at index 0 whatever the list
            // held before.
            levels->_diffIncreaseArrowVictoryCount.clear();
            for (int count : victoriesUp) levels->_diffIncreaseArrowVictoryCount.push_back({"", count});
            levels->_diffDecreaseArrowLoseCount.clear();
            for (int count : lossesDown) levels->_diffDecreaseArrowLoseCount.push_back({"", count});
        });
    }

    void ClearLevels(int count) {
        for (int level = 0; level < count; ++level) levels->IncreaseLevelIndex();
    }
};

TEST_F(CityLevels, ThePlatformTierFollowsTheLevelNumber) {
    OpenWithArrowTiers({0, 0, 0, 0});
    // Pairs of level and tier, placed on both sides of each change: the tier rises at levels 2, 7,
    // 20 and 40.
    const std::vector<std::pair<int, int>> expected{{1, 0},  {2, 1},  {6, 1},  {7, 2}, {19, 2},
                                                    {20, 3}, {39, 3}, {40, 4}, {45, 4}};
    EXPECT_EQ(levels->CurrentPlatformDifficulty(), 0);
    for (const auto& [level, tier] : expected) {
        // Clears just the difference, for instance four levels to get from 2 to 6. The levels must
        // therefore be listed in rising order.
        ClearLevels(level - levels->LevelIndex());
        EXPECT_EQ(levels->CurrentPlatformDifficulty(), tier) << "at level " << level;
    }
}

TEST_F(CityLevels, WithoutCountsEveryClearedLevelRaisesTheArrowsUpToTheTop) {
    OpenWithArrowTiers({0, 0, 0, 0});
    for (int level = 1; level <= 4; ++level) {
        ClearLevels(1);
        EXPECT_EQ(levels->CurrentArrowDifficulty(), level);
        EXPECT_EQ(StoredSettings::GetInt(LevelManager::ArrowDifficultyKey), level);
    }
    // A marker value: if clearing levels at the top tier wrote the stored count, 99 would be gone.
    StoredSettings::SetInt(LevelManager::ConsecutiveVictoriesKey, 99);
    ClearLevels(3);
    EXPECT_EQ(levels->CurrentArrowDifficulty(), 4);
    EXPECT_EQ(StoredSettings::GetInt(LevelManager::ConsecutiveVictoriesKey), 99);
}

TEST_F(CityLevels, ArrowsRiseByLevelsClearedInARowAndFallByLossesInARow) {
    OpenWithArrowTiers({2, 3, 3, 3}, {2, 1, 1, 1});
    ClearLevels(1);
    EXPECT_EQ(levels->CurrentArrowDifficulty(), 0);
    EXPECT_EQ(StoredSettings::GetInt(LevelManager::ConsecutiveVictoriesKey), 1);
    ClearLevels(1);
    EXPECT_EQ(levels->CurrentArrowDifficulty(), 1);
    // Tier 1 asks for three in a row, so two more clears are not enough.
    ClearLevels(2);
    EXPECT_EQ(levels->CurrentArrowDifficulty(), 1);

    // One loss wipes the row of victories. The fall from tier 1 needs two losses, so the tier
    // holds here and drops at the next.
    levels->IncreaseNumberOfConsecutiveLoses();
    EXPECT_EQ(levels->NumberOfConsecutiveVictories(), 0);
    EXPECT_EQ(levels->CurrentArrowDifficulty(), 1);
    levels->IncreaseNumberOfConsecutiveLoses();
    EXPECT_EQ(levels->CurrentArrowDifficulty(), 0);
    EXPECT_EQ(StoredSettings::GetInt(LevelManager::ArrowDifficultyKey), 0);
    // At the lowest tier there is nothing to fall to, and the loss count stays at 0.
    levels->IncreaseNumberOfConsecutiveLoses();
    EXPECT_EQ(levels->NumberOfConsecutiveLoses(), 0);
}

using CityShuffle = EngineTest;

TEST_F(CityShuffle, MovesEveryItemOfTwoOrMoreAndLeavesOneAlone) {
    std::vector<int> one{7};
    LevelManager::ShuffleArray(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Repeated because one lucky order would prove little about a random shuffle.
    for (int round = 0; round < 20; ++round) {
        std::vector<int> items(5);
        std::iota(items.begin(), items.end(), 0);
        LevelManager::ShuffleArray(items);
        for (int i = 0; i < 5; ++i) EXPECT_NE(items[i], i);
        std::vector<int> two{0, 1};
        LevelManager::ShuffleArray(two);
        // Two items have a single order in which both move, so the result can be compared exactly.
        EXPECT_EQ(two, (std::vector<int>{1, 0}));
    }
}

}  // namespace
}  // namespace CitySmash
