/// The places in a chunk that each get a level object whenever the chunk is used.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/tray/objects/TripleBalk.h"

namespace TrayGame {

class ChunkGenerator;

class SpawnPointBase : public Component, public IDependency {
public:
    float spawnChance = 1;
    float triggerDelayTime = 0;  ///< Seconds.
    LevelObjectTypes levelObjectType = LevelObjectTypes::Bonus;
    int LineIndex = 0;  ///< Its chunk sets it.

    virtual LevelObjectTypes LevelObjectType() const { return levelObjectType; }
    /// Empty when the draw fails, or its kind has no template.
    Ref<LevelObjectBase> TryToSpawnLevelObject();
    void DeSpawnLevelObjects();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    virtual void SpawnLevelObject(int lineIndex);

    Ref<LevelObjectBase> levelObject;

private:
    Ref<ChunkGenerator> _chunkGenerator;
};

class UniversalSpawnPoint : public SpawnPointBase {
public:
    LevelObjectTypes spawnLevelObjectType = LevelObjectTypes::Bonus;

    LevelObjectTypes LevelObjectType() const override { return spawnLevelObjectType; }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

/// Gives its object a fixed start and timing.
class MovingThingSpawnPoint : public SpawnPointBase {
public:
    int startPosIndex = 0;
    float moveTime = 1;  ///< Seconds.
    float holdTime = 1;

    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::MovingThing; }

protected:
    void SpawnLevelObject(int lineIndex) override;
};

class TripleMovingThingSpawnPoint : public MovingThingSpawnPoint {
public:
    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::TripleMovingThing; }
};

class TripleBalkSpawnPoint : public SpawnPointBase {
public:
    struct StatesWeight {
        TripleBalk::States State{};
        int Weight = 1;
    };

    /// At least one.
    std::vector<StatesWeight> statesWeights{{TripleBalk::States::Down},
                                            {TripleBalk::States::DownCenter},
                                            {TripleBalk::States::CenterUp},
                                            {TripleBalk::States::DownUp},
                                            {TripleBalk::States::Center}};

    LevelObjectTypes LevelObjectType() const override { return LevelObjectTypes::TripleBalk; }
    /// The first when all weights are 0.
    TripleBalk::States GetRandomState() const;

protected:
    void SpawnLevelObject(int lineIndex) override;
};

}  // namespace TrayGame
