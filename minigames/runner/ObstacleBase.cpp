/*
 * Takes an obstacle from its placement to its recycling. OnPooled resets the animation and brings
 * back the score trigger, SetDelay halts the animator and books StartMovement, and OnDisable
 * cancels that call and ends the loop sound. The faller does nothing in StartMovement and starts
 * when something on the player's layer enters its trigger.
 */
#include "minigames/runner/ObstacleBase.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "minigames/runner/ObstacleAnimationModifier.h"
#include "minigames/runner/RunnerLayers.h"
#include "minigames/runner/RunnerSounds.h"

namespace Zavrik {

void ObstacleBase::OnCreated() {
    // Worked out once, before SetDelay sets the animator's speed to 0. An animator at 1.5 with a
    // speed of 2 gives 3.
    if (animator) _animationSpeed = animator->speed * speed;
    if (animationModifier) {
        animationModifier->AddMakeNoiseListener([self = Ref(this)] { self->PlaySound(); });
        animationModifier->AddStartLoopSoundListener([self = Ref(this)] { self->StartLoopSound(); });
        animationModifier->AddStopLoopSoundListener([self = Ref(this)] { self->StopLoopSound(); });
    }
}

void ObstacleBase::OnPooled() {
    ResetAnimation();
    if (scoreTrigger && addScore) scoreTrigger->Object().SetActive(true);
}

// Nothing of one placement may reach into the next, or outlive the scene.
void ObstacleBase::OnDisable() {
    CancelDelayedCalls();
    StopLoopSound();
}

void ObstacleBase::SetDelay(float seconds) {
    if (animator) animator->speed = 0;
    delay = seconds;
    CallAfter(delay, [this] { StartMovement(); });
}

void ObstacleBase::StartMovement() {
    if (animator) animator->speed = _animationSpeed;
}

void ObstacleBase::ResetAnimation() {
    if (animator && !animationName.empty()) animator->Play(animationName, 0);
}

void ObstacleBase::PlaySound() { PlayRunnerSoundAt(sound, Object().Position().z, PlayModes::Single); }

void ObstacleBase::StartLoopSound() {
    if (sound.IsEmpty() || _isPlayingSound) return;
    _isPlayingSound = true;
    PlayRunnerSoundAt(sound, Object().Position().z, PlayModes::Loop);
}

void ObstacleBase::StopLoopSound() {
    // Acts only on a loop that StartLoopSound began, so a stop without a start does nothing.
    if (std::exchange(_isPlayingSound, false)) StopRunnerSound(sound);
}

void Obstacle_Faller::OnStart() { _playerLayer = LayerOf(LayerName::PlayerObject); }

void Obstacle_Faller::ResetAnimation() {
    ObstacleBase::ResetAnimation();
    _triggered = false;
}

void Obstacle_Faller::OnTriggerEnter(Collider& other) {
    if (other.Object().Layer() != _playerLayer || (_triggered && !_canRetrigger)) return;
    _triggered = true;
    // SetDelay left the animator at 0, and the empty StartMovement never lets it go.
    if (animator) animator->speed = 1;
    // The faller's own version would clear _triggered, and it would then fall again at each entry.
    ObstacleBase::ResetAnimation();
}

}  // namespace Zavrik
