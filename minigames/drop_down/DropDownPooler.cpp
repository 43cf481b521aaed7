/*
 * Keeps inactive copies of pillars and platforms ready and hands out one that is idle, making a
 * new one only when none is left. InitializePool has to run first, because it sizes the slots that
 * the two fill methods walk. Filling a pillar slot also makes pools for the platform types which
 * that pillar's template lists. A pool judges a copy by its active state alone, so one that was
 * fetched but never activated can be handed out again.
 */
#include "minigames/drop_down/DropDownPooler.h"

#include "minigames/drop_down/DropDownPillarConstructor.h"

namespace DropDown {

DropDownSceneObjectPool::DropDownSceneObjectPool(Ref<SceneObject> templateObject, int amount, bool grow,
                                                 Ref<SceneObject> under)
    : template_(std::move(templateObject)), pooledAmount(amount), willGrow(grow), parent(std::move(under)) {
    CreatePool();
}

SceneObject& DropDownSceneObjectPool::MakeCopy(Vec3 position, Quat rotation) {
    SceneObject& copy = ::Instantiate(*template_, position, rotation, parent);
    List.emplace_back(copy);
    OnCreated(copy);
    return copy;
}

void DropDownSceneObjectPool::CreatePool() {
    List.clear();
    if (!template_) return;
    for (int i = 0; i < pooledAmount; ++i) {
        SceneObject& copy = ::Instantiate(*template_, parent);
        copy.SetActive(false);
        List.emplace_back(copy);
        OnCreated(copy);
    }
}

Ref<SceneObject> DropDownSceneObjectPool::GetPooledObject(Vec3 position, Quat rotation) {
    for (const Ref<SceneObject>& entry : List) {
        // A copy whose own flag is on still counts as free when an object above it is inactive.
        // Empty entries are skipped but stay in the list.
        if (!entry || entry->ActiveInHierarchy()) continue;
        // The hook runs before the move here but after placement for a newly grown copy, so an
        // override cannot rely on the position.
        OnPooled(*entry);
        entry->SetPosition(position);
        entry->SetRotation(rotation);
        return entry;
    }
    if (!willGrow || !template_) return nullptr;
    SceneObject& copy = MakeCopy(position, rotation);
    OnPooled(copy);
    return copy;
}

Ref<SceneObject> DropDownSceneObjectPool::SpawnObjectAt(Vec3 position, Quat rotation) {
    const Ref<SceneObject> object = GetPooledObject(position, rotation);
    // The object is already placed, so whatever reacts to activation sees the final position.
    if (object) object->SetActive(true);
    return object;
}

void DropDownSceneObjectPool::Destroy() {
    for (auto entry = List.rbegin(); entry != List.rend(); ++entry) ::Destroy(*entry);
}

void DropDownPooler::InitializePool(SceneObject& parent, const std::vector<Ref<SceneObject>>& bonusPlatforms,
                                    const std::vector<Ref<SceneObject>>& difficultPlatforms) {
    *_platformTypes = {};
    *_bonus = PillarPools(bonusPlatforms.size());
    *_difficult = PillarPools(difficultPlatforms.size());
    parent.AddChild("Bonus Platform Parent");
    parent.AddChild("Difficult Platform Parent");
}

void DropDownPooler::InitializeBonusPools(SceneObject& parent, const std::vector<Ref<SceneObject>>& platforms) {
    // InitializePool fixed the slot count. With 3 slots and 5 templates only indices 0 to 2 are
    // filled; with fewer templates the remaining slots stay null.
    for (int i = 0; i < static_cast<int>(_bonus->size()) && i < static_cast<int>(platforms.size()); ++i)
        CreateBonusPlatformPool(i, platforms[i], parent);
}

void DropDownPooler::InitializeDifficultyPools(SceneObject& parent, const std::vector<Ref<SceneObject>>& platforms) {
    for (int i = 0; i < static_cast<int>(_difficult->size()) && i < static_cast<int>(platforms.size()); ++i)
        CreateDifficultyPlatformPool(i, platforms[i], parent);
}

void DropDownPooler::CreateBonusPlatformPool(int idx, const Ref<SceneObject>& pillarTemplate, SceneObject& parent) {
    CreatePillarPool(*_bonus, idx, pillarTemplate, parent, BONUS_PLATFORM_POOLED_AMOUNT,
                     BONUS_PLATFORM_TYPES_POOLED_AMOUNT);
}

void DropDownPooler::CreateDifficultyPlatformPool(int idx, const Ref<SceneObject>& pillarTemplate,
                                                  SceneObject& parent) {
    CreatePillarPool(*_difficult, idx, pillarTemplate, parent, DIFFICULT_PLATFORM_POOLED_AMOUNT,
                     DIFFICULT_PLATFORM_TYPES_POOLED_AMOUNT);
}

void DropDownPooler::CreatePillarPool(PillarPools& pools, int idx, const Ref<SceneObject>& pillarTemplate,
                                      SceneObject& parent, int amount, int typeAmount) {
    // A filled slot is left alone, so a repeated call neither makes a second set of copies nor
    // drops the first.
    if (idx < 0 || idx >= static_cast<int>(pools.size()) || pools[idx] || !pillarTemplate) return;
    pools[idx] = std::make_shared<DropDownSceneObjectPool>(pillarTemplate, amount, true, parent);
    if (const Ref<DropDownPillarConstructor> pillar = pillarTemplate->GetComponent<DropDownPillarConstructor>())
        CreatePlatformPools(pillar->m_platformTypes, typeAmount);
}

void DropDownPooler::CreatePlatformPools(const std::vector<Ref<SceneObject>>& platforms, int amount) {
    for (const Ref<SceneObject>& platform : platforms) {
        // The name is the key, so two templates with the same name share the first one's pool. If
        // a difficult pillar brings a type in first, its pool starts with 3 copies, and a bonus
        // pillar listing it later does not raise that to 6.
        if (!platform || _platformTypes->contains(platform->Name())) continue;
        (*_platformTypes)[platform->Name()] =
            std::make_shared<DropDownSceneObjectPool>(platform, amount, true, Object());
    }
}

void DropDownPooler::OnDestroy() {
    for (auto* pools : {&*_bonus, &*_difficult}) {
        for (auto pool = pools->rbegin(); pool != pools->rend(); ++pool) {
            // A slot is still null if its template was empty or it was never filled.
            if (*pool) (*pool)->Destroy();
        }
        pools->clear();
    }
}

}  // namespace DropDown
