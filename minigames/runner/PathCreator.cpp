/*
 * Lays each pattern at _nextPatternPosition and moves that on by the pattern's length. Random
 * patterns and theme transitions both go through CreatePattern, which makes the pieces, and
 * AddPattern, which queues them and recycles the oldest entry when too many stand.
 * DestroyObstaclesInRange takes single pieces out of that queue and leaves it to FlyAway to
 * recycle them. OnCreate has to come first, since it sets up the poolers.
 */
#include "minigames/runner/PathCreator.h"

#include "engine/core/Random.h"
#include "minigames/runner/RunnerSounds.h"

namespace Zavrik {
namespace {

constexpr int kRedraws = 3;  // After these a repeat is accepted, so that a short list still gives a pattern.

constexpr float kFlySeconds = 0.4f;
constexpr float kFlyHeight = 20;
constexpr float kFlySpread = 5;

/// Kinds derived from the plain obstacle are never cleared.
bool CanBeCleared(const PoolableSceneObject& piece) {
    // typeid compares the exact class, so an Obstacle_Faller fails here although it is an
    // ObstacleBase. The cast relies on this check coming first.
    return typeid(piece) == typeid(ObstacleBase) && static_cast<const ObstacleBase&>(piece).addScore;
}

}  // namespace

void PathCreator::OnCreate() {
    if (explosionEffectTemplate) {
        _explosionPool = Pool<PoolableSceneObject>::Under(Object(), "Explosion Pool", explosionEffectTemplate);
    }
    _themesPooler = {{Theme::STUDIO, studioPooler},
                     {Theme::BACKSTAGE, backstagePooler},
                     {Theme::CITY, cityPooler},
                     {Theme::KITCHEN, kitchenPooler},
                     {Theme::SPACE, spacePooler}};
    for (const auto& [theme, pooler] : _themesPooler) {
        if (pooler) pooler->Init();
    }
    _currentPooler = studioPooler;
}

ObstaclePattern PathCreator::DrawPattern(Difficulty difficulty) const {
    ObstaclePattern pattern = _currentPooler->GetRandomObstaclePattern(difficulty);
    const auto isRecent = [&] { return pattern == _lastPatternCreated || pattern == _secondLastPatternCreated; };
    // Patterns are compared by identity, with four draws at most. A null draw ends the loop at
    // once; it would otherwise pass for a repeat while the remembered patterns are still null.
    for (int redraws = 0; redraws < kRedraws && pattern && isRecent(); ++redraws) {
        pattern = _currentPooler->GetRandomObstaclePattern(difficulty);
    }
    return pattern;
}

void PathCreator::CreateNewPattern(Difficulty difficulty) {
    const ObstaclePattern pattern = _currentPooler ? DrawPattern(difficulty) : nullptr;
    // Kept before CreatePattern moves the position on, because the props must start where the
    // obstacles do.
    const float start = _nextPatternPosition;
    const std::optional<Pieces> obstacles = CreatePattern(pattern, _currentPooler, start, difficulty, false);
    // When nothing was laid, the memory of the last two patterns stays as it was.
    if (!obstacles) return;

    AddPattern(*obstacles, _currentPooler->CreateBackgroundObjects(start));
    // After A and B, laying C leaves C as the last and B as the second last.
    _secondLastPatternCreated = std::exchange(_lastPatternCreated, pattern);
}

void PathCreator::CreateThemeTransition(Theme newTheme) {
    const auto createHalf = [this](ObstaclePattern ThemePooler::* half, bool skipCheckpoint) {
        const ObstaclePattern pattern = _currentPooler ? (*_currentPooler).*half : nullptr;
        return CreatePattern(pattern, _currentPooler, _nextPatternPosition, Difficulty::EASY, skipCheckpoint);
    };
    const std::optional<Pieces> wayOut = createHalf(&ThemePooler::transitionPreWallPattern, false);
    // createHalf reads _currentPooler, so the switch must come between the halves: the way out is
    // built from the old set, the way in from the new one.
    _currentPooler = _themesPooler[newTheme];
    const std::optional<Pieces> wayIn = createHalf(&ThemePooler::transitionPosWallPattern, true);
    // Both halves form one entry of the queue, so they count as one pattern and are recycled
    // together.
    if (wayOut || wayIn) AddPattern(wayOut.value_or(Pieces()), wayIn.value_or(Pieces()));
}

std::optional<Pieces> PathCreator::CreatePattern(const ObstaclePattern& pattern, const Ref<ThemePooler>& pooler,
                                                 float zPos, Difficulty difficulty, bool skipCheckpoint) {
    // No value means that nothing was laid and the position has not moved. An empty list of pieces
    // still counts as laid.
    if (!Object().ActiveInHierarchy() || !pattern || !pooler) return std::nullopt;
    Pieces pieces = pooler->CreateObstaclesObjects(*pattern, zPos, difficulty);
    if (!skipCheckpoint) {
        if (const Ref<Checkpoint> checkpoint = pooler->SpawnCheckpointAt({0, 0, zPos})) pieces.push_back(checkpoint);
    }
    _nextPatternPosition += pattern->pathLength;
    return pieces;
}

void PathCreator::AddPattern(Pieces newPattern, const Pieces& backgroundPattern) {
    newPattern.insert(newPattern.end(), backgroundPattern.begin(), backgroundPattern.end());
    _visiblePatternsList.push_back(std::move(newPattern));
    // At a limit of 5, adding a sixth entry recycles the first.
    if (_visiblePatternsList.size() > VISIBLE_PATTERNS) {
        RecycleObjects(_visiblePatternsList.front());
        _visiblePatternsList.pop_front();
    }
}

void PathCreator::RecycleObjects(const Pieces& pooledObjects) {
    for (const Ref<PoolableSceneObject>& piece : pooledObjects) {
        if (piece) piece->Recycle();
    }
}

void PathCreator::DestroyObstaclesInRange(float center, float radius) {
    for (Pieces& pieces : _visiblePatternsList) {
        // Loops over a copy, because the erase below would invalidate a loop over the list itself.
        for (const Ref<PoolableSceneObject>& piece : Pieces(pieces)) {
            // With a center of 100 and a radius of 5, a piece at 104 is cleared and one at 105
            // stays.
            if (!piece || !CanBeCleared(*piece) || std::abs(piece->Object().Position().z - center) >= radius) continue;
            // It may stand in a later pattern by the time this one is taken up.
            std::erase(pieces, piece);
            Clear(piece);
        }
    }
}

void PathCreator::Clear(const Ref<PoolableSceneObject>& piece) {
    if (_explosionPool) _explosionPool->SpawnObjectAt(piece->Object().Position());
    PlayRunnerSound(explosionSound);
    StartRoutine(FlyAway(piece));
}

// Takes the piece by value: the routine lives on over many frames, when a reference to the
// caller's variable would no longer hold.
Routine PathCreator::FlyAway(Ref<PoolableSceneObject> piece) {
    const Vec3 start = piece->Object().Position();
    const Vec3 target = start + Vec3{kFlySpread * Random::Value(), kFlyHeight, kFlySpread * (Random::Value() - 0.5f)};
    // The piece is checked again after each frame, since it may be gone by then. At a tenth of a
    // second per frame, progress climbs by a quarter each time.
    for (float progress = 0; piece && progress < 1;) {
        progress += Time::Delta() / kFlySeconds;
        piece->Object().SetPosition(Lerp(start, target, progress));
        co_await NextFrame();
    }
    if (piece) piece->Recycle();
}

}  // namespace Zavrik
