/// Feeds the drum one wave of stones at a time: a rolled one, or a boss wave when a level is full.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "engine/reactive/ObservableList.h"
#include "minigames/framework/MinigameDifficultyMilestones.h"

class DependancyContainer;
namespace Analytics {
class AnalyticsAggregator;
}
namespace Lobby::Model::Generated {
struct Configuration;
}
class IWalletOwner;

namespace TrommelGame {

class GameManager;
class StoneChunk;

/// The generator's tuning, as a designer writes it.
struct ChunkGenaratorSettings {
    MinigameDifficultyMilestones GeneratorMilestones;
    /// The pace of the next ordinary wave over the share of the milestones played. Keep it in (0, 1].
    Curve endlessmovingTimeScaleCurve = Curve::Constant(1);
    std::vector<Ref<SceneObject>> chunkPool;  ///< Carry a StoneChunk; every rolled level needs one at or below it.
    std::vector<Ref<SceneObject>> bossesChunkPool;  ///< Carry a StoneChunk with isBoss.
    std::vector<Ref<SceneObject>> relaxChunksPool;
    std::vector<Ref<SceneObject>> Splines;
    std::vector<Ref<SceneObject>> Stones;
};

class ChunkGenerator : public Component, public IDependency, public ITypeProvider {
public:
    enum class States { None, Init, Spawn, Game, Despawn, Rest };

    std::shared_ptr<ChunkGenaratorSettings> _genSettings;
    float _pauseTime = 2;
    std::vector<Ref<SceneObject>> _testChunks;
    float _restTime = 1;  ///< Seconds between two waves.

    const Property<Ref<StoneChunk>>& CurrentChunk() const { return _currentChunk; }
    const Property<float>& ChunksTimeScale() const { return _chunksTimeScale; }
    int CurrentMilestoneIndex() const { return _currentMilestoneIndex; }
    const Property<States>& State() const { return _state; }
    bool IsPaused() const { return _curPauseTime > 0; }
    /// Waves waiting to come before any rolled one.
    const ObservableList<Ref<SceneObject>>& PredefinedSequence() const { return _predefinedSequence; }

    /// Only the first call starts the waves.
    void BeginSpawn();
    /// The next wave after this one will be a boss.
    void AddBossChunk();
    /// Holds the waves' launches for `_pauseTime`.
    void PauseGeneration() { _curPauseTime = _pauseTime; }
    void Rest();

    /// The highest level at or below `difficulty` that has waves, picked among them.
    Ref<SceneObject> GetChunkFromPool(int difficulty) const;
    Ref<SceneObject> GetBossChunk();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnFrame() override { _curPauseTime -= Time::Delta(); }

private:
    void OnState(States state);
    void SpawnNextChunk();
    void SpawnChunk(const SceneObject& chunkTemplate);
    void OnChunkState(int chunkState);
    void ReportBossDefeat(const StoneChunk& chunk) const;
    int BonusCount() const;
    void ClearChunk();
    Routine RestCorr();

    Property<Ref<StoneChunk>> _currentChunk;
    ObservableList<Ref<SceneObject>> _predefinedSequence;
    Property<float> _chunksTimeScale{0};
    Lifetime _currentChunkDisposable;
    int _currentMilestoneIndex = 0;
    Property<States> _state{States::None};
    Ref<DependancyContainer> _container;
    Ref<TrommelGame::GameManager> _gameManager;
    Ref<Lobby::Model::Generated::Configuration> _configuration;
    Ref<IWalletOwner> _userController;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    int _nextBossDifficulty = 0;
    int _generationTimeTotal = 0;
    float _curPauseTime = -1;
};

}  // namespace TrommelGame
