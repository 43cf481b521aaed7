/// Timed bonuses that act once, from their creation until their length of real time has passed.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "minigames/trommel/TrommelKinds.h"

class DependancyContainer;
namespace Audio {
class SoundManager;
}

namespace TrommelGame {

class CameraController;
class ChunkGenerator;
class GameManager;
class StoneBase;

/// Pairs a bonus with the stone that carries it and the controller that grants it.
struct BonusSetup {
    BonusTypes BonusType = BonusTypes::None;
    Ref<SceneObject> StoneTemplate;
    Ref<SceneObject> ControllerTemplate;
};

class BonusController : public Component, public IDependency {
public:
    BonusTypes BonusType() const { return bonusTypes; }
    float TimeLeft() const { return timeLeft; }
    float TimePercentLeft() const { return duration > 0 ? timeLeft / duration : 1; }
    bool IsActivated() const { return activated; }
    void Deactivate();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnFrame() override;

protected:
    virtual void ActivateStart() {}
    virtual void ActivateUpdate() {}
    virtual void ActivateEnd() {}

    BonusTypes bonusTypes = BonusTypes::None;
    float duration = 0;
    Ref<TrommelGame::GameManager> gameManager;
    Ref<DependancyContainer> container;
    Ref<Audio::SoundManager> SoundManager;
    float realTimeElpased = 0;

private:
    float timeLeft = 0;
    bool activated = false;
    bool started = false;
};

/// Blows up where it stands when its time is over, and removes itself.
class BonusControllerBomb : public BonusController {
public:
    int healthDamage = 300;
    float explosionForce = 1200;
    float explosionRadius = 5;
    Ref<SceneObject> explosionParticlesTemplate;
    float explosionCameraShakeDist = 0.5f;
    float explosionCameraShakeTime = 0.5f;
    float durationTime = 0;

    void Bomb();
    void DestroyObject(Ref<SceneObject> object, float delay);

protected:
    void ActivateStart() override;
    void ActivateEnd() override;

private:
    Ref<CameraController> camCtrl;
};

class BonusControllerDoubleScore : public BonusController {
public:
    float durationTime = 10;
    int multipler = 1;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void ActivateStart() override;
    void ActivateEnd() override;
};

class BonusControllerDoubleSteram : public BonusController {
public:
    float particleSpawnOffsetTime = 0.12f;
    float waterTurnOffTime = 0.7f;
    Ref<SceneObject> nozzleChngingParticleTemplate;
    float durationTime = 10;

    void EnableDoubleStream();
    void EnableDefaultStream();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void ActivateStart() override;
    void ActivateEnd() override;
};

/// A front that sweeps from the near end into the drum, and hits each stone of the wave once as it passes.
class BonusControllerForceWave : public BonusController {
public:
    struct StoneCheck {
        Ref<StoneBase> Stone;
        float Dist = 0;  ///< The stone's depth when the wave began.
        bool Cleared = false;
    };

    float durationTime = 3;
    float damage = 500;
    Ref<SceneObject> crackVFX;
    Ref<SceneObject> waveParticles;
    float dastance = 30;

    float DistancePassed() const { return distancePassed; }
    void Check();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { waveCorr.Stop(); }

protected:
    void ActivateStart() override;
    void ActivateEnd() override;

private:
    Routine Wave();

    Ref<ChunkGenerator> generator;
    std::vector<StoneCheck> stonesToDamage;
    RoutineHandle waveCorr;
    float distancePassed = 0;
};

/// Slows time along its curve, in real time, while the jets wash five times as hard.
class BonusTimeSlow : public BonusController {
public:
    Curve slowAffection = Curve::Constant(0.5f);
    float damageMultipler = 5;
    float durationTime = 10;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnCreate() override { duration = durationTime; }
    /// Puts time back also when the bonus goes early.
    void Dispose() override { Deactivate(); }

protected:
    void ActivateStart() override;
    void ActivateUpdate() override;
    void ActivateEnd() override;

private:
    std::optional<float> savedDamage;
};

}  // namespace TrommelGame
