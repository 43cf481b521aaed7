/// Everything that one film set is built from: its templates, its patterns, and the pools that place them.
#pragma once

#include <optional>
#include <unordered_map>

#include "minigames/runner/Checkpoint.h"
#include "minigames/runner/ObstacleBase.h"
#include "minigames/runner/ObstaclePatternData.h"
#include "minigames/runner/PatternData.h"
#include "minigames/runner/Pool.h"

namespace Zavrik {

/// Pieces that were placed together.
using Pieces = std::vector<Ref<PoolableSceneObject>>;

struct ThemeObstacles {
    std::vector<Ref<ObstacleBase>> assets;

    bool HasTag(const std::string& tag) const;
};

struct PoolableBundle {
    std::vector<Ref<PoolableSceneObject>> assets;
};

class ThemePooler : public Component {
public:
    template <class T>
    using PoolsByTag = std::unordered_map<std::string, Pool<T>>;

    ThemeObstacles obstacleTemplates;
    Ref<Checkpoint> checkpointTemplate;

    // The way out of this set, and the way into it.
    ObstaclePattern transitionPreWallPattern;
    ObstaclePattern transitionPosWallPattern;

    std::vector<ObstaclePattern> obstaclePatterns;  // For a difficulty that is none of the five.
    std::vector<ObstaclePattern> obstaclePatternsIntro;
    std::vector<ObstaclePattern> obstaclePatternsEasy;
    std::vector<ObstaclePattern> obstaclePatternsMedium;
    std::vector<ObstaclePattern> obstaclePatternsHard;
    std::vector<ObstaclePattern> obstaclePatternsInsane;

    PoolableBundle backgroundTemplates;
    std::vector<PatternData> backgroundPatterns;

    /// Fills every pool. Those that are filled already stay as they are.
    void Init();
    void InitObstaclePool();
    void InitBackgroundPool();

    /// Null when no template has that tag.
    Pool<ObstacleBase>* TryGetObstaclePool(const std::string& key);
    Pool<PoolableSceneObject>* TryGetBackgroundPool(const std::string& key);

    const std::vector<ObstaclePattern>& PatternsFor(Difficulty difficulty) const;
    /// Null when that difficulty has none.
    ObstaclePattern GetRandomObstaclePattern(Difficulty difficulty) const;

    /// Places the pattern from `z` on, without the elements that are meant for a higher difficulty.
    Pieces CreateObstaclesObjects(const ObstaclePatternData& pattern, float z, Difficulty difficulty);
    /// Places one of the prop layouts, if there are any.
    Pieces CreateBackgroundObjects(float z);
    /// Empty without a checkpoint template.
    Ref<Checkpoint> SpawnCheckpointAt(Vec3 position);

private:
    template <class T>
    PoolsByTag<T> InitPool(const std::vector<Ref<T>>& templates);
    template <class T>
    void AddPool(PoolsByTag<T>& pools, const Ref<T>& original);

    std::optional<PoolsByTag<ObstacleBase>> _obstacleToPool;
    std::optional<PoolsByTag<PoolableSceneObject>> _backgroundToPool;
    std::optional<Pool<Checkpoint>> _checkpointPool;
};

}  // namespace Zavrik
