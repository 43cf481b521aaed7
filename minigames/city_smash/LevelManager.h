/// Builds each level's platforms from templates in five tiers, and raises the difficulty as levels are cleared: the
/// platform tier by the level number, the arrow tier by a run of levels cleared in a row.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

class Animator;

namespace CitySmash {

class PlatformController;

class LevelManager : public Component {
public:
    enum class DifficultyLevel { Diff_1, Diff_2, Diff_3, Diff_4, Diff_5 };

    /// The tier of each platform of a level, by platform.
    struct PlatformDifficultyLevel {
        std::vector<DifficultyLevel> PlatformDifficulties;
    };
    /// The tier of each platform's arrow walls, by platform.
    struct ArrowDifficultyLevel {
        std::vector<DifficultyLevel> ArrowDifficultieses;
    };
    struct DifficultyChangeParameter {
        std::string _name;  ///< For the designer.
        int _value = 0;     ///< Levels in a row.
    };

    static constexpr auto ConsecutiveVictoriesKey = "Number of consequitive victories";
    static constexpr auto ConsecutiveLosesKey = "Number of consequitive loses";
    static constexpr auto ArrowDifficultyKey = "Current arrow difficulty";

    static inline ClassWide<Ref<LevelManager>> Instance;

    Ref<SceneObject> _platformObject;  ///< Platforms, walls and arrows stand where it stands.
    Ref<Animator> _stagePlatform;      ///< May be none.
    std::vector<Ref<PlatformController>> _diff1Platforms, _diff2Platforms, _diff3Platforms, _diff4Platforms,
        _diff5Platforms;
    std::vector<Ref<SceneObject>> _diff1Arrows, _diff2Arrows, _diff3Arrows, _diff4Arrows, _diff5Arrows;
    std::vector<PlatformDifficultyLevel> _platformDifficultyLevels;  ///< One for each platform index, 0 to 4.
    std::vector<ArrowDifficultyLevel> _arrowDifficultyLevels;
    /// Entry k: levels in a row to go from arrow index k to k + 1.
    std::vector<DifficultyChangeParameter> _diffIncreaseArrowVictoryCount = std::vector<DifficultyChangeParameter>(4);
    /// Entry k: lost levels in a row to go from arrow index k + 1 to k.
    std::vector<DifficultyChangeParameter> _diffDecreaseArrowLoseCount = std::vector<DifficultyChangeParameter>(4);
    // The first level number of each platform index from 1 on.
    int _diff2PlatformVictoryCount = 2;
    int _diff3PlatformVictoryCount = 7;
    int _diff4PlatformVictoryCount = 20;
    int _diff5PlatformVictoryCount = 40;
    std::vector<Vec3> _platformSpawnPoints;  ///< One platform for each; only their number counts.
    Ref<SceneObject> _wallsPrefab;

    int LevelIndex() const { return _levelIndex; }
    int NextPlatformIndex() const { return _nextPlatformIndex; }
    int CurrentPlatformDifficulty() const { return _currentPlatformDifficulty; }
    int CurrentArrowDifficulty() const { return _currentArrowDifficulty; }
    int NumberOfConsecutiveVictories() const { return _numberOfConsecutiveVictories; }
    int NumberOfConsecutiveLoses() const { return _numberOfConsecutiveLoses; }
    const std::vector<Ref<PlatformController>>& Platforms() const { return _platforms; }
    const std::string& LevelName() const { return _levelName; }

    void GenerateElements();
    void ActivatePlatform();
    void DeactivatePlatform(int index);
    void DeactivatePlatformArrows(int index);
    /// The mascots of every platform laugh at the goose.
    void PlayerHitPlatformTrigger();
    void PlatformPinataActivation();
    void IncreaseLevelIndex();
    void CheckPlatformDifficultyLevel();
    void IncreaseNumberOfConsecutiveVictories();
    void IncreaseNumberOfConsecutiveLoses();
    void ResetLevel(bool isKeepCurrentPlatforms);
    void ShuffleArrays();

    /// Moves every item when there are two or more: j is drawn below i, never i itself.
    template <class List>
    static void ShuffleArray(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i)]);
    }

    void OnCreate() override { Instance = this; }
    void OnStart() override { GenerateElements(); }

private:
    std::vector<Ref<PlatformController>>& PlatformsOf(DifficultyLevel tier);
    std::vector<Ref<SceneObject>>& ArrowsOf(DifficultyLevel tier);
    Routine RemovePlatform(Ref<PlatformController> platform);

    int _levelIndex = 0;
    int _currentPlatformDifficulty = 0;
    int _currentArrowDifficulty = 0;
    int _numberOfConsecutiveVictories = 0;
    int _numberOfConsecutiveLoses = 0;
    std::vector<Ref<PlatformController>> _platforms;
    int _nextPlatformIndex = 0;
    float _platformDeactivateTime = 1;  ///< Seconds.
    std::string _levelName;
};

}  // namespace CitySmash
