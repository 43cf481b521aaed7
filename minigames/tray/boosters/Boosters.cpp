/*
 * Boosters that hook into the state steps of their base class and add one action on the player or
 * the course. They fetch the game manager, and where needed the chunk generator, during
 * initialization, and the state steps rely on both being set.
 */
#include "minigames/tray/boosters/Boosters.h"

#include "app/audio/SoundsEnum.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/player/PlayerController.h"

namespace TrayGame {

void LongTaleBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameBoosterActor::DependencyInitialize(container, lifetime);
    _gameManager = container.GetService<GameManager>();
}

void LongTaleBoosterActor::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    // Goes through the game manager, so the new items also count as collected.
    _gameManager->AddPlayerItems(_addAmount);
    PlaySound(SoundsEnum::shared_powerup_powerupScoreIn);
}

void SuperJumpBooster::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameBoosterActor::DependencyInitialize(container, lifetime);
    gameManager = container.GetService<GameManager>();
    chunkGenerator = container.GetService<ChunkGenerator>();
}

void SuperJumpBooster::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    Jump();
}

void SuperJumpBooster::Jump() {
    const Ref<PlayerController> player = gameManager->Player();
    if (!player) return;
    Ref<Chunk> chunk = chunkGenerator->GetChunkOnPositionX(player->PositionX());
    // With the default of 64 and a chunk that ends at x 300, a player at 200 has 100 left and
    // flies to 300. At 250 only 50 are left, so the end of the next chunk is the target. If there
    // is no next chunk, no jump follows.
    if (chunk && chunk->EndWorldPosition().x - player->PositionX() < minJumpDist) chunk = chunk->NextChunk.Value();
    if (chunk) player->TryToSuperJump(chunk->EndWorldPosition(), jumpHeight);
}

void InvulnerabilityBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameInvulnerabilityBooster::DependencyInitialize(container, lifetime);
    _gameManager = container.GetService<GameManager>();
    _chunkGenerator = container.GetService<ChunkGenerator>();
}

void InvulnerabilityBoosterActor::StateActive() {
    // Keeps a repeated call from starting the state again while it runs or cools down.
    if (!IsIn(States::Active) && !IsIn(States::Cooldown)) MinigameInvulnerabilityBooster::StateActive();
}

void InvulnerabilityBoosterActor::StateCooldown() {
    // Clears the surroundings before the base class begins its cooldown step, so obstacles close
    // by are dealt with first.
    BreakNearObjects();
    MinigameInvulnerabilityBooster::StateCooldown();
}

void InvulnerabilityBoosterActor::BreakNearObjects() {
    if (!_gameManager->IsMinigameStateActive() || !_gameManager->Player()) return;
    const Vec3 player = _gameManager->PlayerPosition();
    // Reaches behind as well as ahead: at x 100 with the default 16, the range is 84 to 116.
    _chunkGenerator->BreakObstaclesBetween(player.x - _endBreakObjectDistance, player.x + _endBreakObjectDistance);
    if (!_breakParticles) return;
    _breakParticles->Object().SetPosition(player);
    _breakParticles->Play();
}

}  // namespace TrayGame
