/// The people of the target-hit game: the chef who throws, the goose who carries the target, the magnet that helps
/// her while she is invulnerable, and the miss effect that clears itself away.
#pragma once

#include "engine/Engine.h"

class Animator;
class ParticleSystem;

namespace Target {
class Movement;
}

namespace TargetHit {

/// The animator parameters of this game.
struct AnimationConsts {
    static constexpr auto ANIMATION_Throwing = "Throwing";
    static constexpr auto ANIMATION_Reverse = "Reverse";
    static constexpr auto ANIMATION_Speed = "Speed";
    static constexpr auto ANIMATION_Flip = "Flip";
};

class ChefController : public Component {
public:
    Ref<SceneObject> _chefObject;  ///< Not used.
    Ref<Animator> _chefAnimator;
    Ref<ParticleSystem> _swearCloud, _earSteamLeft, _earSteamRight;
    float _baseThrowSpeed = 1;
    float _chefDelay = 1;  ///< Seconds before an angry throw begins.

    /// Starts or stops throwing; a challenge wave makes him angry after a moment.
    void Throw(bool isThrowing, bool challengeWave, float throwSpeedMod);
    Routine ChefDelayCorr(float throwSpeed);

    void OnStart() override;
};

/// Catches the knives above it and draws them in, while it is enabled.
class MagnetController : public Component {
public:
    float _pullForce = 10;
    float _magnetRange = 50;

    void SetActive(bool isOn) { SetEnabled(isOn); }
    void PullKnives();

    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override { PullKnives(); }
};

/// Walks the goose the way that the target is dragged, with her shuffling steps.
class TargetHitContestantController : public Component {
public:
    Ref<Animator> _contestantAnimator;
    float _animThreshold = 0.01f;
    float _prevPos = 0;  ///< Not used.
    float _currentBlend = 0;
    float _blendModOut = 5;
    float _blendModBetween = 10;
    float _deltaThreshold = 0.2f;
    Ref<Target::Movement> _movementScript;
    float _avgVel = 0;
    bool _isShuffle = false;
    bool _gameEnd = false;

    /// After the frame hooks, so that it reads the mover's average of this frame whenever the mover was switched on.
    void OnLateFrame() override;
};

/// On a miss effect: removes it a moment after its animation has ended.
class FailVFXController : public Component {
public:
    void OnComplete() { Destroy(Object(), 0.2); }
};

/// Removes its object a while after it appears, for effects that nothing else clears away.
class TimedRemoval : public Component {
public:
    float seconds = 1.5f;

    void OnStart() override { Destroy(Object(), seconds); }
};

}  // namespace TargetHit
