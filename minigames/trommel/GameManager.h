/// The trommel's run controller: it gives the player a water nozzle, and raises the level with each boss wave beaten.
#pragma once

#include "minigames/framework/ChunkGameManager.h"
#include "minigames/trommel/TrommelKinds.h"

namespace TrommelGame {

class ChunkGenerator;
class NozzleBase;

/// Its object carries the trigger that sweeps stray ordinary stones away.
class GameManager : public ChunkGameManager {
public:
    Ref<SceneObject> nozzleSpawnPoint;
    std::vector<Ref<SceneObject>> nozzleTemplates;  ///< One for each NozzleType, in its order.
    int pointsPerProgressLevel = 50;

    Property<int> ProgressLevel;
    /// Full at `pointsPerProgressLevel`, where it waits for the boss wave to be beaten.
    Property<int> ProgressLevelTokens;
    Property<int> ProgressLevelTokensMax;
    Property<float> ProgressLevelPercent;

    std::string MinigameKey() const override { return MinigameName_TrommelGame_Key; }
    const Property<Ref<NozzleBase>>& Nozzle() const { return _nozzle; }
    /// False without a nozzle.
    bool WaterSteramEnabled() const;
    /// Nothing without a nozzle.
    void SetWaterSteramEnabled(bool enabled);
    /// The new nozzle aims where the old one did.
    void CreateNozzle(NozzleType nozzleType);
    void ProgressLevelUp();
    Ref<TrommelGame::ChunkGenerator> Generator() const { return _chunkGenerator; }

    void StartGame() override;
    void FinishGame() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void StateChanged(MinigameStates state);
    void UpdateSoundState(MinigameStates state);
    void OnAttemptsLeftChanged(float attemptsLeftCurrent, float attemptsLeftPrev);
    void OnScoreChanges(int scoreDelta);
    void OnProgressLevelTokensChanged(int val);
    void PlayEffect(const std::string& key, bool looped = false) const;

    Property<Ref<NozzleBase>> _nozzle;
    Ref<TrommelGame::ChunkGenerator> _chunkGenerator;
    float _prevNozzlePos = 0.5f;
};

}  // namespace TrommelGame
