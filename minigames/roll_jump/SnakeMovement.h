/// The roll-jump ball: it rises and falls under its own gravity, bounces off balloons, follows the finger sideways,
/// flies straight up on the rocket, and reports a miss once it drops out of view.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Subscription.h"

class Animator;
class Camera;
class ParticleSystem;
class SpriteRenderer;
struct Gesture;

namespace RollJumpGame {

class PlatformController;
class RollJumpMinigameInstance;
class SnakeBody;

enum class BallStates { Pause = 0, Alive = 1, Dead = 2, Respawning = 3 };

class SnakeMovement : public Component, public IDependency, public ITypeProvider {
public:
    // Flight. Speeds in units a second.
    float bounceForce = 10;
    float bounceOnStart = 5;  ///< Given at a start when the ball is not rising.
    float longJumpForce = 10;
    float longJumpTime = 3;  ///< Seconds of game time.
    Vec3 gravity{0, -9.87f, 0};
    float posDamping = 0.1f;  ///< Seconds the sideways follow takes to settle.
    float longJumpScoreThreshold = 3;
    Vec3 longJumpScale{1};
    float longJumpScaleTransition = 0.3f;

    // Looks.
    Ref<SceneObject> playerTemplate;  ///< The skin.
    Ref<SceneObject> scalePart;       ///< The visible ball; the skin takes its place.
    Ref<SpriteRenderer> glowRender;
    float glowAlpha = 1, glowTime = 0.25f;
    Ref<SpriteRenderer> highlightRender;
    float highlightAlpha = 0.35f, highlightTime = 0.25f;
    Ref<SpriteRenderer> startEndhlRender;
    float startEndhlDelay1 = 0.25f, startEndhlAlpha1 = 0.35f, startEndhlTime1 = 0.25f;
    float startEndhlDelay2 = 0.25f, startEndhlAlpha2 = 0.35f, startEndhlTime2 = 0.25f;
    Ref<ParticleSystem> longJumpTrail;
    Ref<SceneObject> longJumpEndingVFX;  ///< A template.
    Ref<SceneObject> flyingPlatform;     ///< Put under the ball at every respawn.

    // Tilt steering.
    bool useHyroscope = false;
    float hyroscopeSensitive = 0.3f;
    Vec2 hyroscopeBounds{-4, 4};

    // Wobble and sound.
    Vec3 _longPunchForce{-0.3f, 1, 0};
    Vec3 _normalPunchForce{0.3f, -0.5f, 0};
    float _bounceDuration = 0.5f, _longBounceDuration = 1.2f;
    float _sfxVolumeAdjust = 1;
    float _sfxBirdJumpVolume = 0.25f;
    float _minPitch = 0.7f, _maxPitch = 1.3f;
    float _chirpFrequency = 0.3f;  ///< Chance of a chirp on a bounce.

    /// Trailing parts; nothing adds to it.
    std::vector<Ref<SnakeBody>> bodyParts;

    BallStates State() const { return _state; }
    void SetState(BallStates state) { _state = state; }
    Vec3 Velocity() const { return curVelocity; }
    /// Greatest height above the last start, never below 0.
    float distance = 0;
    /// Seconds of rocket left; -1 when none runs.
    float curLongJumpTime = -1;
    Vec3 TargetPosition() const { return targetPos; }

    /// A balloon was met.
    void OnBounce(bool pIsLong, bool pRevive);
    void BounceTween(bool pIsLong, float longJumpDuration);
    void RocketSkill(bool isUsedFromBoosterPowerup);
    void StartGame(bool useRocket);
    void RespawnBall(float lowestBalloonHeight);
    void EnableBall();
    void DisableBall();
    void ReviveBall(bool useRocket);
    /// Puts on a fresh skin; the id does not choose it.
    void SetSkin(int pId, bool pOnStart);
    void UseRocketFromInvulnerabilityBooster(bool isOn, float boostDuration);
    bool IsInLongJump() const { return curLongJumpTime > 0; }
    void SetBallDeadState() { _state = BallStates::Dead; }
    void SetBallAliveState() { _state = BallStates::Alive; }
    void Started() { _atStart = false; }
    void PauseBall() {}
    bool IsAtStart() const { return _atStart; }

    TypeList GetTypes() const override { return Types<SnakeMovement>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool MayMove() const;
    void CheckMiss();
    void Fly(float dt);
    void EndRocket();
    void TouchStart(const Gesture& gesture);
    void TouchHeld(const Gesture& gesture);
    void Flash(const Ref<SpriteRenderer>& sprite, float alpha, float seconds, float delay);
    void PlayBind(const SoundRegistryBind& sound, float volume, float pitch) const;
    Ref<SceneObject> Visible() const;

    Ref<RollJumpMinigameInstance> _game;
    Ref<Animator> _animator;
    Ref<SceneObject> _skin;
    BallStates _state = BallStates::Alive;
    Vec3 curVelocity{0}, curPos{0}, targetPos{0}, _dampVelocity{0};
    Vec3 scaledGravity{0};
    bool isInGravity = true;
    double lowGravityTime = 0;
    float startYPos = 0;
    bool _atStart = true;
    bool _isWobbling = false;
    Vec2 _normalizedPos{0.5f, 0};
    Vec2 _touchStartPosition{0}, _touchEndPosition{0.5f, 0};
    Transient<Subscription> _touchStart, _touchHeld;
};

}  // namespace RollJumpGame
