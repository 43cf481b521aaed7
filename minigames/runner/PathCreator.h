/// Lays the track ahead of the goose, pattern after pattern along z, and takes it up again behind.
#pragma once

#include <deque>
#include <map>

#include "app/audio/SoundRegistryBind.h"
#include "minigames/runner/ThemePooler.h"

namespace Zavrik {

class PathCreator : public Component {
public:
    static constexpr std::size_t VISIBLE_PATTERNS = 5;

    Ref<ThemePooler> studioPooler;
    Ref<ThemePooler> backstagePooler;
    Ref<ThemePooler> cityPooler;
    Ref<ThemePooler> kitchenPooler;
    Ref<ThemePooler> spacePooler;

    /// Shown where star power clears an obstacle. It must recycle itself.
    Ref<PoolableSceneObject> explosionEffectTemplate;
    SoundRegistryBind explosionSound;

    /// Adds a random pattern of the present set, with its props and a checkpoint at its start.
    void CreateNewPattern(Difficulty difficulty);
    /// Adds the way out of the present set and into `newTheme`, with one checkpoint and no props.
    void CreateThemeTransition(Theme newTheme);
    /// Throws the plain scoring obstacles that stand less than `radius` from `center` along the track into the air.
    void DestroyObstaclesInRange(float center, float radius);

    const std::map<Theme, Ref<ThemePooler>>& ThemePoolers() const { return _themesPooler; }
    /// The pieces of each pattern that stands, oldest first.
    const std::deque<Pieces>& VisiblePatterns() const { return _visiblePatternsList; }
    float NextPatternPosition() const { return _nextPatternPosition; }

    void OnCreate() override;

private:
    ObstaclePattern DrawPattern(Difficulty difficulty) const;
    std::optional<Pieces> CreatePattern(const ObstaclePattern& pattern, const Ref<ThemePooler>& pooler, float zPos,
                                        Difficulty difficulty, bool skipCheckpoint);
    void AddPattern(Pieces newPattern, const Pieces& backgroundPattern);
    static void RecycleObjects(const Pieces& pooledObjects);
    void Clear(const Ref<PoolableSceneObject>& piece);
    Routine FlyAway(Ref<PoolableSceneObject> piece);

    std::map<Theme, Ref<ThemePooler>> _themesPooler;
    Ref<ThemePooler> _currentPooler;
    std::optional<Pool<PoolableSceneObject>> _explosionPool;
    std::deque<Pieces> _visiblePatternsList;
    float _nextPatternPosition = 0;
    ObstaclePattern _lastPatternCreated;
    ObstaclePattern _secondLastPatternCreated;
};

}  // namespace Zavrik
