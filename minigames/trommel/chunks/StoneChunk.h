/// A wave of stones: each item launches its stone at its time along a path, and the wave ends when all are broken.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/tween/BezierPath.h"

class DependancyContainer;
namespace Audio {
class SoundManager;
}
namespace MinigameCommons {
class MinigameManager;
}

namespace TrommelGame {

class ChunkGenerator;
class GameManager;
class StoneBase;

/// The control points of a stone's way, from far to near: start, two handles and end for each curve.
class StonePath : public Component {
public:
    std::vector<Vec3> localPoints;

    std::vector<Vec3> WorldPoints() const;
};

struct SplineRotation {
    float Left = 0;   ///< Degrees.
    float Right = 0;  ///< Degrees.
};

class StoneChunkItem : public Component, public IDependency {
public:
    enum class States { NotStarted, Moving, Completed };

    Ref<SceneObject> pathTemplate;
    std::vector<Ref<SceneObject>> pathTemplates;
    Ref<SceneObject> modelTemplate;  ///< Carries a StoneBase.
    float triggerTime = 0;           ///< Seconds into the wave, before its scale.
    float moveTime = 3;              ///< Seconds along the path, before the scale.
    bool bonusReplacementDenided = false;
    SplineRotation randomSplineRotation;
    bool UseSplineRandomRotation = false;
    bool UseSplineRandomSelection = false;
    float timingsScale = 1;

    const Property<States>& ItemState() const { return itemState; }
    bool IsObsoletePaths() const { return static_cast<bool>(pathTemplate); }
    Vec3 MoveTargetPosition() const { return _moveTargetPosition; }
    Ref<StoneBase> GetStoneInstance() const { return stoneInstance; }
    Ref<SceneObject> PathObject() const { return pathObject; }

    /// Launches once the wave's time has reached this item's.
    void TryToTrigger(float chunkTime);
    void Run();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnFrame() override;

private:
    void OnStoneCracked();
    void MoveTarget();

    Property<States> itemState{States::NotStarted};
    Vec3 _moveTargetPosition{0};
    bool _isMoving = false;  ///< Moves the target once a frame.
    Transient<Lifetime> _stoneDisposable;
    Ref<SceneObject> pathObject, stoneObject;
    Ref<StoneBase> stoneInstance;
    Ref<DependancyContainer> _container;
    Ref<Audio::SoundManager> _soundManager;
    Ref<MinigameCommons::MinigameManager> _minigameManager;
    float _moveTimeElapsed = 0;
    float _scaledMoveTime = 0;
    Transient<BezierPath> _bezierPath;
};

class StoneChunk : public Component, public IDependency {
public:
    enum class States { Alive, Cleared };

    std::vector<Ref<StoneChunkItem>> items;
    int difficultyLevel = 0;
    float inverseChance = 0;  ///< Of reversing the order in which the items launch.
    bool isBoss = false;
    Ref<SceneObject> apearParticlesTemplate;
    float durationTime = 0;
    float durationAdditionalTime = 0.2f;
    float timeElpased = -0.2f;

    bool IsBoss() const { return isBoss; }
    int DifficultyLevel() const { return difficultyLevel; }
    float DurationTime() const { return durationTime; }
    const Property<int>& AliveItemsCount() const { return aliveItemsCount; }
    const Property<States>& State() const { return state; }
    /// How analytics name the wave.
    std::string TextForm() const { return Object().Name() + " (StoneChunk)"; }

    void Inverse();
    int StonesTotal() const { return static_cast<int>(items.size()); }
    /// Of the moving items, in item order.
    std::vector<Ref<StoneBase>> GetAliveStones() const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override;

private:
    void OnItemState(StoneChunkItem::States itemState);

    Property<int> aliveItemsCount;
    Property<States> state{States::Alive};
    Ref<TrommelGame::GameManager> gameManager;
    Ref<ChunkGenerator> generator;
};

}  // namespace TrommelGame
