/// Jets that show their water as separate drops: pooled drops that run along the bent stream, or objects thrown
/// ahead. Neither wears down a stone.
#pragma once

#include "minigames/trommel/nozzle/NozzleBase.h"
#include "ui/widgets/PoolableObject.h"

namespace TrommelGame {

class JetAlignedDrop;

class IWaterDrop {
public:
    virtual ~IWaterDrop() = default;
    virtual float Damage() const = 0;
    virtual float SideInfluenceForce() const = 0;
    virtual float BackInfluenceForce() const = 0;
};

class WaterDrop : public Component, public IWaterDrop {
public:
    float damage = 2;
    float sideInfluenceForce = 0;
    float backInfluenceForce = 0;

    float Damage() const override { return damage; }
    float SideInfluenceForce() const override { return sideInfluenceForce; }
    float BackInfluenceForce() const override { return backInfluenceForce; }
};

/// Emits a drop every `dropLen` of stream, from a pool of its own.
class JetAligned : public JetBase {
public:
    float lenght = 40;
    int pointCount = 40;
    float dropLen = 1;
    float speed = 20;
    float dropSpeed = 20;  ///< Units a second along the stream.
    Ref<SceneObject> waterDropTemplate;
    Ref<PoolableObject> waterDropPoolTemplate;  ///< Carries a JetAlignedDrop.

    const std::vector<Vec3>& Points() const { return _tail->points; }
    /// Past the end of the stream: on the world's depth axis, facing forward.
    JetTail::SplineData GetPosByLen(float length) const;
    void SpawnDrop(float deltatime);
    void SpawnNewDrop(Vec3 position);
    Ref<JetAlignedDrop> LastSpawned() const { return lastSpawned; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnStart() override;
    void OnLateFrame() override;

protected:
    void OnNozzleChanged(const Ref<NozzleBase>& nozzle) override;

private:
    Vec3 trommelCenter{0};
    float nozzleWorkingRadius = 0;
    float timeBuffer = 0;
    Ref<JetAlignedDrop> lastSpawned;
    Transient<JetTail> _tail;
};

/// All drops follow the stream of the aligned jet that started last.
class JetAlignedDrop : public PoolableObject, public IWaterDrop, public IDependency {
public:
    static inline ClassWide<Ref<JetAligned>> jet;
    static inline ClassWide<float> speed;

    Ref<SceneObject> collisionParticleTemplate;
    float damage = 2;
    float sideInfluenceForce = 0;
    float backInfluenceForce = 0;
    float lifeTime = 3;
    float particleSpawnChance = 1;

    float Damage() const override { return damage; }
    float SideInfluenceForce() const override { return sideInfluenceForce; }
    float BackInfluenceForce() const override { return backInfluenceForce; }
    float PathMoved() const { return pathMoved; }
    void SpawnCollisionParticles(Vec3 position);
    void DestroyParticles(const Ref<SceneObject>& effect, float seconds);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnEnable() override { pathMoved = timeElpased = 0; }
    void OnDisable() override { pathMoved = timeElpased = 0; }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<DependancyContainer> container;
    float pathMoved = 0;
    float timeElpased = 0;
};

/// Throws its objects so that they land `farDistance` ahead after `flyTime`.
class JetDefault : public JetBase {
public:
    float farDistance = 20;
    float spawnDelay = 0.05f;
    float flyTime = 0.3f;
    std::vector<Ref<SceneObject>> spawnObjects;  ///< With rigid bodies.

    Vec3 JetDir() const { return jetDir; }
    Vec3 CraneDir() const { return craneDir; }

protected:
    void Spawn() override;

private:
    Routine DestroyDelay(Ref<SceneObject> object, float seconds);

    Vec3 forcePoint{0};
    double nextSpawnTime = 0;
    Vec3 jetDir{0}, craneDir{0};
};

}  // namespace TrommelGame
