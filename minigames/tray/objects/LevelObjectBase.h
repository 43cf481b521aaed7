/// Anything that a spawn point puts on the course, for one use of its chunk.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "minigames/tray/objects/LevelObjectTypes.h"
#include "ui/widgets/PoolableObject.h"

class AudioSource;
namespace Audio {
class SoundManager;
}

namespace TrayGame {

class Chunk;
class LevelObjectVisualSwitcher;
class Obstacle;

class LevelObjectBase : public PoolableObject, public IDependency {
public:
    std::vector<Ref<Obstacle>> _obstacles;
    Ref<AudioSource> soundAudioSource;  ///< May be empty.

    float triggerDelayTime = 0;  ///< Seconds from its chunk's trigger to its activity.
    bool IsPassedByPlayer = false;
    int LocalPositionX = 0;  ///< In its chunk.

    virtual LevelObjectTypes LevelObjectType() const { return LevelObjectTypes::Bonus; }
    Ref<Chunk> ChunkOwner() const { return chunkOwner; }
    void SetChunkOwner(Ref<Chunk> chunk) { chunkOwner = std::move(chunk); }
    int LineIndex() const { return _lineIndex; }
    void UpdateParams(float triggerTime, int lineIndex);

    bool HasObstacles() const { return !_obstacles.empty(); }
    /// Once any of its obstacles has been hit or broken, the others are harmless.
    bool IsBrokenByPlayer() const;
    void BreakObstacles();
    void SwitchVisual();
    void TriggerActivity();
    virtual void StartActivity() {}
    /// At the end of the run.
    virtual void Stop();

    void OnCreateFromPool() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { triggerCorr.Stop(); }

protected:
    void PlaySound(const std::string& key) const;

    Ref<LevelObjectVisualSwitcher> VisualSwitcher;

private:
    Routine StartAfterDelay();

    Ref<Audio::SoundManager> _soundManager;
    RoutineHandle triggerCorr;
    Ref<Chunk> chunkOwner;
    int _lineIndex = 0;
};

template <LevelObjectTypes Type>
class LevelObjectOfType : public LevelObjectBase {
public:
    LevelObjectTypes LevelObjectType() const override { return Type; }
};

// These act through their obstacles alone.
using BottomBalk = LevelObjectOfType<LevelObjectTypes::BottomBalk>;
using DrillHill = LevelObjectOfType<LevelObjectTypes::DrillHill>;
using DoubleBottomDrill = LevelObjectOfType<LevelObjectTypes::DoubleBottomDrill>;
using Pit = LevelObjectOfType<LevelObjectTypes::Pit>;
using Hole = LevelObjectOfType<LevelObjectTypes::Hole>;
using TopFan = LevelObjectOfType<LevelObjectTypes::TopFan>;
using MiddleFan = LevelObjectOfType<LevelObjectTypes::MiddleFan>;
using Net = LevelObjectOfType<LevelObjectTypes::Net>;

}  // namespace TrayGame
