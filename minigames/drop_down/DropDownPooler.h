/// The pools of the drop-down column: one for each pillar template and one for each platform type.
///
/// Nothing is handed back to them: a copy is free again once it, or an object above it, is inactive.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace DropDown {

class DropDownSceneObjectPool {
public:
    Ref<SceneObject> template_;
    int pooledAmount = 0;  ///< Copies made up front.
    bool willGrow = true;
    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> List;  ///< Every copy, in the order made.

    DropDownSceneObjectPool(Ref<SceneObject> templateObject, int amount, bool grow, Ref<SceneObject> under);
    virtual ~DropDownSceneObjectPool() = default;

    void CreatePool();
    /// The first free copy, or a new one when the pool may grow, placed in the world but still inactive.
    Ref<SceneObject> GetPooledObject(Vec3 position, Quat rotation);
    /// As GetPooledObject, and activated.
    Ref<SceneObject> SpawnObjectAt(Vec3 position, Quat rotation);
    /// Last made, first gone.
    void Destroy();

    virtual void OnCreated(SceneObject& obj) { obj.SetActive(false); }
    virtual void OnPooled(SceneObject&) {}

private:
    SceneObject& MakeCopy(Vec3 position, Quat rotation);
};

using PlatformPools = std::map<std::string, std::shared_ptr<DropDownSceneObjectPool>>;

class DropDownPooler : public Component {
public:
    static constexpr int BONUS_PLATFORM_POOLED_AMOUNT = 2;
    static constexpr int DIFFICULT_PLATFORM_POOLED_AMOUNT = 2;
    static constexpr int BONUS_PLATFORM_TYPES_POOLED_AMOUNT = 6;
    static constexpr int DIFFICULT_PLATFORM_TYPES_POOLED_AMOUNT = 3;

    using PillarPools = std::vector<std::shared_ptr<DropDownSceneObjectPool>>;

    /// One slot for each bonus pillar template, empty until filled.
    PillarPools& BonusPlatformPool() { return *_bonus; }
    PillarPools& DifficultPlatformPool() { return *_difficult; }
    /// By the name of the platform template.
    PlatformPools& PlatformTypeDictionary() { return *_platformTypes; }

    void InitializePool(SceneObject& parent, const std::vector<Ref<SceneObject>>& bonusPlatforms,
                        const std::vector<Ref<SceneObject>>& difficultPlatforms);
    void InitializeBonusPools(SceneObject& parent, const std::vector<Ref<SceneObject>>& platforms);
    void InitializeDifficultyPools(SceneObject& parent, const std::vector<Ref<SceneObject>>& platforms);
    void CreateBonusPlatformPool(int idx, const Ref<SceneObject>& pillarTemplate, SceneObject& parent);
    void CreateDifficultyPlatformPool(int idx, const Ref<SceneObject>& pillarTemplate, SceneObject& parent);
    /// A pool for each type not yet known; the first pillar that needs a type fixes its count.
    void CreatePlatformPools(const std::vector<Ref<SceneObject>>& platforms, int amount);

    void OnDestroy() override;

private:
    void CreatePillarPool(PillarPools& pools, int idx, const Ref<SceneObject>& pillarTemplate, SceneObject& parent,
                          int amount, int typeAmount);

    Transient<PillarPools> _bonus, _difficult;
    Transient<PlatformPools> _platformTypes;
};

}  // namespace DropDown
