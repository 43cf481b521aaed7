/// Builds the column of balloons ahead of the climbing ball: one every few units of height, drawn by weight from the
/// rows that suit the present score, with the present difficulty written into their templates.
#pragma once

#include <limits>

#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"

class Text;

namespace RollJumpGame {

class PlatformController;
class RollJumpMinigameInstance;
class SnakeMovement;

/// One row of the balloon table.
struct PlatformInfo {
    /// The row applies while x < tally < y.
    Vec2 generationThreshold{0, std::numeric_limits<float>::max()};
    Ref<SceneObject> balloonTemplate;
    int weight = 10;
    int bounceAllowance = 5;  ///< Not read: the difficulty gives the allowance.
};

/// A time scale for a window of play seconds, x < seconds < y.
struct TimeScaleInfo {
    Vec2 generationThreshold{-1, std::numeric_limits<float>::max()};
    float timeScale = 1;
};

struct RollJumpDifficulty {
    int difficultyHeight = 0;  ///< Once the ball is this high, the next level begins.
    bool burstable = true;
    int bounceAllowance = 1;
};

struct BoundsInfo {
    int minBound = 0, maxBound = 0;

    bool IsInside(int val) const { return minBound <= val && val <= maxBound; }
};

class PlatformGenerator : public Component, public IDependency {
public:
    static constexpr float PLATFORM_START_HEIGHT = 3;
    static inline ClassWide<Ref<PlatformGenerator>> instance;

    Ref<SceneObject> platformTemplate;  ///< The start balloons.
    std::vector<PlatformInfo> platforms;
    std::vector<TimeScaleInfo> timeScales;
    Ref<SceneObject> spawnOrigin;
    int startCount = 5;
    float spawnOffset = 5;      ///< Height between two balloons.
    float spawnThreshold = 25;  ///< How far above the ball the next balloon may be placed.
    Vec2 spawnHorOffsets{-5, 5};
    float platformDistanceLimit = 1;  ///< Least sideways gap to the balloon below.
    Ref<SceneObject> cloudsVFX;       ///< A template.
    int cloudsRate = 5;
    Ref<SceneObject> bestRecordObject;
    Ref<Text> bestRecordText;
    Ref<PlatformController> basePlatform;
    std::vector<RollJumpDifficulty> difficultySettings;

    int DifficultyLevel() const { return difficultyLevel; }
    int PlatformsCount() const { return platformsCount; }
    Vec3 CurSpawnOrigin() const { return curSpawnOrigin; }
    const std::vector<Ref<SceneObject>>& Instances() const { return *_instances; }

    void StartGeneration();
    /// Places at most one balloon.
    void SpawnPlatform(bool onStart);
    void ClearInstances();
    /// The least height above `bottomLimit` of an active balloon; the largest float when there is none.
    float GetLowestBalloonHeight(float bottomLimit) const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    bool IsHalted() const;

    int difficultyLevel = 0;
    Transient<std::vector<Ref<SceneObject>>> _instances;
    float curTime = 0;
    int curPlatform = 0;
    Vec3 curSpawnOrigin{0};
    int currScore = 0;
    Ref<PlatformController> lastPlatform;
    int platformsCount = 0;
    Ref<RollJumpMinigameInstance> _game;
    Ref<SnakeMovement> _ball;
};

}  // namespace RollJumpGame
