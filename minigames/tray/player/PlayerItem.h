/// One pooled member of a line, with a body and a queue of jumps of its own; and the pool of them.
#pragma once

#include <deque>

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "ui/widgets/PoolableObject.h"
#include "ui/widgets/SimpleTemplatePool.h"

class EffectsPool;
class MeshRenderer;
class PoolableEffect;

namespace TrayGame {

class PlayerController;
class PlayerLine;

enum class PlayerItemStates { Alive, Dead };

struct JumpData {
    double JumpTime = 0;  ///< The game time at which it is due.
    float JumpForce = 0;  ///< The upward speed that it sets.
};

class PlayerItem : public PoolableObject, public IDependency {
public:
    /// What obstacles know an item by.
    static constexpr auto Tag = "Player";
    /// The renderer value that blinking drives, from 0 for plain to 1.
    static constexpr auto HighlightValue = "_HighliteAnim";

    Ref<PhysicsBody> _itemRigidBody;
    float floorDetectionDist = 1;  ///< From its middle to its underside.
    Ref<PoolableEffect> _jumpEffectTemplate, _landingEffectTemplate, _deathEffectTemplate;

    // Its line keeps these.
    Ref<PlayerLine> lineOwner;
    Property<int> PositionIndex;
    Property<Ref<PlayerItem>> NextPlayerItem;  ///< Towards the head.
    Property<Ref<PlayerItem>> PreviousPlayerItem;

    /// The living head of a line that this collider belongs to, or none.
    static Ref<PlayerItem> HeadOf(const Collider& collider);

    bool IsHead() const { return PositionIndex.Value() == 0; }
    const Property<bool>& IsDead() const { return isDead; }
    const Property<bool>& IsOnTheGround() const { return isOnTheGround; }
    PhysicsBody& ItemRigidBody() const { return *_itemRigidBody; }
    const std::deque<JumpData>& JumpDatas() const { return jumpDatas; }
    Ref<PlayerController> PlayerControllerOwner() const { return _playerControllerOwner; }
    Vec3 GroundNormal() const { return _groundNormal; }

    void Setup(PlayerController& owner);
    void Jump(float force, float delay);
    /// Back to the pool. It stays in its line until the controller clears the dead.
    void Kill();
    /// 1 is plain.
    void SetTransparency(float transparency);

    void OnReturnToPool() override;
    void OnCreateFromPool() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;
    void OnPhysicsStep() override;

private:
    bool FindGround();
    void OnGroundChanged(bool hasLanded);
    void PlayEffect(const Ref<PoolableEffect>& effect, float depthBelow);

    Property<bool> isDead, isOnTheGround;
    std::deque<JumpData> jumpDatas;
    Ref<EffectsPool> _effectsPool;
    Ref<PlayerController> _playerControllerOwner;
    Vec3 _groundNormal{0};
    std::vector<Ref<MeshRenderer>> _meshRenderers;
    float groundTimeElpased = 0;  ///< Seconds since the last landing.
    float jumpTimeElpased = 0;    ///< Seconds since the last take-off.
    Lifetime aliveDisposables;
};

class PlayerItemsPool : public SimpleTemplatePool, public ITypeProvider {};

}  // namespace TrayGame
