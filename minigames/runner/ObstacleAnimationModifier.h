/// What an obstacle's clip events call: sounds, a switch between harmless and lethal, and particles.
///
///     animator.OnClipEvent("Slam").AddListener(modifier, &ObstacleAnimationModifier::ChangeLayer);
#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

class ParticleSystem;

namespace Zavrik {

class ObstacleAnimationModifier : public Component {
public:
    /// The layer that ChangeLayer gives this object and all below it. Empty for the one that it starts on.
    std::string modifyingLayer;

    void AddMakeNoiseListener(Event<>::Listener listener) { _onMakeNoise.AddListener(std::move(listener)); }
    void AddStartLoopSoundListener(Event<>::Listener listener) { _onStartLoopSound.AddListener(std::move(listener)); }
    void AddStopLoopSoundListener(Event<>::Listener listener) { _onStopLoopSound.AddListener(std::move(listener)); }

    void MakeNoise() { _onMakeNoise.Invoke(); }
    void StartLoopSound() { _onStartLoopSound.Invoke(); }
    void StopLoopSound() { _onStopLoopSound.Invoke(); }
    void ChangeLayer();
    void ChangeLayerBack();

    void OnCreate() override;
    void OnDisable() override;

private:
    Event<> _onMakeNoise;
    Event<> _onStartLoopSound;
    Event<> _onStopLoopSound;
    int _originalLayer = 0;
    int _newLayer = 0;
    bool _isChanged = false;
};

class ObstacleParticlePlayer : public Component {
public:
    Ref<ParticleSystem> _particleObj;

    void ParticleOn();
    void ParticleOff();
};

}  // namespace Zavrik
