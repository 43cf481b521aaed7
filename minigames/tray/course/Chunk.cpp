/*
 * Runs one stretch of the course from leaving its pool until going back. The spawn points are
 * gathered and sorted once, at wiring; each use then spawns their objects, wakes them when the
 * player comes near and gives them up on return. Line positions come from splines where there are
 * some, and otherwise from the straight run between start and end.
 */
#include "minigames/tray/course/Chunk.h"

#include "minigames/tray/course/CoursePools.h"
#include "minigames/tray/objects/LevelObjectBase.h"
#include "minigames/tray/objects/SpawnPoints.h"
#include "ui/tweens/BezierSpline.h"

namespace TrayGame {

namespace {
/// Beyond this z lies the second line.
constexpr float SecondLineZ = 15;
/// How far from the middle two lines without splines are taken to run.
constexpr float StraightLineZ = 20;
}  // namespace

void Chunk::DependencyInitialize(IDependencyContainer&, const Lifetime&) {
    std::multimap<float, Ref<SpawnPointBase>> byX;
    for (const auto& point : Object().GetComponentsInChildren<SpawnPointBase>()) {
        point->LineIndex = GetLineIndexOnWorldPosition(point->Object().Position());
        byX.emplace(point->Object().Position().x, point);
    }
    // The multimap yields the points in order of x and keeps those that share the same x.
    for (const auto& [x, point] : byX) _levelObjectSpawnPoints.push_back(point);
}

int Chunk::GetLineIndexOnWorldPosition(Vec3 position) const {
    return LinesCount() > 1 && position.z > SecondLineZ ? 1 : 0;
}

Chunk::PathPoint Chunk::GetSplineData(int splineIndex, float positionX) const {
    const Vec3 start = Object().Position();
    // A chunk that starts at x 100 with a size of 50 gives t = 0.5 at x 125.
    const float t = Clamp01((positionX - start.x) / Size());
    if (splineIndex >= 0 && splineIndex < std::ssize(_splines)) {
        return {_splines[splineIndex]->GetPoint(t), _splines[splineIndex]->GetDirection(t)};
    }
    Vec3 position = Lerp(start, EndWorldPosition(), t);
    if (LinesCount() > 1) position.z += splineIndex > 0 ? StraightLineZ : -StraightLineZ;
    return {position, Normalized(endLocalPosition)};
}

std::vector<LevelObjectTypes> Chunk::GetLevelObjectTypesList() const {
    std::vector<LevelObjectTypes> types;
    for (const auto& point : Object().GetComponentsInChildren<SpawnPointBase>())
        types.push_back(point->LevelObjectType());
    return types;
}

void Chunk::SpawnLevelObjects() {
    for (const auto& point : _levelObjectSpawnPoints) {
        const Ref<LevelObjectBase> spawned = point->TryToSpawnLevelObject();
        if (!spawned) continue;
        spawned->SetChunkOwner(this);
        spawned->LocalPositionX = FloorToInt(point->Object().LocalPosition().x);
        spawned->SwitchVisual();
        _spawnedLevelObjects.push_back(spawned);
    }
}

void Chunk::TryToTrigger(Vec3 playerPosition) {
    // With a start at x 200 and a distance of 64, the objects wake once the player reaches x 136.
    if (triggeredByPlayer || playerPosition.x - Object().Position().x < -playerTriggerDistance) return;
    triggeredByPlayer = true;
    for (const auto& levelObject : _spawnedLevelObjects) levelObject->TriggerActivity();
}

void Chunk::StopLevelObjects() {
    for (const auto& levelObject : _spawnedLevelObjects) levelObject->Stop();
}

void Chunk::OnCreateFromPool() {
    PoolableObject::OnCreateFromPool();
    triggeredByPlayer = false;
}

void Chunk::OnReturnToPool() {
    _spawnedLevelObjects.clear();
    for (const auto& point : _levelObjectSpawnPoints) point->DeSpawnLevelObjects();
    // The member is emptied before the piece goes back, so this chunk keeps no hold on scenery
    // that may next dress another.
    if (const auto scenery = std::exchange(environment, nullptr)) scenery->ReturnToPool();
    // The follower can still be on the course, so it must forget a chunk that may be reused
    // elsewhere.
    if (const auto next = NextChunk.Value()) next->PrevChunk.Set(nullptr);
    NextChunk.Set(nullptr);
    PrevChunk.Set(nullptr);
    triggeredByPlayer = false;
    PoolableObject::OnReturnToPool();
}

}  // namespace TrayGame
