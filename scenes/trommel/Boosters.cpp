/*
 * Fills the trommel's booster rack with four boosters and gives them their particle templates. Add
 * returns each booster, and what it needs beyond the common arguments is set on it straight away.
 * Effects with a single burst go through Burst.
 */
#include "scenes/trommel/Boosters.h"

#include "engine/particles/ParticleSystem.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/trommel/boosters/BoosterActors.h"
#include "scenes/BoosterRack.h"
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
}  // namespace

void BuildBoosters() {
    using enum MinigameModificators;
    const BoosterRack boosters{CreateObject("Boosters"), MinigameManager::MinigameName_TrommelGame_Key, 15};
    auto& doubleScore = boosters.Add<DoubleScoreBoosterActor>("DoubleScore0", GoldVision, 10);
    doubleScore.multipler = 2;
    doubleScore._stoneCleanupParticleTemplate = Burst("ScoreSparkle", Effects::Stars(Gold, 8));
    boosters.Add<DoubleSteramBoosterActor>("DoubleStream0", ItemsAdd, 10).nozzleChngingParticleTemplate =
        Burst("NozzleSwap", Effects::Sparks(Cyan, 16));
    auto& wave = boosters.Add<ForceWaveBoosterActor>("ForceWave0", ForceWave, 2);
    // The blast is recoloured before Burst receives it, since the template is made from the
    // settings as they are at the call.
    ParticleSettings ring = Effects::Blast(6);
    ring.colors = {Sky, White};
    wave.waveParticles = Burst("ForceWave", ring);
    wave.crackVFX = Burst("Crack", Effects::Dust(1));
    auto& slow = boosters.Add<TimeSlowBoosterActor>("TimeSlow0", TimeSlow, 6);
    // The factor creeps from 0.4 to 0.5 over the first four fifths and climbs to 1 in the last
    // one, so the normal pace returns gradually and not with a jump.
    slow.slowAffection = Curve{{0, 0.4f}, {0.8f, 0.5f}, {1, 1}};
}

}  // namespace TrommelGame
