/// The pieces that patterns place on the track: hazards, but also trampolines, conveyors and walls.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "minigames/runner/PoolableSceneObject.h"

class Animator;

namespace Zavrik {

class ObstacleAnimationModifier;

/// Holds its first pose for the delay that its pattern gives it, and then plays its animation.
class ObstacleBase : public PoolableSceneObject {
public:
    bool addScore = true;       // Passing it pays, and star power may clear it.
    std::string animationName;  // The state that it starts in.
    float delay = 0;            // Seconds. Each placement sets its own.
    float speed = 1;            // Times the animator's own speed.
    SoundRegistryBind sound;
    Ref<Animator> animator;
    Ref<ObstacleAnimationModifier> animationModifier;
    Ref<Collider> scoreTrigger;  // On an object of its own, which the goose switches off once it is paid.

    void OnCreated() override;
    void OnPooled() override;
    void OnDisable() override;

    void SetDelay(float seconds);
    virtual void StartMovement();
    virtual void ResetAnimation();

    void PlaySound();
    /// The loop keeps the volume that its distance gave it at the start.
    void StartLoopSound();
    void StopLoopSound();

private:
    float _animationSpeed = 1;
    bool _isPlayingSound = false;
};

/// Waits for the goose to enter its trigger, whatever its delay. The trigger is on its own object or its body's.
class Obstacle_Faller : public ObstacleBase {
public:
    bool _canRetrigger = false;

    void StartMovement() override {}
    void ResetAnimation() override;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool _triggered = false;
    int _playerLayer = -1;
};

}  // namespace Zavrik
