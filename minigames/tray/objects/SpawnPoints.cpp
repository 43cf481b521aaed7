/*
 * Puts a pooled level object at a spawn point's place if a random draw allows it, and holds on to
 * it until it is despawned. The base class asks the ChunkGenerator for an object by the name of
 * its kind and passes on rotation, trigger delay and line; derived points extend that step with
 * settings for their kind. A failed draw leaves the held object as it was, so DeSpawnLevelObjects
 * has to run before the next draw.
 */
#include "minigames/tray/objects/SpawnPoints.h"

#include "app/util/RandomChoice.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/objects/MovingThings.h"

namespace TrayGame {

void SpawnPointBase::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _chunkGenerator = container.GetService<ChunkGenerator>();
}

Ref<LevelObjectBase> SpawnPointBase::TryToSpawnLevelObject() {
    if (Random::Value() <= spawnChance) SpawnLevelObject(LineIndex);
    return levelObject;
}

void SpawnPointBase::SpawnLevelObject(int lineIndex) {
    levelObject = _chunkGenerator->SpawnLevelObject(EnumName(LevelObjectType()), Object().Position());
    if (!levelObject) return;
    levelObject->Object().SetLocalRotation(Object().LocalRotation());
    levelObject->UpdateParams(triggerDelayTime, lineIndex);
}

void SpawnPointBase::DeSpawnLevelObjects() {
    // The field is emptied before the object goes back, so a second call finds nothing to return.
    if (const auto spawned = std::exchange(levelObject, nullptr)) spawned->ReturnToPool();
}

void UniversalSpawnPoint::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    SpawnPointBase::DependencyInitialize(container, lifetime);
    levelObjectType = spawnLevelObjectType;
}

void MovingThingSpawnPoint::SpawnLevelObject(int lineIndex) {
    SpawnPointBase::SpawnLevelObject(lineIndex);
    const Ref<MovingThing> thing = levelObject.As<MovingThing>();
    if (!thing) return;
    thing->defaultPositionIndex = startPosIndex;
    thing->SetPosition(startPosIndex);
    thing->delayTime = holdTime;
    thing->moveTime = moveTime;
    thing->moveTimeElpased = 0;
}

TripleBalk::States TripleBalkSpawnPoint::GetRandomState() const {
    std::vector<int> weights;
    // The weights keep the order of statesWeights, so the index drawn from them is also the index
    // of the state.
    for (const StatesWeight& entry : statesWeights) weights.push_back(entry.Weight);
    return statesWeights.at(RandomWeight::Randomize(weights)).State;
}

void TripleBalkSpawnPoint::SpawnLevelObject(int lineIndex) {
    SpawnPointBase::SpawnLevelObject(lineIndex);
    // Set after the spawn, so that this point's weights override the state drawn in
    // TripleBalk::OnCreateFromPool.
    if (const Ref<TripleBalk> balk = levelObject.As<TripleBalk>()) balk->SetState(GetRandomState());
}

}  // namespace TrayGame
