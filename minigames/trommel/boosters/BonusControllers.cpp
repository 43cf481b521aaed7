/*
 * Runs the timed boosters of the trommel, each as an object that starts itself on its first frame.
 * The base class keeps the clock: OnFrame calls ActivateStart once, then ActivateUpdate each
 * frame, and ActivateEnd when the duration is over or Deactivate cuts it short. Subclasses put
 * their effect into these hooks and must set duration no later than ActivateStart, as it is
 * compared right after. What a booster changes in shared state, such as the score multiplier, the
 * nozzle or the time scale, it puts back in ActivateEnd.
 */
#include "minigames/trommel/boosters/BonusControllers.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/boosters/BoosterActors.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "minigames/trommel/drum/CameraController.h"
#include "minigames/trommel/nozzle/NozzleBase.h"
#include "minigames/trommel/stones/StoneBase.h"

namespace TrommelGame {

namespace {
constexpr float NormalPhysicsStep = 0.02f;
constexpr float EffectSeconds = 5;
}  // namespace

void BonusController::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    // The cast gives null if the container is of another type, so users of it check first.
    container = dynamic_cast<DependancyContainer*>(&dependencies);
    gameManager = dependencies.GetService<TrommelGame::GameManager>();
    SoundManager = dependencies.GetService<Audio::SoundManager>();
}

void BonusController::OnFrame() {
    // Waits for the first frame and not for DependencyInitialize, so the services are in place
    // when ActivateStart uses them.
    if (!std::exchange(started, true)) {
        activated = true;
        ActivateStart();
    }
    if (!activated) return;
    // Unscaled, so that the slow motion of BonusTimeSlow does not stretch its own duration.
    realTimeElpased += Time::UnscaledDelta();
    timeLeft = std::max(duration - realTimeElpased, 0.f);
    if (realTimeElpased >= duration) {
        ActivateEnd();
        activated = false;
    } else {
        ActivateUpdate();
    }
}

void BonusController::Deactivate() {
    // After a normal end this does nothing, so ActivateEnd is not run twice.
    if (!activated) return;
    ActivateEnd();
    activated = false;
}

void BonusControllerBomb::ActivateStart() {
    duration = durationTime;
    camCtrl = FindComponent<CameraController>();
}

// The bomb does its work at the end: duration serves as its fuse, and the object is destroyed with
// the blast.
void BonusControllerBomb::ActivateEnd() {
    Bomb();
    if (container) {
        container->Destroy(Object());
    } else {
        ::Destroy(Object());
    }
}

void BonusControllerBomb::Bomb() {
    const Vec3 centre = Object().Position();
    for (const Ref<StoneBase>& stone : FindComponents<StoneBase>()) {
        const float d = glm::distance(stone->Object().Position(), centre);
        // Measured to the middle of the stone, so one that only reaches into the radius with its
        // edge is spared.
        if (d > explosionRadius) continue;
        const float damage = Lerp(0, static_cast<float>(healthDamage), d / explosionRadius);
        if (const Ref<PhysicsBody> body = stone->GetComponent<PhysicsBody>())
            body->AddExplosionForce(explosionForce, centre, explosionRadius, ForceMode::Impulse);
        stone->Destruction(damage, true);
    }
    if (explosionParticlesTemplate && container) {
        SceneObject& blast = container->Instantiate(*explosionParticlesTemplate, nullptr, centre, NoRotation);
        ::Destroy(blast, EffectSeconds);
    }
    if (camCtrl) camCtrl->Shake(explosionCameraShakeDist, explosionCameraShakeTime);
}

void BonusControllerBomb::DestroyObject(Ref<SceneObject> object, float delay) {
    if (object) ::Destroy(object, delay);
}

void BonusControllerDoubleScore::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime& lifetime) {
    bonusTypes = BonusTypes::DoubleScore;
    BonusController::DependencyInitialize(dependencies, lifetime);
}

void BonusControllerDoubleScore::ActivateStart() {
    duration = durationTime;
    if (gameManager) gameManager->SetScoreMultiplier(multipler);
    if (SoundManager) SoundManager->PlaySound(SoundsEnum::trommel_bonus_doublescore);
}

void BonusControllerDoubleScore::ActivateEnd() {
    // Goes back to plain 1 and not to the value found at the start.
    if (gameManager) gameManager->SetScoreMultiplier(1);
}

void BonusControllerDoubleSteram::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime& lifetime) {
    bonusTypes = BonusTypes::DoubleStream;
    BonusController::DependencyInitialize(dependencies, lifetime);
    duration = durationTime;
}

void BonusControllerDoubleSteram::ActivateStart() {
    if (SoundManager) SoundManager->PlaySound(SoundsEnum::trommel_bonus_doublenozzle);
    EnableDoubleStream();
}

// The swap back is a routine of its own, so the default nozzle need not be there yet when this
// returns.
void BonusControllerDoubleSteram::ActivateEnd() { EnableDefaultStream(); }

void BonusControllerDoubleSteram::EnableDoubleStream() {
    StartRoutine(SwapNozzle(gameManager, nozzleChngingParticleTemplate, Object(), NozzleType::Double, waterTurnOffTime,
                            particleSpawnOffsetTime));
}

void BonusControllerDoubleSteram::EnableDefaultStream() {
    StartRoutine(SwapNozzle(gameManager, nozzleChngingParticleTemplate, Object(), NozzleType::Default, waterTurnOffTime,
                            particleSpawnOffsetTime));
}

void BonusControllerForceWave::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime& lifetime) {
    bonusTypes = BonusTypes::ForceWave;
    BonusController::DependencyInitialize(dependencies, lifetime);
    generator = dependencies.GetService<ChunkGenerator>();
}

void BonusControllerForceWave::ActivateStart() {
    duration = durationTime;
    if (waveParticles) ::Destroy(Instantiate(*waveParticles, Vec3(0), NoRotation), duration + 1);
    if (generator && generator->CurrentChunk().Value()) {
        // The targets are fixed at the start, so stones that appear later are not hit. Their world
        // z serves as the distance, which makes the wave run from z = 0 towards positive z.
        for (const Ref<StoneBase>& stone : generator->CurrentChunk().Value()->GetAliveStones())
            stonesToDamage.push_back({stone, stone->Object().Position().z});
    }
    waveCorr = StartRoutine(Wave());
    if (SoundManager) SoundManager->PlaySound(SoundsEnum::trommel_water_forcewave);
    if (generator) generator->PauseGeneration();
}

Routine BonusControllerForceWave::Wave() {
    // With a distance of 30 and a time of 2 s the front moves 15 a second, and reaches a stone at
    // z = 12 after 0.8 s.
    const float speed = dastance / durationTime;
    while (distancePassed < dastance) {
        distancePassed += speed * Time::Delta();
        Check();
        co_await NextFrame();
    }
}

void BonusControllerForceWave::Check() {
    for (StoneCheck& check : stonesToDamage) {
        // A stone may be gone before the front gets to it, hence the null check. Cleared makes
        // sure that each is hit once, although Check runs every frame.
        if (check.Cleared || !check.Stone || check.Dist > distancePassed) continue;
        StoneBase& stone = *check.Stone;
        stone.DropAffection(stone.Object().Position() + Axis::Forward, 100, 500);
        stone.Destruction(damage, true);
        // Read after the damage, so the effect shows on stones that the hit leaves cracked, and
        // not on those it breaks.
        if (stone.StoneState().Value() == StoneBase::State::Cracked && crackVFX)
            ::Destroy(Instantiate(*crackVFX, stone.Object().Position(), NoRotation), EffectSeconds);
        check.Cleared = true;
    }
}

void BonusControllerForceWave::ActivateEnd() {
    waveCorr.Stop();
    // Puts the front at its full reach, so that stones in range which it has not yet met are still
    // hit. The wave moves by scaled time while the booster's clock is unscaled, so the two need
    // not end together.
    distancePassed = dastance;
    Check();
}

void BonusTimeSlow::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime& lifetime) {
    bonusTypes = BonusTypes::TimeSlow;
    BonusController::DependencyInitialize(dependencies, lifetime);
}

void BonusTimeSlow::ActivateStart() {
    const Ref<NozzleBase> nozzle = gameManager ? gameManager->Nozzle().Value() : nullptr;
    if (nozzle) {
        // Kept so that ActivateEnd can restore the exact value; it stays empty when there is no
        // nozzle.
        savedDamage = nozzle->JetsDamage();
        nozzle->SetJetsDamage(damageMultipler * *savedDamage);
    }
    if (SoundManager) SoundManager->PlaySound(SoundsEnum::trommel_bonus_slow_time);
}

void BonusTimeSlow::ActivateUpdate() {
    // The curve is read by the share of the duration that has passed, from 0 to 1.
    const float scale = slowAffection.Evaluate(Clamp01(realTimeElpased / duration));
    Time::SetScale(scale);
    // The step shrinks with the scale, so physics keeps its rate in real time: at a scale of 0.5
    // the step is 0.01, still 50 steps a real second.
    Time::SetPhysicsStep(scale * NormalPhysicsStep);
}

void BonusTimeSlow::ActivateEnd() {
    Time::SetScale(1);
    Time::SetPhysicsStep(NormalPhysicsStep);
    const Ref<NozzleBase> nozzle = gameManager ? gameManager->Nozzle().Value() : nullptr;
    // The exchange empties the saved value as it is used, so it cannot be applied a second time.
    if (nozzle && savedDamage) nozzle->SetJetsDamage(*std::exchange(savedDamage, std::nullopt));
}

}  // namespace TrommelGame
