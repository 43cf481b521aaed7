/*
 * Plays particle effects from copies that are kept for reuse. The pool holds a queue of idle
 * copies for each template, and makes a new one only when that queue has none left. Each play
 * starts a timer that hands the copy back to its pool.
 */
#include "ui/widgets/EffectsPool.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Timers.h"

void PoolableEffect::PlayEffect() {
    // Each call reaches the systems below too, so all are stopped before the first is played.
    for (const auto& system : _particleSystems) {
        system->Stop();
        system->Clear();
    }
    for (const auto& system : _particleSystems) system->Play();
    // The Ref makes the timer do nothing once the effect or its pool is gone.
    _returnTimer = After(_destroyTime).Subscribe([self = Ref(this)] {
        if (self && self->_ownerPool) self->_ownerPool->ReturnToPool(*self);
    });
}

void PoolableEffect::OnCreate() {
    _particleSystems = Object().GetComponentsInChildren<ParticleSystem>();
    _destroyTime = 0;
    for (const auto& system : _particleSystems) {
        // A particle born at the very end still lives its full time: a duration of 2 and a
        // lifetime of up to 1.5 need 3.5 seconds.
        _destroyTime = std::max(_destroyTime, system->settings.duration + system->settings.lifetime.max);
    }
    if (_forceDestroyTime > 0) _destroyTime = _forceDestroyTime;
}

Ref<PoolableEffect> EffectsPool::CreateAndPlayEffect(const Ref<PoolableEffect>& effectTemplate, Vec3 position,
                                                     std::optional<Quat> rotation) {
    if (!effectTemplate) return nullptr;
    auto& idle = _effectsPool[effectTemplate];
    Ref<PoolableEffect> effect;
    // Entries whose object has been destroyed are empty and are dropped on the way. The step also
    // removes the copy that ends the loop.
    for (; !effect && !idle.empty(); idle.pop_front()) effect = idle.front();
    if (!effect) {
        effect = Instantiate(*effectTemplate, position, rotation.value_or(NoRotation), Object());
        effect->TemplateReference = effectTemplate;
        effect->SetOwnerPool(this);
    }
    effect->Object().SetPosition(position);
    // Comes before PlayEffect, because a copy that was never active has not yet collected its
    // particle systems.
    effect->Object().SetActive(true);
    effect->PlayEffect();
    return effect;
}

void EffectsPool::ReturnToPool(PoolableEffect& effectInstance) {
    const auto known = _effectsPool.find(effectInstance.TemplateReference);
    if (known == _effectsPool.end()) return;
    // Its timer still fires after it was handed back early.
    if (std::ranges::count(known->second, Ref(effectInstance)) == 0) known->second.emplace_back(effectInstance);
    effectInstance.Object().SetActive(false);
    effectInstance.Object().SetParent(Object());
}
