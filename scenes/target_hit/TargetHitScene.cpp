/*
 * Puts the whole scene together in code. BuildScene makes the run controller, then has BuildPlay
 * create the goose, camera, hit zones, chef, knives and crowd and hand them to the controllers
 * that use them; the pond, the overlay and the final wiring follow. Much of the order matters,
 * because later steps look up or refer to objects that earlier ones made. RegisterResources stands
 * apart: it names the physics layers, by which the knives, zones and ground are told apart.
 */
#include "scenes/target_hit/TargetHitScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetGenerator.h"
#include "minigames/target_hit/TargetHitMinigameInstance.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "scenes/art/Crowd.h"
#include "scenes/art/Effects.h"
#include "scenes/overlay/Overlay.h"
#include "scenes/target_hit/Cast.h"
#include "scenes/target_hit/Knives.h"
#include "scenes/target_hit/Pond.h"
#include "scenes/target_hit/WaveTables.h"

namespace TargetHit {

namespace {
constexpr float ChefDepth = 16;
// The knives start 1.5 in front of the chef, at z 14.5, and follow him if ChefDepth changes.
const Vec3 KnivesOrigin{0, 6.5f, ChefDepth - 1.5f};

// The collider is on a child, which alone gets the target layer. It is a trigger, so knives are
// noticed by it but not pushed away.
SceneObject& ZoneTemplate(int index) {
    SceneObject& zone = CreateTemplate(fmt::format("Zone{}", index));
    SceneObject& trigger = zone.AddChild("Trigger");
    trigger.SetLayer(ScenePhysicsSettings::NameToLayer(SceneNames::TargetHitSceneName, TargetLayer));
    trigger.AddComponent<MeshCollider>().isTrigger = true;
    trigger.AddComponent<TargetZoneController>();
    return zone;
}

/// Zones for the rings, with their points; only the bullseye has stars.
void BuildZones(TargetGenerator& generator, const Ref<SceneObject>& perfect) {
    // The index pairs each zone with its ring, innermost first: zone 0 is worth 5 points, zone 2
    // is worth 1. The count has to match RingScores.
    for (int i = 0; i < 3; ++i) {
        TubeCollider zone{.targetZoneController = ZoneTemplate(i)};
        zone.tubeColliderSettings.baseScore = RingScores[i];
        if (i == 0) {
            ParticleSettings stars = Effects::Stars(Palette::Gold, 14);
            stars.speed = {3, 7};
            // The stars are attached to the innermost ring's visual, so the rings must have been
            // built by BuildCarrier already.
            zone.tubeColliderSettings.starsVFX = AddParticles(*generator.tubeVisuals[0], "Stars", stars, {0, 0.4f, 0});
            zone.tubeColliderSettings.perfectsVFX = {perfect};
        }
        generator.hitZones.push_back(zone);
    }
    // Called once, after the last zone is in the list, so that it finds all three.
    generator.GenerateHitZones();
}

GameModel& BuildModel(const Carrier& carrier) {
    // Above and behind the goose, looking down on her rings so that they show as rings.
    Camera& camera = CreateMainCamera({0, 15, -19}, {0, 2, 8}, 55);
    camera.farClipPlane = 160;
    auto& model = CreateObject("GameModel").AddComponent<GameModel>();
    model._camera = camera;
    // The field of view and the look point repeat the values given to CreateMainCamera above.
    // Change them in both places, or the model will describe another view than the camera has.
    model.verticalFov = 55;
    model.lookPoint = {0, 2, 8};
    model._target = carrier.umbrella;
    model._railMargin = 2.6f;
    model.knivesOrigin = KnivesOrigin;
    model.knivesRailMargin = 6;
    model.rotatingVelocity = 90;
    return model;
}

void AddScoreEffects(GameController& game) {
    // Going through RingScores gives every score a ring can yield both a plain and a doubled text.
    // A new ring value gets its texts without a change here.
    for (const int score : RingScores) {
        game.scoreVFXinfos.push_back({score, ScoreTextTemplate(score, false)});
        game.doubleScoreVFXinfos.push_back({score, ScoreTextTemplate(score, true)});
    }
    game.multiplyModeTemplate = MultiplyTemplate();
    game.multiplyModeRadius = {0.4f, 1.2f};
    game.multiplyModeDelay = {0.05f, 0.4f};
}

void AddSounds(GameController& game) {
    using namespace SoundsEnum;
    game._soundUmbrellaBreak = throwhit_umbrella_umbrellaBreak;
    game._soundUmbrellaShake = throwhit_umbrella_umbrellaShake;
    game._soundGooseHurts = {shared_goose_gooseScream01, shared_goose_gooseScream02};
    game._soundGooseHonks = {shared_goose_gooseHonk01, shared_goose_gooseHonk02, shared_goose_gooseHonk03,
                             shared_goose_gooseHonk04};
    game._soundGooseHit = shared_goose_gooseHit;
    game._soundGooseScream = shared_goose_gooseScream01;
    game._soundGooseShuffle = shared_goose_gooseShuffle;
    game._soundChefGrumbles = {throwhit_chef_chefGrumble01, throwhit_chef_chefGrumble02, throwhit_chef_chefGrumble03};
    game._soundChefChuckle = throwhit_chef_chefChuckle;
    game._soundChefClatter = throwhit_chef_kitchenClatter;
    game._soundPowerupMagnet = throwhit_umbrella_umbrellaMagnetHum;
    game._soundKnifeHitSpecial = throwhit_knife_knifeHitSpecial;
    game._soundKnifeHitSpecialBullseye = throwhit_knife_knifeHitSpecialBullseye;
}

ThrowController& BuildThrower() {
    auto& thrower = CreateObject("Knives").AddComponent<ThrowController>();
    thrower.data = LoadWaves();
    // A turn and a half: a knife leaves the chef's hand point up and arrives point down.
    thrower.torqueMultiplier = 540;
    // The plain knife keeps the default time threshold, while the cleaver has one of 25.
    thrower.throwInfos = {{.throwTemplate = KnifeTemplate(false)},
                          {.throwTemplate = KnifeTemplate(true), .throwTimeThreshold = 25}};
    thrower.destroyThrowedVFX = PoofTemplate();
    return thrower;
}

// The carrier comes first, since the model, the zones, the movement and the magnet all attach to
// it or refer to it. The movement must exist before the game and the contestant are given it.
TargetHitMinigameInstance& BuildPlay(MinigameManager& run) {
    const Carrier carrier = BuildCarrier();
    GameModel& model = BuildModel(carrier);
    BuildZones(carrier.generator, PerfectTemplate());
    auto& movement = carrier.root.AddComponent<Target::Movement>();

    auto& game = CreateObject("GameController").AddComponent<GameController>();
    game.archerTargetRoot = carrier.root;
    game._targetMovementObject = movement;
    game._chefController = BuildChef(ChefDepth);
    auto& contestant = carrier.root.AddComponent<TargetHitContestantController>();
    contestant._contestantAnimator = carrier.goose;
    contestant._movementScript = movement;
    game._contestantController = contestant;
    AddScoreEffects(game);
    AddSounds(game);

    BuildThrower();
    // Each kind gets a miss effect made for its own killY, negated because FailTemplate expects a
    // positive depth: a killY of -6 gives 6. The search finds the thrower that BuildThrower has
    // just made. The reference is const, but the template behind it can still be changed.
    for (const ThrowInfo& kind : FindComponent<ThrowController>()->throwInfos)
        kind.throwTemplate->failVFX = FailTemplate(-kind.throwTemplate->killY);

    AudienceMasterController& crowd = AddCrowd(CreateObject("Crowd"), run);
    for (const float side : {-1.f, 1.f}) {
        // The two groups mirror each other: the left one stands at x -10.5 turned by 35 degrees,
        // the right one at 10.5 turned by -35. Their seeds differ, 0 and 1.
        AddCrowdGroup(crowd, crowd.Object(), {.columns = 5, .rows = 3, .seed = side > 0 ? 1 : 0})
            .SetLocalPosition({side * 10.5f, 0, 9})
            .SetLocalEulerAngles({0, side * -35, 0})
            .SetLocalScale(1.6f);
    }
    game._audienceMaster = crowd;

    auto& play = CreateObject("TargetHit").AddComponent<TargetHitMinigameInstance>();
    // The magnet hangs from the flipper's object, 1 above its origin, and so moves and turns along
    // with it.
    auto& magnet = carrier.flipper.Object().AddChild("Magnet", {0, 1, 0}).AddComponent<MagnetController>();
    play._magnetController = magnet;
    (void)model;
    return play;
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<TargetHitMinigameManager>();
    // The run controller is passed in because the crowd is built with it, so it has to be made
    // before the play.
    TargetHitMinigameInstance& play = BuildPlay(run);
    run._minigameInstance = play;
    // The main camera is created within BuildPlay, so it can be fetched only after that call.
    run.sceneMainCamera = Camera::Main();
    run.backgroundMusicClipName1 = SoundsEnum::throwhit_throwhitMusic;
    BuildPond();

    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_TargetHit_Key, .addHud = HudOfClass<TargetHitHUD>});
    overlay.score->Object().AddComponent<TargetHitScoreLabel>().scoresLabel = overlay.score;
    // Comes last, when the run, the play and the overlay exist and their fields are filled.
    WireScene({run});
}

void RegisterResources() {
    LayerNames layers;
    // The names are set before the Ignore calls, which refer to layers by these names.
    layers.Names = {KnifeLayer, KnifeFallLayer, GroundLayer, TargetLayer};
    layers.gravity = {0, -18, 0};
    // Knives in flight go through the ground, and through each other; only shed ones stick in it.
    layers.Ignore(KnifeLayer, GroundLayer);
    // Covers all pairs of the two knife layers, each with itself and with the other; the mixed
    // pair is merely set twice. Flying knives still meet the target, and shed ones the ground.
    for (const char* other : {KnifeLayer, KnifeFallLayer}) {
        layers.Ignore(KnifeLayer, other);
        layers.Ignore(KnifeFallLayer, other);
    }
    ScenePhysicsSettings::Register(SceneNames::TargetHitSceneName, std::move(layers));
}

}  // namespace TargetHit
