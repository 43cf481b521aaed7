/*
 * Keeps a spawn point that climbs by `spawnOffset` with each placement. StartGeneration sets it to
 * the origin and places the first batch; after that OnFrame adds at most one booster a frame as
 * the ball comes near.
 */
#include "minigames/roll_jump/BoostGenerator.h"

#include "engine/core/Random.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {

void BoostGenerator::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
    _ball = container.GetService<SnakeMovement>();
}

void BoostGenerator::OnStart() {
    instance = this;
    curSpawnOrigin = spawnOrigin ? spawnOrigin->Position() : Object().Position();
}

void BoostGenerator::OnFrame() {
    // A game without a visible HUD holds the spawning back; with no game at all there is no such
    // wait.
    if (_game && !(_game->gameHUD && _game->gameHUD->ActiveSelf())) return;
    // With the default values and an origin at height 0, the first batch leaves the point at 25.
    // The next booster is placed there once the ball is above 5, and the point moves on to 30.
    if (_ball && std::abs(_ball->Object().Position().y - curSpawnOrigin.y) < spawnThreshold) SpawnBoost(false);
}

void BoostGenerator::StartGeneration() {
    curSpawnOrigin = spawnOrigin ? spawnOrigin->Position() : Object().Position();
    for (int i = 0; i < startCount; ++i) SpawnBoost(true);
}

void BoostGenerator::SpawnBoost(bool /*onStart*/) {
    if (boostTemplate) {
        const float x = curSpawnOrigin.x + Random::Range(spawnHorOffsets.x, spawnHorOffsets.y);
        Instantiate(*boostTemplate, {x, curSpawnOrigin.y, curSpawnOrigin.z}, NoRotation);
    }
    curSpawnOrigin += Axis::Up * spawnOffset;
}

}  // namespace RollJumpGame
