/// The tray's boosters that act at a stroke. The power wave has a file of its own.
#pragma once

#include "minigames/framework/boosters/MinigameInvulnerabilityBooster.h"

class ParticleSystem;

namespace TrayGame {

class ChunkGenerator;
class GameManager;

/// Works through its modificators alone, which reveal score items.
class GoldenGiftBoosterActor : public MinigameBoosterActor {};

class LongTaleBoosterActor : public MinigameBoosterActor {
public:
    int _addAmount = 3;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateTriggered() override;

private:
    Ref<GameManager> _gameManager;
};

/// Flies to the end of the chunk, or of the next one if that is near.
class SuperJumpBooster : public MinigameBoosterActor {
public:
    float jumpHeight = 50;
    float minJumpDist = 64;

    void Jump();
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateTriggered() override;

private:
    Ref<GameManager> gameManager;
    Ref<ChunkGenerator> chunkGenerator;
};

/// Ends by clearing the obstacles round the player.
class InvulnerabilityBoosterActor : public MinigameInvulnerabilityBooster {
public:
    float _endBreakObjectDistance = 16;
    Ref<ParticleSystem> _breakParticles;  ///< May be empty.

    void BreakNearObjects();
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateActive() override;
    void StateCooldown() override;

private:
    Ref<GameManager> _gameManager;
    Ref<ChunkGenerator> _chunkGenerator;
};

}  // namespace TrayGame
