/// What the ball picks up on its way down: points, or a power-up that starts a meteor dive.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

class Collider;
class EffectsPool;
struct Mesh;
class MeshRenderer;
class PoolableEffect;

namespace DropDown {

class DropDownBall;
struct DropDownScoreTable;

class DropDownPickupObject : public Component {
public:
    enum class m_pickupType { Points = 0, Powerup = 1 };
    enum class m_scoreType { None = 0, Small = 1, Large = 2 };

    m_pickupType pickupType = m_pickupType::Points;
    Vec3 m_objectCollisionRadius{1};
    Ref<PoolableEffect> m_collectedVFX;
    Ref<SceneObject> m_meshObject;
    bool m_collected = false;
    std::shared_ptr<DropDownScoreTable> m_scoreTable;
    m_scoreType scoreType = m_scoreType::Small;
    int m_pickupScore = 0;
    std::vector<std::shared_ptr<Mesh>> _altMeshes;
    Ref<MeshRenderer> _baseMesh;
    float _sfxPickupVolume = 0.6f;

    /// Once, however many contacts there are.
    void Collected(DropDownBall& pBall, const Ref<EffectsPool>& pEffectsPool);

    void OnStart() override;
    void OnEnable() override;
};

/// Takes a collider out of the way of the ball while it dives as a meteor.
class DropDownColliderHider : public Component {
public:
    Ref<Collider> m_collider;
    bool m_colliderOn = true;

    void ColliderCheck(bool isMeteorMode);

    void OnStart() override;

private:
    Subscription _colliderCheckListener;
};

}  // namespace DropDown
