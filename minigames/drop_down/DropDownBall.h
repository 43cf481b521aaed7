/// The player's ball: it bounces on the platforms, scores each one that it falls past, smashes the next one after
/// three in a row, dives as a meteor after a power-up, and is struck and stunned by whatever is harmful.
#pragma once

#include <memory>

#include "app/wiring/Dependency.h"
#include "engine/core/Subscription.h"
#include "engine/reactive/Property.h"
#include "minigames/framework/MinigameScoreData.h"

class Animator;
class Collider;
class EffectsPool;
class ParticleSystem;
class PhysicsBody;
class PoolableEffect;
class Renderer;
struct Material;

namespace DropDown {

class DropDownMinigameInstance;
class DropDownPlatform;
class ProtoSimpleScoring;
struct DropDownScoreTable;

class DropDownBall : public Component, public IMinigameScoresEmitter, public IDependency {
public:
    /// Harmful platforms and hazards, power-ups and points.
    static constexpr int DangerLayer = 12, PowerupLayer = 15, PointsLayer = 16;

    Ref<PhysicsBody> m_rigidBody;  ///< Its own, when not set.
    Ref<DropDownMinigameInstance> m_gameManager;
    Ref<ProtoSimpleScoring> m_scoreManager;
    std::shared_ptr<DropDownScoreTable> m_scoreTable;
    int m_platformScore = 0;
    Vec3 m_bounceStr{0};
    Vec3 m_forcePos{0};
    /// The velocity of each bounce; its y is also the most the ball may rise at.
    Vec3 m_maxVelocity{0, 10, 0};
    bool m_bouncing = false;
    int m_smashCounter = 0;  ///< Platforms passed since the last bounce.
    bool m_smashModeOn = false;
    int m_smashThreshold = 3;
    Vec3 m_smashParticleScale{3.5f};
    int m_meteorCounter = 0;
    int m_meteorCurrentCounter = 0;
    int m_meteorPowerupThreshold = 10;
    int m_meteorPickupThreshold = 10;
    int m_meteorThreshold = 0;
    Vec3 m_meteorPowerupParticleScale{6};
    Vec3 m_meteorPickupParticleScale{4};
    Vec3 m_meteorStr{0, -10, 0};  ///< The impulse that starts a dive...
    Vec3 m_meteorPos{0};          ///< ...applied at this point of the world.
    bool m_invincibilityOn = false;
    float m_invincibilityDuration = 3;
    float m_blinkDuration = 0.1f;
    Ref<SceneObject> skeleton;  ///< Shown while struck.
    float m_powerupTimeScale = 0.5f;
    float m_powerupTimeDuration = 6;
    bool m_powerupTimeOn = false;
    Ref<ParticleSystem> m_smashParticle;
    Ref<SceneObject> m_destroyParticle;  ///< A template.
    Ref<SceneObject> m_scoreBoostParticle;
    Vec3 m_bounceParticlePos{0};
    Ref<PoolableEffect> m_bounceParticle;
    Ref<SceneObject> m_damageParticle;
    Ref<ParticleSystem> m_meteorParticle;
    Ref<SceneObject> m_miniMeteorParticle;
    std::shared_ptr<Material> m_blinkMat;
    std::shared_ptr<Material> m_baseMat;
    Ref<Renderer> m_renderer;
    std::shared_ptr<Material> m_damageMat;
    Vec3 _positionBeforeDeath{0};
    Ref<Animator> m_animator;
    Ref<PhysicsBody> m_rotationRigidbody;  ///< Spins the model.
    Vec3 m_targetRot{0};
    Vec3 m_rotationMin{-1}, m_rotationMax{1};
    float m_torqueMod = 2;
    float m_torqueModFall = 180;
    float m_baseAngularDrag = 1;
    float m_angularDragMod = 0.9f;
    Ref<SceneObject> _transformRoot;
    Ref<Collider> _ballCollider;  ///< Its own.
    bool _isMeteorModeFromBoosterUse = false;
    Ref<EffectsPool> _effectsPool;
    int ballLayer = 0, platformLayer = 0;

    const Property<bool>& IsMeteorModeOn() const { return m_meteorModeOn; }
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool IsStruck() const { return _struck; }

    void OnPlatformClear(DropDownPlatform& platform);
    void Bounce(const Ref<SceneObject>& parentHit);
    void BounceReset();
    void SmashMode();
    void SmashReset();
    void DragUpdate();
    void MeteorPickup(bool usedFromBooster);
    void MeteorPowerup();
    void MeteorMode(Vec3 particleScale);
    void MeteorReset();
    void Strike();
    void DamageAnimComplete();
    void StartInvincibility();
    void StopInvincibility();
    void ScoreUpdate();
    void ScoreBoost(bool boostOn);
    void StrikeUpdate();
    void DestroyBall();
    void RespawnBall();

    void OnCreate() override { Begin(); }
    void OnStart() override { Begin(); }
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

    bool IsMultiplierNeeded() const override { return false; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "player"; }

private:
    /// What the ball does when it starts; before the rules first hide it.
    void Begin();
    void Score();
    bool IsRunInvulnerable() const;

    // Each is run apart from the ball's object, so that hiding the ball for a pause cuts none of them short.
    Routine DetectCollision(float seconds);
    Routine DamageBounce(float seconds);
    Routine Invincibility(float seconds);
    Routine Blink(float seconds);

    Property<bool> m_meteorModeOn;
    bool _paused = false;
    bool _struck = false;
    bool _begun = false;
    Subscription _blinkCorrDisposable, _invulernableCorrDisposable, _bounceDamagedCorrDisposable,
        _detectCollisionCorrDisposable;
};

}  // namespace DropDown
