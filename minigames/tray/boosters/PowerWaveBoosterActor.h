/// A wave on each line runs ahead of the player and breaks what it meets. At the end they run on and away.
#pragma once

#include "minigames/framework/MinigameBoosterActor.h"

namespace TrayGame {

class ChunkGenerator;
class GameManager;

class PowerWaveBoosterActor : public MinigameBoosterActor {
public:
    float _levelObjectsBreakDistance = 64;
    Ref<SceneObject> _waveParticlesPrototype;
    float _finalRunTime = 1.5f;    ///< Seconds.
    float _finalRunVelocity = 30;  ///< Units a second, on top of the player's.
    float _smoothTime = 0.06f;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void StateTriggered() override;
    void ActiveStateUpdate() override;
    void StateCooldown() override;

private:
    void CreateWaves();
    void PlayWaves();
    void Sweep(float distance);
    void UpdateWavePos(float offset, bool instant);
    void MoveWavesVisual();
    void MoveWaveVisual(int waveIndex, Vec3 worldPos, Vec3 lookDir);
    void BreakObstaclesAheadOnDist(Vec3 origin, float distance);
    Routine FinalRunCorr();

    std::array<Ref<SceneObject>, 2> _particleInstances;
    Vec3 _playerWorldPos{0};
    float _wavePosX = 0;
    float _smoothVelocity = 0;
    Ref<GameManager> _gameManager;
    Ref<ChunkGenerator> _chunkGenerator;
    RoutineHandle _finalRunRoutine;
};

}  // namespace TrayGame
