/*
 * Plays one wave: the chunk keeps a clock and offers the time to its items, and each item launches
 * one stone on a path when its moment has come. A stone that cracks completes its item, and when
 * the items are all completed the chunk turns Cleared, which ChunkGenerator waits for. An item
 * goes from NotStarted to Moving to Completed, and launches only once.
 */
#include "minigames/trommel/chunks/StoneChunk.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/DependancyContainer.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/stones/StoneBase.h"

namespace TrommelGame {

// Uses the transform as it is at the time of the call, so the path must be placed and turned
// beforehand.
std::vector<Vec3> StonePath::WorldPoints() const {
    std::vector<Vec3> points;
    for (const Vec3& point : localPoints) points.push_back(Object().TransformPoint(point));
    return points;
}

void StoneChunk::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    gameManager = container.GetService<TrommelGame::GameManager>();
    generator = container.GetService<ChunkGenerator>();
    aliveItemsCount.Set(StonesTotal());
    // Bosses keep the timing they were written with, and so does a wave without a generator.
    const float scale = !isBoss && generator ? generator->ChunksTimeScale().Value() : 1;
    float longest = 0;
    for (const Ref<StoneChunkItem>& item : items) {
        if (!item) continue;
        // The scale multiplies times, so a smaller one is faster: at 0.5, a stone written for
        // second 4 launches at second 2.
        if (!isBoss) item->timingsScale = scale;
        // Measured in unscaled time: a trigger at 4 with a move of 6 gives 10, and a scale of 0.5
        // does not shorten that.
        longest = std::max(longest, item->triggerTime + item->moveTime);
    }
    // A wave that runs slower than written needs longer to launch all of its stones.
    durationTime = longest * std::max(1.f, isBoss ? 1.f : scale) + durationAdditionalTime;
    for (const Ref<StoneChunkItem>& item : items) {
        if (!item) continue;
        item->ItemState().Subscribe([this](StoneChunkItem::States value) { OnItemState(value); }).AddTo(lifetime);
        // These override the items' own settings, so each launch in a wave draws its roll and,
        // where there are several paths, its path.
        item->UseSplineRandomRotation = true;
        item->UseSplineRandomSelection = true;
    }
    if (apearParticlesTemplate) {
        SceneObject& effect = Instantiate(*apearParticlesTemplate, Vec3(0), NoRotation);
        effect.SetParent(Object(), Keep::WorldPose);
    }
}

// Mirrors the launch order: triggers at 0, 2 and 5 become 5, 3 and 0. With a chance of 0.3, a draw
// of 0.5 keeps the written order and a draw of 0.2 mirrors it.
void StoneChunk::Inverse() {
    if (inverseChance <= 0 || Random::Value() > inverseChance) return;
    float latest = 0;
    for (const Ref<StoneChunkItem>& item : items) latest = std::max(latest, item->triggerTime);
    for (const Ref<StoneChunkItem>& item : items) item->triggerTime = std::abs(latest - item->triggerTime);
}

void StoneChunk::OnFrame() {
    // A pause stops the clock itself, so the remaining launches shift together and keep their
    // spacing.
    if (!generator || generator->IsPaused()) return;
    timeElpased += Time::Delta();
    // No item launches after this time. The duration must therefore lie beyond the last trigger,
    // or the wave could never be cleared.
    if (durationTime <= timeElpased) return;
    for (const Ref<StoneChunkItem>& item : items) {
        if (item) item->TryToTrigger(timeElpased);
    }
}

void StoneChunk::OnItemState(StoneChunkItem::States itemState) {
    if (itemState != StoneChunkItem::States::Completed) return;
    const auto done = [](const Ref<StoneChunkItem>& item) {
        // An empty slot counts as done, so it cannot hold up the wave.
        return !item || item->ItemState().Value() == StoneChunkItem::States::Completed;
    };
    if (std::ranges::all_of(items, done)) state.Set(States::Cleared);
}

std::vector<Ref<StoneBase>> StoneChunk::GetAliveStones() const {
    std::vector<Ref<StoneBase>> stones;
    for (const Ref<StoneChunkItem>& item : items) {
        // An item that has not started has no stone yet, and a completed one has already destroyed
        // its own.
        if (!item || item->ItemState().Value() != StoneChunkItem::States::Moving) continue;
        const Ref<StoneBase> stone = item->GetStoneInstance();
        if (stone && stone->StoneState().Value() == StoneBase::State::Solid) stones.push_back(stone);
    }
    return stones;
}

void StoneChunkItem::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _container = dynamic_cast<DependancyContainer*>(&container);
    _soundManager = container.GetService<Audio::SoundManager>();
    _minigameManager = container.GetService<MinigameCommons::MinigameManager>();
}

void StoneChunkItem::TryToTrigger(float chunkTime) {
    if (itemState.Value() != States::NotStarted || chunkTime < triggerTime * timingsScale) return;
    // The check affects only the sound; the stone launches either way.
    if (_soundManager && _minigameManager && _minigameManager->IsMinigameStateActive())
        _soundManager->PlaySound(SoundsEnum::trommel_falling_rocks, PlayModes::OnlyOne);
    Run();
}

void StoneChunkItem::Run() {
    if (itemState.Value() != States::NotStarted) return;
    Ref<SceneObject> path = pathTemplate;
    // With an empty list, the single pathTemplate is used.
    if (UseSplineRandomSelection && !pathTemplates.empty()) path = Random::Pick(pathTemplates);
    const Quat roll =
        UseSplineRandomRotation
            ? AngleAxis(Random::Range(-randomSplineRotation.Left, randomSplineRotation.Right), Axis::Forward)
            : NoRotation;
    pathObject = _container->Instantiate(*path, Object(), Vec3(0), NoRotation);
    // Position and roll must be set before WorldPoints is read below, since the points are
    // computed once and do not follow later changes.
    pathObject->SetPosition(Object().Position());
    pathObject->SetRotation(roll);

    const std::vector<Vec3> points = pathObject->GetComponent<StonePath>()->WorldPoints();
    // The path needs at least one point, because front() on an empty list is undefined.
    stoneObject = _container->Instantiate(*modelTemplate, nullptr, points.front(), NoRotation);
    *_bezierPath = BezierPath(points);
    _scaledMoveTime = moveTime * timingsScale;
    _moveTargetPosition = points.front();
    _isMoving = true;

    if ((stoneInstance = stoneObject->GetComponent<StoneBase>())) {
        stoneInstance->TimingsScale(timingsScale);
        stoneInstance->Setup(*this, _scaledMoveTime);
        stoneInstance->StoneState()
            .Subscribe([this](StoneBase::State stone) {
                if (stone == StoneBase::State::Cracked) OnStoneCracked();
            })
            .AddTo(*_stoneDisposable);
    }
    // Set last, so that whoever reacts to Moving finds the stone and its path ready.
    itemState.Set(States::Moving);
}

void StoneChunkItem::OnFrame() {
    if (_isMoving) MoveTarget();
}

void StoneChunkItem::MoveTarget() {
    // The time is advanced after use, so the first frame gives the start of the path. With 1.5 s
    // of 3 s gone the ratio is 0.5; past the end the target rests on the last point, and a move
    // time of zero goes there directly.
    const float ratio = _scaledMoveTime > 0 ? Clamp01(_moveTimeElapsed / _scaledMoveTime) : 1;
    _moveTargetPosition = _bezierPath->PointAt(ratio);
    _moveTimeElapsed += Time::Delta();
}

void StoneChunkItem::OnStoneCracked() {
    _isMoving = false;
    // The stone was created without a parent, unlike the path, so it does not hang under the item
    // and is destroyed explicitly.
    if (stoneObject) _container->Destroy(stoneObject);
    if (pathObject) _container->Destroy(pathObject);
    // Comes last, because it may complete the wave, and ChunkGenerator then destroys the chunk
    // this item belongs to.
    itemState.Set(States::Completed);
}

void StoneChunkItem::Dispose() {
    itemState.Dispose();
    _isMoving = false;
    (*_stoneDisposable).Dispose();
}

}  // namespace TrommelGame
