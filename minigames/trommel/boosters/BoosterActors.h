/// The trommel's boosters: double score, a second jet, a force wave through the drum, and slow time with hard water.
#pragma once

#include "minigames/framework/MinigameBoosterActor.h"
#include "minigames/framework/boosters/MinigameTimeSlowBooster.h"
#include "minigames/trommel/TrommelKinds.h"

class DependancyContainer;

namespace TrommelGame {

class ChunkGenerator;
class GameManager;
class StoneBase;

/// Turns the water off, shows a puff at the jets, and puts on a nozzle of the other kind.
Routine SwapNozzle(Ref<GameManager> game, Ref<SceneObject> effectTemplate, Ref<SceneObject> effectParent,
                   NozzleType type, float waterTurnOffTime, float particleSpawnOffsetTime);

class DoubleScoreBoosterActor : public MinigameBoosterActor {
public:
    int multipler = 1;
    Ref<SceneObject> _stoneCleanupParticleTemplate;

    void OnStoneCleanup(Vec3 position);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    void StateTriggered() override;
    void StateCooldown() override;

private:
    Ref<DependancyContainer> _container;
    Transient<Lifetime> _delayedDestroyTimerDisposable;
    Transient<Lifetime> _activeStateDisposable;
    Ref<TrommelGame::GameManager> _gameManager;
};

class DoubleSteramBoosterActor : public MinigameBoosterActor {
public:
    float particleSpawnOffsetTime = 0.12f;
    float waterTurnOffTime = 0.7f;
    Ref<SceneObject> nozzleChngingParticleTemplate;

    void EnableDoubleStream();
    void EnableDefaultStream();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateTriggered() override;
    void StateCooldown() override;

private:
    Ref<TrommelGame::GameManager> gameManager;
};

/// One blow at the moment of triggering, to the near stones of the present wave; the waves hold for a moment.
class ForceWaveBoosterActor : public MinigameBoosterActor {
public:
    float damage = 500;
    Ref<SceneObject> crackVFX;
    Ref<SceneObject> waveParticles;
    float _distance = 35;  ///< The deepest stone that the blow reaches.

    void Check();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateTriggered() override;

private:
    Ref<ChunkGenerator> _generator;
    std::vector<Ref<StoneBase>> _stoneBases;
};

class TimeSlowBoosterActor : public MinigameTimeSlowBooster {
public:
    float damageMultipler = 5;

    /// A forced end is ignored: the slow runs its course.
    void ForceChangeActiveStateToCooldown() override {}
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateTriggered() override;
    void StateCooldown() override;

private:
    /// Only what a trigger found on a nozzle is given back.
    std::optional<float> savedDamage;
    Ref<TrommelGame::GameManager> gameManager;
};

/// Destroys `object` through the container after that much game time.
Routine DestroyLater(Ref<DependancyContainer> container, Ref<SceneObject> object, float seconds);

}  // namespace TrommelGame
