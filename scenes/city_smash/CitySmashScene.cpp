/*
 * Assembles the whole game scene in code and registers the physics layers it plays on. A
 * GameManager is made first and filled step by step with the camera, sounds, crowd and touch zone,
 * while the effects are built early because the balls and the buildings both refer to them. The
 * level manager receives its templates by difficulty tier, and the screens pass touches on to the
 * goose. Wiring closes the sequence, when the objects it concerns are in place.
 */
#include "scenes/city_smash/CitySmashScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/TouchSurface.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashHUD.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/CitySmashScoreLabel.h"
#include "minigames/city_smash/ClearedBanner.h"
#include "minigames/city_smash/ForestController.h"
#include "minigames/city_smash/GameManager.h"
#include "minigames/city_smash/LevelManager.h"
#include "minigames/city_smash/PlayerController.h"
#include "scenes/art/Crowd.h"
#include "scenes/city_smash/CityArt.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/EffectsPool.h"

namespace CitySmash {

namespace {
using enum LevelManager::DifficultyLevel;

Camera& BuildCamera() {
    Camera& camera = CreateMainCamera({0, 17.5f, -4.5f}, {0, 0, 10.6f}, 61);
    camera.farClipPlane = 90;
    Atmosphere& air = Atmosphere::Current();
    // The fog takes the colour of the sky's lower edge and is complete at 85, before the far plane
    // at 90, so distant things fade out and are not seen being cut off.
    air.fog = {.enabled = true, .color = air.sky.bottom, .start = 45, .end = 85};
    return camera;
}

// Fields given in braces are lists of variants; the others hold one sound each.
void SetSounds(GameManager& run) {
    using namespace SoundsEnum;
    run._soundBreak = citysmash_destructable_destructablebreak;
    run._soundFireworkShot = citysmash_fireworks_fireworkshot;
    run._soundGooseHit = shared_goose_gooseHit;
    run._soundPlatAppear = citysmash_citysmashPlatAppear;
    run._soundPlatDisappear = citysmash_citysmashPlatDisappear;
    run._soundBounces = {citysmash_fireworks_fireworkBounce01, citysmash_fireworks_fireworkbounce02};
    run._soundMascotExplosions = {
        citysmash_fireworks_fireworkMascotExplosion01, citysmash_fireworks_fireworkMascotExplosion02,
        citysmash_fireworks_fireworkMascotExplosion03, citysmash_fireworks_fireworkMascotExplosion04};
    run._soundMascotLaughs = {citysmash_fireworks_fireworkMascotExplosion03};
    run._soundFireworkTrails = {citysmash_fireworks_fireworktrail01, citysmash_fireworks_fireworktrail02};
    run._soundfireworkExplosions = {citysmash_fireworks_fireworkExplosion01, citysmash_fireworks_fireworkExplosion02};
    run._soundGooseHurts = {shared_goose_gooseScream01, shared_goose_gooseScream02};
    run._soundGooseHonks = {shared_goose_gooseHonk01, shared_goose_gooseHonk02, shared_goose_gooseHonk03,
                            shared_goose_gooseHonk04};
}

// Hands the level manager its templates and the rules for moving between tiers. The stage and the
// effects must already exist.
void BuildLevels(Animator& stage, const CityEffects& effects) {
    auto& levels = CreateObject("Levels").AddComponent<LevelManager>();
    levels._platformObject = CreateObject("Platforms");
    levels._stagePlatform = stage;
    levels._platformSpawnPoints = {{0, 0, 0}};
    levels._wallsPrefab = WallsTemplate();

    const auto platforms = PlatformTemplates(effects);
    const auto arrows = ArrowTemplates();
    // Tables of pointers let one loop fill the manager's separately named fields. Their order is
    // the tier order, so it must match the order of the lists returned by PlatformTemplates and
    // ArrowTemplates.
    std::vector<Ref<PlatformController>>* platformTiers[] = {&levels._diff1Platforms, &levels._diff2Platforms,
                                                             &levels._diff3Platforms, &levels._diff4Platforms,
                                                             &levels._diff5Platforms};
    std::vector<Ref<SceneObject>>* arrowTiers[] = {&levels._diff1Arrows, &levels._diff2Arrows, &levels._diff3Arrows,
                                                   &levels._diff4Arrows, &levels._diff5Arrows};
    for (int tier = 0; tier < 5; ++tier) {
        *platformTiers[tier] = platforms[tier];
        *arrowTiers[tier] = arrows[tier];
        // The cast relies on the first five difficulty values being numbered from 0 in the same
        // order as the tiers.
        const auto level = static_cast<LevelManager::DifficultyLevel>(tier);
        levels._platformDifficultyLevels.push_back({{level}});
        levels._arrowDifficultyLevels.push_back({{level}});
    }
    // Two levels cleared in a row bring harder arrows, then three, and so on.
    levels._diffIncreaseArrowVictoryCount = {{"Swinging", 2}, {"Turning", 2}, {"Pairs", 3}, {"Three", 3}};
    // The count is 1 at every step, against 2 or 3 for the victories above.
    levels._diffDecreaseArrowLoseCount = {{"Swinging", 1}, {"Turning", 1}, {"Pairs", 1}, {"Three", 1}};
}

// Lays the interface over the scene: score, touch area and the banner for a cleared level.
void BuildScreens(GameManager& run, PlayerController& goose) {
    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_CitySmash_Key, .addHud = HudOfClass<CitySmashHUD>});
    overlay.score->Object().AddComponent<CitySmashScoreLabel>().scoresLabel = overlay.score;
    TouchSurface& touch = kit::TouchArea(overlay.touchLayer, "Touch");
    // Press and release go to the goose separately, so it can tell how long a touch is held.
    touch.onPress.AddListener(goose, &PlayerController::OnScreenPressed);
    touch.onRelease.AddListener(goose, &PlayerController::OnScreenReleased);
    run._touchZone = touch.Object();

    SceneObject& owner = kit::Node(overlay.gameLayer, "Cleared");
    auto& banner = owner.AddComponent<ClearedBanner>();
    banner.run = run;
    Image& panel = kit::Pill(owner, "Panel", kit::Center({760, 150}, {0, 120}), UIPalette::Ink.WithAlpha(0.7f));
    kit::Label(panel.Object(), "Text", kit::Term("CitySmash_Cleared"),
               kit::Style::Title.Sized(76).Colored(UIPalette::Yellow), kit::Fill(20));
    // The banner's animation acts on the panel, while the component sits on its parent.
    banner.showAnimation = ShowHide(owner, panel.Object()).Fade(panel.Object()).Pop(panel.Object()).Animation();
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<GameManager>();
    run.SetMinigameName(run.MinigameKey());
    run.sceneMainCamera = BuildCamera();
    run.backgroundMusicClipName1 = SoundsEnum::citysmash_citysmashMusic;
    SetSounds(run);

    CreateObject("Effects").AddComponent<EffectsPool>();
    const CityEffects effects = BuildEffects();
    // BuildGoose also fills the run's feather burst, through the reference passed in.
    PlayerController& goose = BuildGoose(run._featherBurst);
    goose._ballPrefab = FireworkTemplate(effects);
    Animator& stage = BuildStage();
    BuildDeathZone();
    BuildLevels(stage, effects);
    BuildPark();

    // Behind the far wall, which stands at z = 17.2.
    SceneObject& stands = CreateObject("Audience", {0, 0, 22.5f});
    run._audienceController = AddCrowd(stands, run);
    // Dereferences the controller set on the line above, so the two cannot be swapped.
    AddCrowdGroup(*run._audienceController, stands, {.columns = 9, .rows = 2, .seed = 3});

    BuildScreens(run, goose);
    // Comes last, after the run's references have been filled in.
    WireScene({run});
}

void RegisterResources() {
    LayerNames layers;
    // The position in this list gives a layer its number, counted from Layers::FirstFree, so it
    // must follow the Layer constants. The check below covers only the first and the ninth; an
    // exchange in between would still compile.
    layers.Names = {"Spawn", "Ball", "Bouncer", "Building", "DeathZone", "Muzzle", "Scenery", "Absorber", "LastFloor"};
    static_assert(Layer::Spawn == Layers::FirstFree && Layer::LastFloor == Layers::FirstFree + 8);
    // A new ball passes through the goose's zone, and no ball meets another.
    layers.Ignore("Spawn", "DeathZone");
    // Ball against DeathZone is deliberately not in these pairs: once a ball is on the Ball layer,
    // the goose's zone can register it.
    layers.Ignore("Spawn", "Spawn");
    layers.Ignore("Spawn", "Ball");
    layers.Ignore("Ball", "Ball");
    layers.Ignore("Ball", "Muzzle");
    // Scenery is cut off from the eight other layers named in the list above; a layer added there
    // needs adding here too if scenery is to ignore it.
    for (const char* layer : {"Spawn", "Ball", "Bouncer", "Building", "DeathZone", "Muzzle", "Absorber", "LastFloor"})
        layers.Ignore("Scenery", layer);
    ScenePhysicsSettings::Register(SceneNames::CitySmashSceneName, std::move(layers));
}

}  // namespace CitySmash
