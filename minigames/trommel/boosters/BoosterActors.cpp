/*
 * Runs the trommel's boosters by hooking the framework's trigger and cooldown steps: the trigger
 * applies an effect, and the cooldown takes it back where there is something to undo. Double score
 * and slow time change a number on the game or its nozzle, double stream exchanges the nozzle
 * through a timed routine, and the force wave strikes once and holds further launches. The
 * services are looked up in DependencyInitialize, which has to run before a trigger can have any
 * effect on the game.
 */
#include "minigames/trommel/boosters/BoosterActors.h"

#include "app/audio/SoundsEnum.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/time/Timers.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "minigames/trommel/nozzle/NozzleBase.h"
#include "minigames/trommel/stones/StoneBase.h"

namespace TrommelGame {

namespace {
constexpr float EffectSeconds = 5;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine DestroyLater(Ref<DependancyContainer> container, Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    // The object may have gone during the wait, so it is tested only now.
    if (!object) co_return;
    if (container) {
        container->Destroy(object);
    } else {
        Destroy(object);
    }
}

// With the boosters' default times the water stops at once, the puff comes after 0.7 s and the new
// nozzle after about 0.82 s. The nozzle is exchanged even when there is no effect to show.
Routine SwapNozzle(Ref<GameManager> game, Ref<SceneObject> effectTemplate, Ref<SceneObject> effectParent,
                   NozzleType type, float waterTurnOffTime, float particleSpawnOffsetTime) {
    if (!game) co_return;
    game->SetWaterSteramEnabled(false);
    co_await Seconds(waterTurnOffTime);
    // Read after the wait, so that the puff appears at the nozzle that is mounted by then.
    const Ref<NozzleBase> nozzle = game->Nozzle().Value();
    if (effectTemplate && nozzle && nozzle->JetsRoot()) {
        const Ref<SceneObject> jets = nozzle->JetsRoot();
        SceneObject& puff = Instantiate(*effectTemplate, jets->Position(), NoRotation, effectParent);
        // Hanging the puff on the jets makes it follow them, while keeping the world pose leaves
        // it where it was created.
        puff.SetParent(jets, Keep::WorldPose);
        Destroy(puff, EffectSeconds);
    }
    co_await Seconds(particleSpawnOffsetTime);
    game->CreateNozzle(type);
}

void DoubleScoreBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameBoosterActor::DependencyInitialize(container, lifetime);
    _container = dynamic_cast<DependancyContainer*>(&container);
    _gameManager = container.GetService<TrommelGame::GameManager>();
}

// The multiplier lasts for the whole active state, and so does the score subscription, which is
// tied to _activeStateDisposable and ends in StateCooldown. The sound plays even without a game
// manager.
void DoubleScoreBoosterActor::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    if (_gameManager) _gameManager->SetScoreMultiplier(multipler);
    PlaySound(SoundsEnum::shared_powerup_powerupScoreIn);
    if (!_gameManager) return;
    _gameManager->OnScoreEmitted()
        .Subscribe([this](const MinigameScoreData& score) {
            // Scores from other emitters still count, but only stones leave a sparkle.
            if (score.Emitter && score.Emitter->GetEmitterType() == "stone")
                OnStoneCleanup(score.Emitter->GetEmitWorldPosition());
        })
        .AddTo(*_activeStateDisposable);
}

void DoubleScoreBoosterActor::OnStoneCleanup(Vec3 position) {
    if (!_stoneCleanupParticleTemplate) return;
    SceneObject& sparkle = Instantiate(*_stoneCleanupParticleTemplate, position, NoRotation);
    if (_container) _container->Appropriate(sparkle);
    // This timer has a lifetime of its own, apart from the active state's. A stone washed just
    // before the cooldown therefore still gets its sparkle removed five seconds later.
    After(EffectSeconds)
        .Subscribe([container = _container, sparkle = Ref<SceneObject>(sparkle)] {
            if (sparkle && container) container->Destroy(sparkle);
        })
        .AddTo(*_delayedDestroyTimerDisposable);
}

// Clear ends the subscription but leaves the lifetime usable for the next trigger, which Dispose
// would not. The multiplier goes back to a plain 1, not to a remembered value.
void DoubleScoreBoosterActor::StateCooldown() {
    _activeStateDisposable->Clear();
    if (_gameManager) _gameManager->SetScoreMultiplier(1);
    MinigameBoosterActor::StateCooldown();
}

void DoubleScoreBoosterActor::Dispose() {
    _activeStateDisposable->Dispose();
    _delayedDestroyTimerDisposable->Clear();
    MinigameBoosterActor::Dispose();
}

void DoubleSteramBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameBoosterActor::DependencyInitialize(container, lifetime);
    gameManager = container.GetService<TrommelGame::GameManager>();
}

void DoubleSteramBoosterActor::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    PlaySound(SoundsEnum::trommel_bonus_doublenozzle);
    EnableDoubleStream();
}

void DoubleSteramBoosterActor::StateCooldown() {
    MinigameBoosterActor::StateCooldown();
    EnableDefaultStream();
}

// Only starts the routine and returns, so the second jet arrives a little after the trigger and
// the delay uses up active time.
void DoubleSteramBoosterActor::EnableDoubleStream() {
    StartRoutine(SwapNozzle(gameManager, nozzleChngingParticleTemplate, Object(), NozzleType::Double, waterTurnOffTime,
                            particleSpawnOffsetTime));
}

void DoubleSteramBoosterActor::EnableDefaultStream() {
    StartRoutine(SwapNozzle(gameManager, nozzleChngingParticleTemplate, Object(), NozzleType::Default, waterTurnOffTime,
                            particleSpawnOffsetTime));
}

void ForceWaveBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameBoosterActor::DependencyInitialize(container, lifetime);
    _generator = container.GetService<ChunkGenerator>();
}

void ForceWaveBoosterActor::StateTriggered() {
    MinigameBoosterActor::StateTriggered();
    // The particles last one second longer than Duration().
    if (waveParticles) Destroy(Instantiate(*waveParticles, Vec3(0), NoRotation), Duration() + 1);
    // GetAliveStones returns a separate list of the solid, moving stones, so breaking some of them
    // in Check cannot disturb the loop.
    if (_generator && _generator->CurrentChunk().Value())
        _stoneBases = _generator->CurrentChunk().Value()->GetAliveStones();
    Check();
    PlaySound(SoundsEnum::shared_powerup_powerupSpecialIn);
    PlaySound(SoundsEnum::trommel_water_forcewave);
    // Stops the wave's launch clock for _pauseTime; stones that are already moving carry on.
    if (_generator) _generator->PauseGeneration();
}

void ForceWaveBoosterActor::Check() {
    for (const Ref<StoneBase>& stone : _stoneBases) {
        // With the default distance of 35, a stone at depth 35 is hit and one at 36 is left alone.
        if (!stone || stone->Object().Position().z > _distance) continue;
        stone->DropAffection(stone->Object().Position() + Axis::Forward, 100, 500);
        stone->Destruction(damage, true);
        // The list held only solid stones, so a cracked one here was broken by this very blow.
        if (stone->StoneState().Value() == StoneBase::State::Cracked && crackVFX)
            Destroy(Instantiate(*crackVFX, stone->Object().Position(), NoRotation), EffectSeconds);
    }
}

void TimeSlowBoosterActor::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameTimeSlowBooster::DependencyInitialize(container, lifetime);
    gameManager = container.GetService<TrommelGame::GameManager>();
}

void TimeSlowBoosterActor::StateTriggered() {
    MinigameTimeSlowBooster::StateTriggered();
    const Ref<NozzleBase> nozzle = gameManager ? gameManager->Nozzle().Value() : nullptr;
    if (!nozzle) return;
    // Kept for the cooldown: a damage of 10 becomes 50 with the default multiplier and returns to
    // 10. Without a nozzle nothing is saved, and nothing is given back.
    savedDamage = nozzle->JetsDamage();
    nozzle->SetJetsDamage(damageMultipler * *savedDamage);
}

void TimeSlowBoosterActor::StateCooldown() {
    const Ref<NozzleBase> nozzle = gameManager ? gameManager->Nozzle().Value() : nullptr;
    // The exchange empties the saved value, so a further cooldown without a new trigger leaves the
    // damage alone.
    if (nozzle && savedDamage) nozzle->SetJetsDamage(*std::exchange(savedDamage, std::nullopt));
    MinigameTimeSlowBooster::StateCooldown();
}

}  // namespace TrommelGame
