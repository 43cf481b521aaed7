/*
 * Builds a pillar afresh each time it is handed out and later frees the one above it. Create
 * resets the counters and works out the half height before anything else, because the shaft, the
 * load trigger and the next pillar's marker are all placed by it. From then on OnFrame waits for
 * the ball to get far enough below the top, and then switches off the pillar set as the previous
 * one, once per enabling.
 */
#include "minigames/drop_down/DropDownPillarConstructor.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"

namespace DropDown {

void DropDownPillarConstructor::Create(PlatformPools* platformTypesDictionary) {
    if (!platformTypesDictionary) return;
    m_currentPlatPos = Object().Position();
    m_createdNextPillar = false;
    m_currentPlatform = 0;
    // With 8 platforms 2 apart this gives 8: the shaft is scaled by 8, the load trigger lands 12
    // below the top and the next pillar's marker 16 below.
    m_pillarLength = m_platformOffset.y * static_cast<float>(m_platformCount) * 0.5f;
    PillarLengthConstructor();
    PlatformConstructor(platformTypesDictionary);
    LoadTriggerAdjust();

    if (!m_spawnPos) {
        Log::Debug("No spawnPos set!");
        return;
    }
    const Vec3 shaft = m_pillarObject ? m_pillarObject->Position() : Object().Position();
    m_spawnPos->SetPosition({shaft.x, Object().Position().y - 2 * m_pillarLength, shaft.z});
}

void DropDownPillarConstructor::PillarLengthConstructor() {
    if (!m_pillarObject) return;
    const Vec3 scale = m_pillarObject->LocalScale();
    m_pillarObject->SetLocalScale({scale.x, m_pillarLength, scale.z});
}

void DropDownPillarConstructor::PlatformConstructor(PlatformPools* platformTypesDictionary) {
    if (!platformTypesDictionary || m_currentPlatform >= m_platformCount) return;
    const int typeCount = static_cast<int>(m_platformTypes.size());
    while (m_currentPlatform < m_platformCount) {
        // Stepped before the spawn, so with an offset of 2 the platforms stand 2, 4, 6 and so on
        // below the top.
        m_currentPlatPos -= m_platformOffset;
        m_platNum = m_platRandom ? Random::Range(0, typeCount) : m_platCurrentCount;
        m_rotation = m_rotRandom && !m_rotAngles.empty() ? AngleAxis(Random::Pick(m_rotAngles), Axis::Up) : NoRotation;

        // Also catches an empty type list. A return here or just below leaves the pillar with the
        // platforms laid so far.
        if (m_platNum < 0 || m_platNum >= typeCount || !m_platformTypes[m_platNum]) return;
        const auto pool = platformTypesDictionary->find(m_platformTypes[m_platNum]->Name());
        if (pool == platformTypesDictionary->end() || !pool->second) return;
        const Ref<SceneObject> platform = pool->second->SpawnObjectAt(m_currentPlatPos, m_rotation);
        // As children, the platforms go out of play together with the pillar when it is switched
        // off.
        if (platform) platform->SetParent(Object(), Keep::WorldPose);

        ++m_currentPlatform;
        // Wraps to the first type, so three types come as 0, 1, 2, 0.
        if (++m_platCurrentCount > typeCount - 1) m_platCurrentCount = 0;
    }
}

void DropDownPillarConstructor::LoadTriggerAdjust() {
    if (!m_loadTrigger || !m_loadTrigger->GetComponent<Collider>()) return;
    const Vec3 at = m_loadTrigger->Position();
    m_loadTrigger->SetPosition({at.x, Object().Position().y - 1.5f * m_pillarLength, at.z});
}

void DropDownPillarConstructor::PillarCleared() {
    if (_previousConstructor) _previousConstructor->SetActive(false);
}

void DropDownPillarConstructor::OnFrame() {
    if (!_watching) return;
    const Ref<DropDownMinigameInstance> game = *DropDownMinigameInstance::instance;
    if (!game || !game->m_ballObject) return;
    // With the top at -16 and an offset of 25, the pillar above goes once the ball is below -41.
    if (game->m_ballObject->Object().Position().y + _yOffsetFromPlayerToPool >= Object().Position().y) return;
    _watching = false;
    PillarCleared();
}

}  // namespace DropDown
