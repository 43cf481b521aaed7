/// One pooled stretch of the course, which runs along +x.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/tray/ChunkKinds.h"
#include "minigames/tray/objects/LevelObjectTypes.h"
#include "ui/widgets/PoolableObject.h"

class BezierSpline;

namespace TrayGame {

class Environment;
class LevelObjectBase;
class SpawnPointBase;

class Chunk : public PoolableObject, public IDependency {
public:
    struct PathPoint {
        Vec3 position;
        Vec3 lookDir;
    };

    ChunkTypes chunkType = ChunkTypes::Single;
    ChunkDifficulty difficulty = ChunkDifficulty::Easy;
    Vec3 endLocalPosition{0};                    ///< Where the next chunk starts.
    float playerTriggerDistance = 64;            ///< Its objects wake when the player is this near to its start.
    std::vector<std::string> environmentsNames;  ///< The scenery pieces that may dress it.
    std::vector<Ref<BezierSpline>> _splines;     ///< One for each line, or none if they are straight.
    int _linesCount = 1;                         ///< Counts only without splines.

    Property<Ref<Chunk>> NextChunk, PrevChunk;
    Ref<Environment> environment;
    EnvironmentTypes environmentType = EnvironmentTypes::Green;

    float Size() const { return endLocalPosition.x; }
    Vec3 EndWorldPosition() const { return Object().Position() + endLocalPosition; }
    int LinesCount() const { return _splines.empty() ? _linesCount : static_cast<int>(_splines.size()); }
    int GetLineIndexOnWorldPosition(Vec3 position) const;
    /// Where a line passes a world x, which is clamped to the chunk.
    PathPoint GetSplineData(int splineIndex, float positionX) const;
    const std::vector<Ref<LevelObjectBase>>& SpawnedLevelObjects() const { return _spawnedLevelObjects; }
    /// Those of every line.
    std::vector<Ref<LevelObjectBase>> GetLevelObjectsOnLine(int /*lineIndex*/) const { return _spawnedLevelObjects; }
    std::vector<LevelObjectTypes> GetLevelObjectTypesList() const;

    void SpawnLevelObjects();
    /// Wakes the level objects, once in each use.
    void TryToTrigger(Vec3 playerPosition);
    void StopLevelObjects();

    void OnReturnToPool() override;
    void OnCreateFromPool() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    std::vector<Ref<SpawnPointBase>> _levelObjectSpawnPoints;  ///< By x.
    std::vector<Ref<LevelObjectBase>> _spawnedLevelObjects;
    bool triggeredByPlayer = false;
};

}  // namespace TrayGame
