/// Lays the endless course ahead of the player and clears it behind, harder with each milestone of play time.
#pragma once

#include <map>

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/reactive/ObservableList.h"
#include "minigames/tray/TrayGameConfig.h"

namespace TrayGame {

class Chunk;
class ChunkPool;
class EnvironmentPool;
class GameManager;
class LevelObjectBase;
class LevelObjectsPool;

class ChunkGenerator : public Component, public IDependency, public ITypeProvider {
public:
    /// An entry of the catalogue.
    struct ChunkGenData {
        Ref<SceneObject> ChunkTemplate;
        ChunkTypes ChunkType{};
        TrayGame::ChunkDifficulty ChunkDifficulty{};

        std::string ChunkName() const { return ChunkTemplate ? ChunkTemplate->Name() : ""; }
    };

    struct GenerationStats {
        std::map<ChunkDifficulty, int> Difficulties;
        std::map<std::string, int> ChunkNames;
        int Bonuses = 0;
    };

    /// At least one. The last stands in whenever none fits.
    std::vector<Ref<SceneObject>> chunkTemplates;
    Ref<ChunkPool> _chunkPool;
    Ref<EnvironmentPool> _environmentPool;
    Ref<LevelObjectsPool> _levelObjectsPool;
    float bonusSpawnPauseTime = 3;  ///< The fewest seconds of play between two bonuses.
    int environmentTypeChangePeriodSec = 10;

    // What it publishes.
    bool IsInitialized = false;
    Property<float> ScoreMultipler{1};
    Property<int> milestoneIndex;  ///< Goes on counting while the last milestone repeats.
    Property<float> currentMilestoneProgress;
    Property<EnvironmentTypes> environmentType{EnvironmentTypes::Green};

    bool AllowSpawn() const { return _allowSpawn; }
    void SetAllowSpawn(bool allow);
    /// Oldest first.
    const ObservableList<Ref<Chunk>>& SpawnedChunks() const { return spawnedChunks; }
    /// Empty before the course's start; the last chunk beyond its end.
    Ref<Chunk> GetChunkOnPositionX(float x) const;
    Ref<LevelObjectBase> SpawnLevelObject(const std::string& levelObjectName, Vec3 position);
    void StopLevelObjects();
    /// Bursts every whole obstacle from one world x to another.
    void BreakObstaclesBetween(float fromX, float toX);
    /// Whether the bonus that is being spawned may show. A yes uses up the chance.
    bool AllowBonusSpawn();
    float BonusSpawnChance() const { return bonusSpawnChance; }
    void Reset();

    /// `from` unless they are two different sceneries.
    static EnvironmentTypes TransitionEnvitomentType(EnvironmentTypes from, EnvironmentTypes to);
    /// By weight, except that the first entry has one chance more than its weight. Easy for an empty table.
    static ChunkDifficulty GetRandomDifficultyFromChunkDifficultyDatas(const std::vector<ChunkDifficultyData>& data);
    /// The types that fit onto the end of one.
    static std::vector<ChunkTypes> GetMatchChunkTypes2(ChunkTypes prev);
    static bool IsAhead(Vec3 origin, Vec3 target) { return target.x > origin.x; }

    /// Throws without a template or a milestone, or for a milestone that takes no time.
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { _spawnIterationDisposables.Dispose(); }
    void OnFrame() override;

private:
    void ApplyGameConfig(const ChunkGeneratorSettings& settings);
    void OnPlayTimeChanged(int seconds);
    void UpdateMilestone(int seconds);
    void EnterMilestone(int index, int secondsInto);
    const ChunkGeneratorMilestone& CurrentMilestone() const;
    void ChangeEnvironment();
    void CountPassedObstacles(const Chunk& chunk, float playerX);

    void SpawnIteration();
    void RuleIteration();
    void ClearIteration();
    void SpawnChunk();
    Ref<Chunk> SpawnChunk(const std::string& name);
    Ref<Chunk> SpawnLink(ChunkTypes type);
    void Dress(Chunk& chunk, EnvironmentTypes scenery);
    const ChunkGenData& GetRandomChunkName(ChunkDifficulty difficulty,
                                           const std::vector<ChunkTypes>& allowedTypes) const;
    Ref<Chunk> LastChunk() const;
    ChunkTypes LastChunkType() const;
    Vec3 CourseEnd() const;

    std::vector<ChunkGeneratorMilestone> generatorMilestones;
    std::vector<ChunkSpawnRule> spawnRules;
    std::vector<ChunkGenData> _chunkGenData;
    ObservableList<Ref<Chunk>> spawnedChunks;
    Lifetime _spawnIterationDisposables;
    Ref<GameManager> gameManager;
    bool _allowSpawn = false;
    int spawnedChunksTotalCount = 0;
    float spawnDist = 500;
    float clearDist = 90;
    float bonusSpawnChance = 0;
    float bonusSpawnChanceSpeed = 0;  ///< Per second.
    float bonusSpawnPauseTimeElpased = 0;
    std::map<int, int> bousSpawned;  ///< By milestone index.
};

}  // namespace TrayGame
