/// How a stone shows its wear: hull pieces fly off or the hull shrinks, and at the end the core bursts.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "minigames/trommel/TrommelKinds.h"

class DependancyContainer;
class PhysicsBody;

namespace TrommelGame {

class CameraController;

/// A stone picks one of its views. The condition is the health left, 1 to 0, and only ever falls.
class StoneView : public Component, public IDependency {
public:
    Ref<SceneObject> hullRoot;
    Ref<SceneObject> coreRoot;
    Ref<SceneObject> deathDebrisRoot;              ///< The core's pieces, hidden until it bursts.
    Curve solidityOverTime = Curve::Linear(1, 0);  ///< Wear, 0..1, over the condition.

    virtual float GetCondition() const { return curCondition; }
    void SetCondition(float percent);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { AfterAwake(); }

protected:
    friend class StoneBase;
    virtual void AfterAwake() {}
    virtual void ConditionChanged(float /*percent*/) {}
    /// After that much game time.
    void DestroyDelay(Ref<SceneObject> object, float time);
    void BurstCore(std::vector<Ref<SceneObject>>& pieces, float force);

    Ref<DependancyContainer> container;
    float curCondition = 1;
};

class StoneDebrisView : public StoneView {
public:
    float destructionForce = 2;
    float destructionTorque = 1;
    float coreExplosionForce = 100;
    bool shakeOnDebris = false, shakeOnDeath = false;
    float debrisCamShakeDist = 0.5f, debrisCamShakeTime = 0.5f;
    float deathCamShakeDist = 0.5f, deathCamShakeTime = 0.5f;
    int hullDebrisTotal = 0, deathDebrisTotal = 0;
    std::vector<Ref<SceneObject>> hullDebris;  ///< Those still attached.
    std::vector<Ref<SceneObject>> deathDebris;
    Ref<SceneObject> deathParticleTemplate, debrisParticleTemplate, lifeTimeParticles;
    Ref<SceneObject> deathParticlesBonuses;
    Ref<CameraController> camCtrl;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void AfterAwake() override;
    void ConditionChanged(float percent) override;

private:
    void DetachHullPiece();
    void Shake(float dist, float time) const;
};

class StoneScalableView : public StoneView {
public:
    std::vector<Ref<SceneObject>> deathDebris;
    Ref<SceneObject> transformToScale;
    float deltaScale = 1;
    float initialScale = 1;
    float targetScale = 1;
    int deathDebrisTotal = 0;
    float coreExplosionForce = 100;

    float GetCondition() const override { return curCondition; }

protected:
    void AfterAwake() override;
    void ConditionChanged(float percent) override;
};

/// Flings the pieces of a broken core apart and clears them away.
class StoneBreakedCore : public Component, public IDependency {
public:
    float lifeTime = 2;
    float force = 10;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime&) override;
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<Ref<PhysicsBody>> rigidBodies;
    Ref<DependancyContainer> container;
};

/// What a death effect is made of.
class StoneDeathParticles : public Component {
public:
    float LifeTime = 0;
    BonusTypes BonusAffection = BonusTypes::None;
    Ref<SceneObject> ParticlesRoot;
};

}  // namespace TrommelGame
