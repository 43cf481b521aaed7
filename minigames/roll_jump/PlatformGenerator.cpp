/*
 * Grows the column by trying to place a balloon on each frame of play, while contacts on balloons
 * ask for more through the same SpawnPlatform. That method returns early until the next slot is
 * near enough to the ball, so calling it often is harmless. curSpawnOrigin marks the next slot and
 * moves up when a balloon has been made. StartGeneration puts the slot back to the bottom and lays
 * the first balloons, and _instances remembers what ClearInstances must destroy.
 */
#include "minigames/roll_jump/PlatformGenerator.h"

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {

void PlatformGenerator::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
    _ball = container.GetService<SnakeMovement>();
    // The base platform is not spawned, so it gets its ball here.
    if (basePlatform) basePlatform->SetBallReference(_ball);
}

void PlatformGenerator::OnStart() {
    instance = this;
    curTime = 0;
    platformsCount = 0;
    currScore = _game ? _game->curScore : 0;
}

// A missing or hidden game HUD halts the generator, but without a game object it keeps running.
bool PlatformGenerator::IsHalted() const { return _game && !(_game->gameHUD && _game->gameHUD->ActiveSelf()); }

void PlatformGenerator::OnFrame() {
    if (IsHalted()) return;
    SpawnPlatform(false);
    curTime += Time::Delta();
}

void PlatformGenerator::StartGeneration() {
    // Forgetting the last balloon frees the first new one from the sideways gap rule.
    lastPlatform = {};
    curPlatform = cloudsRate;
    curSpawnOrigin = (spawnOrigin ? spawnOrigin->Position() : Vec3(0)) + Axis::Up * PLATFORM_START_HEIGHT;
    for (int i = 0; i < startCount; ++i) SpawnPlatform(true);
}

void PlatformGenerator::SpawnPlatform(bool onStart) {
    if (!_ball) return;
    const float ballHeight = _ball->Object().Position().y;
    // With the default values and the ball at 0, slots 3, 8, 13, 18 and 23 are filled at once;
    // slot 28 is more than 25 away and waits until the ball reaches 3.
    if (curSpawnOrigin.y - ballHeight > spawnThreshold) return;

    // One call moves up one level at most, and the last row stays in force however high the ball
    // climbs.
    if (!difficultySettings.empty() && difficultyLevel + 1 < static_cast<int>(difficultySettings.size()) &&
        ballHeight >= static_cast<float>(difficultySettings[difficultyLevel].difficultyHeight)) {
        ++difficultyLevel;
    }

    float x = curSpawnOrigin.x + Random::Range(spawnHorOffsets.x, spawnHorOffsets.y);
    if (lastPlatform) {
        const float lastX = lastPlatform->Object().Position().x;
        // Too close to the balloon below, the new one moves to its right, or to its left if that
        // leaves the range. With the defaults, a last x of 4.6 and a draw of 4.2 give 5.6, which
        // is past 5, so x becomes 3.6.
        if (std::abs(lastX - x) < platformDistanceLimit) {
            x = lastX + platformDistanceLimit;
            if (x > curSpawnOrigin.x + spawnHorOffsets.y) x = lastX - platformDistanceLimit;
        }
        lastPlatform->SetMinigameInstanceReference(_game);
        lastPlatform->SetBallReference(_ball);
    }

    struct Candidate {
        int from, to;
        Ref<SceneObject> balloon;
    };
    std::vector<Candidate> candidates;
    int sum = 0;
    for (const PlatformInfo& row : platforms) {
        currScore = _game ? _game->curScore : 0;
        const auto tally = static_cast<float>(currScore);
        if (!(row.generationThreshold.x < tally && tally < row.generationThreshold.y) || !row.balloonTemplate) continue;
        candidates.push_back({sum, sum + row.weight, row.balloonTemplate});
        if (const auto balloon = row.balloonTemplate->GetComponentInChildren<PlatformController>(Include::Inactive);
            balloon && !difficultySettings.empty()) {
            // Written into the template before the copy is made, because the copy works out its
            // remaining bounces from these values when it starts.
            balloon->bounceAllowance = difficultySettings[difficultyLevel].bounceAllowance;
            balloon->burstable = difficultySettings[difficultyLevel].burstable;
        }
        sum += row.weight;
    }

    // Where windows overlap, the last matching row wins; where none matches, the time scale is
    // left as it was.
    for (const TimeScaleInfo& row : timeScales) {
        if (row.generationThreshold.x < curTime && curTime < row.generationThreshold.y) Time::SetScale(row.timeScale);
    }

    Ref<SceneObject> chosen;
    if (sum > 0) {
        const int draw = Random::Range(0, sum);
        for (const Candidate& candidate : candidates) {
            if (candidate.from <= draw && draw <= candidate.to) {
                chosen = candidate.balloon;
                break;
            }
        }
    }
    const Ref<SceneObject> source = onStart ? platformTemplate : chosen;
    // If no row suits the score, nothing is made and the slot does not move, so a later call tries
    // the same height again.
    if (!source) return;
    SceneObject& balloon = Instantiate(*source, {x, curSpawnOrigin.y, curSpawnOrigin.z}, NoRotation);

    ++platformsCount;
    if (_game && platformsCount == _game->bestScore) {
        if (bestRecordObject) bestRecordObject->SetPosition({0, balloon.Position().y, balloon.Position().z});
        if (bestRecordText) bestRecordText->SetText(std::to_string(platformsCount));
    }
    curSpawnOrigin += Axis::Up * spawnOffset;

    const Ref<PlatformController> platform = balloon.GetComponentInChildren<PlatformController>();
    // A balloon made during a rocket flight must show the boost background from the start.
    if (platform && _ball->IsInLongJump()) platform->ApplyFade(true);
    lastPlatform = platform;

    // With a rate of 5 the counter reaches 0 on the fifth balloon, and clouds appear there,
    // centred at x = 0 whatever the balloon's own x.
    if (--curPlatform <= 0 && cloudsVFX) {
        Vec3 at = balloon.Position() + cloudsVFX->LocalPosition();
        at.x = 0;
        _instances->push_back(Instantiate(*cloudsVFX, at, cloudsVFX->LocalRotation()));
        curPlatform = cloudsRate;
    }
    if (platform) _instances->push_back(platform->Object());
}

void PlatformGenerator::ClearInstances() {
    for (const Ref<SceneObject>& made : *_instances) Destroy(made);
    _instances->clear();
}

float PlatformGenerator::GetLowestBalloonHeight(float bottomLimit) const {
    float lowest = std::numeric_limits<float>::max();
    // Searches the scene's balloons, not _instances. With heights 48, 53 and 58 and a limit of 50
    // the result is 53.
    for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
        const float height = balloon->Object().Position().y;
        if (height > bottomLimit) lowest = std::min(lowest, height);
    }
    return lowest;
}

}  // namespace RollJumpGame
