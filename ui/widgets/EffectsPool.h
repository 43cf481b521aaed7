/// Particle effects that are played at a position and come back by themselves, and the service that keeps them.
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/wiring/Dependency.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

class EffectsPool;
class ParticleSystem;

class PoolableEffect : public Component {
public:
    /// Seconds of game time until it returns. Unless positive: until the last particle of one round has gone.
    float _forceDestroyTime = -1;
    Ref<PoolableEffect> TemplateReference;

    SceneObject& CachedTransform() const { return Object(); }
    void SetOwnerPool(Ref<EffectsPool> pool) { _ownerPool = std::move(pool); }
    /// Restarts its particle systems and its timer.
    void PlayEffect();

    void OnCreate() override;

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
    float _destroyTime = 0;
    Ref<EffectsPool> _ownerPool;
    Subscription _returnTimer;
};

class EffectsPool : public Component, public IDependency, public ITypeProvider {
public:
    /// Empty for no template. The rotation applies only to a new copy: a reused one keeps what it had.
    Ref<PoolableEffect> CreateAndPlayEffect(const Ref<PoolableEffect>& effectTemplate, Vec3 position,
                                            std::optional<Quat> rotation = {});
    /// Leaves a copy of a template that it does not know untouched.
    void ReturnToPool(PoolableEffect& effectInstance);

    void DependencyInitialize(IDependencyContainer&, const Lifetime&) override {}

private:
    std::unordered_map<Ref<PoolableEffect>, std::deque<Ref<PoolableEffect>>> _effectsPool;
};
