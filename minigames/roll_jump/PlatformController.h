/// A balloon of the roll-jump column: it scores once, bounces the ball, wobbles, asks for the next balloon, and bursts
/// once it has taken its bounces.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"
#include "minigames/framework/MinigameScoreData.h"

class Animator;
class Collider;
class ParticleSystem;

namespace RollJumpGame {

class MoveTween;
class RollJumpMinigameInstance;
class SnakeMovement;

class PlatformController : public Component, public IMinigameScoresEmitter {
public:
    /// A hit nearer the middle than this scores twice.
    static constexpr float multiplyScorethreshold = 0.2f;
    /// Whether the latest scoring contact, on any balloon, was such a hit.
    static inline ClassWide<bool> isScoreMultiplied{false};

    bool isLongJump = false;         ///< A booster balloon: its bounce starts the rocket.
    bool collideFromBottom = false;  ///< Also takes a rising ball.
    int score = 2;
    int spawnPlatformsCount = 1;  ///< Balloons that the first contact asks for.
    Ref<SceneObject> graphics;    ///< What is punched on a bounce.
    Vec3 punchValues{0, -0.1f, 0};
    float punchTime = 0.3f;
    Ref<SceneObject> bounceVFX;  ///< A template, made on a centre hit.
    Ref<ParticleSystem> bgVFX, boostBGVFX;
    Ref<MoveTween> moveTween;
    bool burstable = true;
    int bounceAllowance = 3;
    Ref<Collider> _collider;
    Ref<ParticleSystem> _burstVfx;
    float _sfxVolume = 0.8f;

    int BounceRemaining() const { return bounceRemaining; }
    bool IsTriggered() const { return isTriggered; }
    Ref<SnakeMovement> Ball() const { return _ball; }

    void CheckCollision(Collider& other);
    /// Scores a balloon that the rocket passes.
    void OnScore(bool destroy);
    void TryToDestroy();
    void ApplyFade(bool isApply);
    void SetBallReference(Ref<SnakeMovement> pBall) { _ball = std::move(pBall); }
    void SetMinigameInstanceReference(Ref<RollJumpMinigameInstance> pMinigameInstance) {
        _game = std::move(pMinigameInstance);
    }

    bool IsMultiplierNeeded() const override { return false; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "platform"; }

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override { CheckCollision(other); }

private:
    void Score();
    void MakeBounceEffect();

    Ref<Animator> _animator;
    int bounceRemaining = 0;
    bool isTriggered = false;
    Ref<RollJumpMinigameInstance> _game;
    Ref<SnakeMovement> _ball;
};

}  // namespace RollJumpGame
