#include "scenes/trommel/Boosters.h"

#include "engine/particles/ParticleSystem.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/trommel/boosters/BoosterActors.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"

using namespace Palette;

namespace TrommelGame {

namespace {
SceneObject& Burst(std::string name, ParticleSettings settings) {
    SceneObject& effect = CreateTemplate(std::move(name));
    AddParticles(effect, "Burst", std::move(settings));
    return effect;
}

template <class Booster>
Booster& AddBooster(SceneObject& parent, const char* name, MinigameModificators modificator, float seconds) {
    auto& booster = parent.AddChild(name).AddComponent<Booster>();
    booster._gameName = MinigameManager::MinigameName_TrommelGame_Key;
    booster._boosterName = name;
    booster._modificators = {modificator};
    booster.Init({.Duration = seconds, .Cooldown = 15});
    return booster;
}
}  // namespace

void BuildBoosters() {
    using enum MinigameModificators;
    SceneObject& boosters = CreateObject("Boosters");
    auto& doubleScore = AddBooster<DoubleScoreBoosterActor>(boosters, "DoubleScore0", GoldVision, 10);
    doubleScore.multipler = 2;
    doubleScore._stoneCleanupParticleTemplate = Burst("ScoreSparkle", Effects::Stars(Gold, 8));
    AddBooster<DoubleSteramBoosterActor>(boosters, "DoubleStream0", ItemsAdd, 10).nozzleChngingParticleTemplate =
        Burst("NozzleSwap", Effects::Sparks(Cyan, 16));
    auto& wave = AddBooster<ForceWaveBoosterActor>(boosters, "ForceWave0", ForceWave, 2);
    ParticleSettings ring = Effects::Blast(6);
    ring.colors = {Sky, White};
    wave.waveParticles = Burst("ForceWave", ring);
    wave.crackVFX = Burst("Crack", Effects::Dust(1));
    auto& slow = AddBooster<TimeSlowBoosterActor>(boosters, "TimeSlow0", TimeSlow, 6);
    slow.slowAffection = Curve{{0, 0.4f}, {0.8f, 0.5f}, {1, 1}};
}

}  // namespace TrommelGame
