/*
 * Builds a level by choosing, for each platform position, a template from the tier that the
 * current difficulty names, then adding walls and arrows as its children. The list of live
 * platforms is shared by activation, removal and the mascot calls. Clearing a level raises the
 * level number, which fixes the platform tier, and feeds a streak that moves the arrow tier.
 * ResetLevel shuffles the templates if asked and builds again.
 */
#include "minigames/city_smash/LevelManager.h"

#include <algorithm>

#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/storage/StoredSettings.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/PlatformController.h"
#include "minigames/city_smash/PlayerController.h"

namespace CitySmash {

namespace {
constexpr double PlatformAppearSoundDelay = 0.8;

Vec3 FiringAngle() {
    const Ref<PlayerController> goose = *PlayerController::Instance;
    // Without a player the platforms are built unrotated.
    return goose ? goose->PlayerPosition().Angle : Vec3(0);
}
}  // namespace

std::vector<Ref<PlatformController>>& LevelManager::PlatformsOf(DifficultyLevel tier) {
    switch (tier) {
        case DifficultyLevel::Diff_1: return _diff1Platforms;
        case DifficultyLevel::Diff_2: return _diff2Platforms;
        case DifficultyLevel::Diff_3: return _diff3Platforms;
        case DifficultyLevel::Diff_4: return _diff4Platforms;
        case DifficultyLevel::Diff_5: return _diff5Platforms;
    }
    // Reached only by a value outside the five enumerators.
    throw std::out_of_range("no platforms of that tier");
}

std::vector<Ref<SceneObject>>& LevelManager::ArrowsOf(DifficultyLevel tier) {
    switch (tier) {
        case DifficultyLevel::Diff_1: return _diff1Arrows;
        case DifficultyLevel::Diff_2: return _diff2Arrows;
        case DifficultyLevel::Diff_3: return _diff3Arrows;
        case DifficultyLevel::Diff_4: return _diff4Arrows;
        case DifficultyLevel::Diff_5: return _diff5Arrows;
    }
    throw std::out_of_range("no arrows of that tier");
}

// Adds to the platform list without emptying it. Each tier named in the tables needs a template at
// the platform's own position in its list, or at() throws.
void LevelManager::GenerateElements() {
    _nextPlatformIndex = 0;
    const Ref<GameManager> run = *GameManager::Instance;
    for (std::size_t i = 0; i < _platformSpawnPoints.size(); ++i) {
        const Vec3 position = _platformObject->Position();
        const Quat rotation = Euler(FiringAngle());
        // Two lookups: the difficulty index picks a row and i picks the tier in it. If row 1 holds
        // Diff_2 at position 0, platform 0 comes from _diff2Platforms[0], so the last shuffle
        // decides which template that is.
        const DifficultyLevel tier =
            _platformDifficultyLevels.at(_currentPlatformDifficulty).PlatformDifficulties.at(i);
        auto& platform = Instantiate(*PlatformsOf(tier).at(i), position, rotation, _platformObject);
        _platforms.emplace_back(platform);

        if (_wallsPrefab) {
            SceneObject& walls = Instantiate(*_wallsPrefab, position, rotation, platform.Object());
            platform.Walls = walls;
        }
        const DifficultyLevel arrowTier = _arrowDifficultyLevels.at(_currentArrowDifficulty).ArrowDifficultieses.at(i);
        // Arrows are chosen the same way but from their own difficulty index, so a hard platform
        // can carry easy arrows. Unlike the walls, they are given no firing angle.
        SceneObject& arrows = Instantiate(*ArrowsOf(arrowTier).at(i), position, NoRotation, platform.Object());
        platform.Arrows = arrows;

        if (_stagePlatform) _stagePlatform->SetBool(AnimationConsts::ANIMATION_Enable, true);
        if (run && run->soundManager && !run->_soundPlatAppear.IsEmpty())
            run->soundManager->PlaySoundWithDelay(run->_soundPlatAppear.GetValue(), PlatformAppearSoundDelay);
        PlatformPinataActivation();
    }
}

void LevelManager::ActivatePlatform() {
    if (_nextPlatformIndex >= static_cast<int>(_platforms.size())) return;
    const Ref<PlatformController>& platform = _platforms[_nextPlatformIndex];
    if (!platform) return;
    platform->ActivatePlatform(_nextPlatformIndex);
    // Moves on only after a platform was really activated; a null entry leaves the index where it
    // is.
    ++_nextPlatformIndex;
}

void LevelManager::DeactivatePlatform(int index) {
    // Comes before the range check, so the stage is switched off even for an index with no
    // platform.
    if (_stagePlatform) _stagePlatform->SetBool(AnimationConsts::ANIMATION_Enable, false);
    if (index < 0 || index >= static_cast<int>(_platforms.size())) return;
    StartRoutine(RemovePlatform(_platforms[index]));
}

// Takes the platform rather than its index, because another removal during the wait would shift
// the indices.
Routine LevelManager::RemovePlatform(Ref<PlatformController> platform) {
    co_await Seconds(_platformDeactivateTime);
    // Erased before the null check, so the entry leaves the list even if the platform died during
    // the wait.
    std::erase(_platforms, platform);
    if (!platform) co_return;
    platform->DeactivatePlatform();
    ::Destroy(Ref(platform->Object()));
}

void LevelManager::DeactivatePlatformArrows(int index) {
    if (index >= 0 && index < static_cast<int>(_platforms.size()) && _platforms[index])
        _platforms[index]->DeactivateArrows();
}

void LevelManager::PlayerHitPlatformTrigger() {
    for (const Ref<PlatformController>& platform : _platforms) {
        if (platform) platform->PinataHeckle();
    }
}

void LevelManager::PlatformPinataActivation() {
    for (const Ref<PlatformController>& platform : _platforms) {
        if (platform) platform->PinataActivate();
    }
}

void LevelManager::IncreaseLevelIndex() {
    ++_levelIndex;
    IncreaseNumberOfConsecutiveVictories();
    CheckPlatformDifficultyLevel();
}

// Worked out afresh from the level number. With the defaults, levels 0 and 1 give index 0, 2 to 6
// give 1, 7 to 19 give 2, 20 to 39 give 3, and 40 onwards 4. The thresholds must ascend for every
// index to be reachable.
void LevelManager::CheckPlatformDifficultyLevel() {
    if (_levelIndex < _diff2PlatformVictoryCount) {
        _currentPlatformDifficulty = 0;
    } else if (_levelIndex < _diff3PlatformVictoryCount) {
        _currentPlatformDifficulty = 1;
    } else if (_levelIndex < _diff4PlatformVictoryCount) {
        _currentPlatformDifficulty = 2;
    } else if (_levelIndex < _diff5PlatformVictoryCount) {
        _currentPlatformDifficulty = 3;
    } else {
        _currentPlatformDifficulty = 4;
    }
}

void LevelManager::IncreaseNumberOfConsecutiveVictories() {
    const int top = static_cast<int>(_arrowDifficultyLevels.size()) - 1;
    // At the top index nothing is counted or stored. An empty table gives top = -1 and also
    // returns here.
    if (_currentArrowDifficulty >= top) return;
    _numberOfConsecutiveLoses = 0;
    StoredSettings::SetInt(ConsecutiveLosesKey, 0);
    ++_numberOfConsecutiveVictories;
    // If entry 1 is 3, the third cleared level in a row at index 1 leads to index 2, and the count
    // starts again from 0.
    if (_numberOfConsecutiveVictories >= _diffIncreaseArrowVictoryCount.at(_currentArrowDifficulty)._value) {
        _currentArrowDifficulty = std::clamp(_currentArrowDifficulty + 1, 0, top);
        StoredSettings::SetInt(ArrowDifficultyKey, _currentArrowDifficulty);
        _numberOfConsecutiveVictories = 0;
    }
    StoredSettings::SetInt(ConsecutiveVictoriesKey, _numberOfConsecutiveVictories);
}

void LevelManager::IncreaseNumberOfConsecutiveLoses() {
    // Besides stopping at the lowest index, this keeps the subtraction below from going negative.
    if (_currentArrowDifficulty == 0) return;
    const int top = std::max(static_cast<int>(_arrowDifficultyLevels.size()) - 1, 0);
    _numberOfConsecutiveVictories = 0;
    StoredSettings::SetInt(ConsecutiveVictoriesKey, 0);
    ++_numberOfConsecutiveLoses;
    // Entry k belongs to the step from k + 1 down to k, hence the - 1: at index 2, entry 1 sets
    // how many losses lead back to index 1.
    if (_numberOfConsecutiveLoses >= _diffDecreaseArrowLoseCount.at(_currentArrowDifficulty - 1)._value) {
        _currentArrowDifficulty = std::clamp(_currentArrowDifficulty - 1, 0, top);
        StoredSettings::SetInt(ArrowDifficultyKey, _currentArrowDifficulty);
        _numberOfConsecutiveLoses = 0;
    }
    StoredSettings::SetInt(ConsecutiveLosesKey, _numberOfConsecutiveLoses);
}

// Keeping the platforms means keeping the template order; new ones are built either way.
void LevelManager::ResetLevel(bool isKeepCurrentPlatforms) {
    if (!isKeepCurrentPlatforms) ShuffleArrays();
    GenerateElements();
    _nextPlatformIndex = 0;
}

// Each list is shuffled on its own, so templates never change tier, and the new order lasts until
// the next shuffle.
void LevelManager::ShuffleArrays() {
    for (auto* arrows : {&_diff1Arrows, &_diff2Arrows, &_diff3Arrows, &_diff4Arrows, &_diff5Arrows})
        ShuffleArray(*arrows);
    for (auto* platforms : {&_diff1Platforms, &_diff2Platforms, &_diff3Platforms, &_diff4Platforms, &_diff5Platforms})
        ShuffleArray(*platforms);
}

}  // namespace CitySmash
