/*
 * Turns the tagged elements of a pattern into placed pieces of track. Templates are sorted into
 * one pool per tag, filled once and then kept; a lookup by tag fills its pools first if `Init` has
 * not. To build a layout, each element's pool gives a copy at `z` plus the element's offset, and
 * the placed pieces are handed back together. A piece is free for reuse once its object is
 * inactive.
 */
#include "minigames/runner/ThemePooler.h"

#include "engine/core/Random.h"

namespace Zavrik {
namespace {

template <class T>
Pool<T>* FindPool(ThemePooler::PoolsByTag<T>& pools, const std::string& tag) {
    const auto found = pools.find(tag);
    return found == pools.end() ? nullptr : &found->second;
}

}  // namespace

bool ThemeObstacles::HasTag(const std::string& tag) const {
    return std::ranges::any_of(assets, [&](const Ref<ObstacleBase>& asset) { return asset && asset->Tag() == tag; });
}

template <class T>
ThemePooler::PoolsByTag<T> ThemePooler::InitPool(const std::vector<Ref<T>>& templates) {
    PoolsByTag<T> pools;
    for (const Ref<T>& original : templates) AddPool(pools, original);
    return pools;
}

template <class T>
void ThemePooler::AddPool(PoolsByTag<T>& pools, const Ref<T>& original) {
    if (!original) return;
    const std::string tag = original->Tag();
    // The first template with a tag wins. The check comes first because making a pool already adds
    // a child and its copies to the scene, even if the insert were then refused.
    if (!pools.contains(tag)) pools.emplace(tag, Pool<T>::Under(Object(), tag + " Pool", original));
}

void ThemePooler::Init() {
    InitObstaclePool();
    InitBackgroundPool();
    if (checkpointTemplate && !_checkpointPool) {
        _checkpointPool = Pool<Checkpoint>::Under(Object(), "Checkpoint Pool", checkpointTemplate);
    }
}

void ThemePooler::InitObstaclePool() {
    // An empty map still counts as filled, so a set without templates is not gone through again.
    if (!_obstacleToPool) _obstacleToPool = InitPool(obstacleTemplates.assets);
}

void ThemePooler::InitBackgroundPool() {
    if (!_backgroundToPool) _backgroundToPool = InitPool(backgroundTemplates.assets);
}

Pool<ObstacleBase>* ThemePooler::TryGetObstaclePool(const std::string& key) {
    InitObstaclePool();
    return FindPool(*_obstacleToPool, key);
}

Pool<PoolableSceneObject>* ThemePooler::TryGetBackgroundPool(const std::string& key) {
    InitBackgroundPool();
    return FindPool(*_backgroundToPool, key);
}

const std::vector<ObstaclePattern>& ThemePooler::PatternsFor(Difficulty difficulty) const {
    switch (difficulty) {
        case Difficulty::INTRO: return obstaclePatternsIntro;
        case Difficulty::EASY: return obstaclePatternsEasy;
        case Difficulty::MEDIUM: return obstaclePatternsMedium;
        case Difficulty::HARD: return obstaclePatternsHard;
        case Difficulty::INSANE: return obstaclePatternsInsane;
    }
    return obstaclePatterns;
}

ObstaclePattern ThemePooler::GetRandomObstaclePattern(Difficulty difficulty) const {
    const std::vector<ObstaclePattern>& patterns = PatternsFor(difficulty);
    return patterns.empty() ? nullptr : Random::Pick(patterns);
}

Pieces ThemePooler::CreateObstaclesObjects(const ObstaclePatternData& pattern, float z, Difficulty difficulty) {
    Pieces pieces;
    for (const auto& element : pattern.patternElements) {
        Pool<ObstacleBase>* pool = TryGetObstaclePool(element.tag);
        // An element above this difficulty is left out: a HARD one is skipped at MEDIUM, but
        // placed at HARD and INSANE.
        if (!pool || difficulty < element.difficulty) continue;
        const Ref<ObstacleBase> obstacle =
            pool->SpawnObjectAt(Vec3(0, 0, z) + element.position, Euler(element.rotation));
        // These pools may grow, so there is always a copy here. Its `OnPooled` has already run by
        // now, before the delay is set.
        obstacle->SetDelay(element.delay);
        pieces.push_back(obstacle);
    }
    return pieces;
}

Pieces ThemePooler::CreateBackgroundObjects(float z) {
    Pieces pieces;
    if (backgroundPatterns.empty()) return pieces;
    for (const auto& element : Random::Pick(backgroundPatterns).patternElements) {
        Pool<PoolableSceneObject>* pool = TryGetBackgroundPool(element.tag);
        if (!pool) continue;
        pieces.push_back(pool->SpawnObjectAt(Vec3(0, 0, z) + element.position, Euler(element.rotation)));
        // The pool sets only position and rotation, so a reused copy could otherwise keep the
        // scale of its last use.
        pieces.back()->Object().SetLocalScale(element.scale);
    }
    return pieces;
}

Ref<Checkpoint> ThemePooler::SpawnCheckpointAt(Vec3 position) {
    // Only `Init` makes this pool; no lookup fills it on demand.
    return _checkpointPool ? _checkpointPool->SpawnObjectAt(position) : nullptr;
}

}  // namespace Zavrik
