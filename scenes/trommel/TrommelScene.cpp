/*
 * Assembles the trommel's scene: camera, drum, triggers, waves, boosters and screens round one
 * GameManager, all wired together at the end. The drum's axis is the world's z axis, with the
 * camera near its open end, so stones roll towards the player and fall out in front, where trigger
 * boxes wait for them. The screens extend the shared overlay with a level bar, messages, a swipe
 * hint and a joystick. RegisterResources stands apart from this and sets up the physics layers.
 */
#include "scenes/trommel/TrommelScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/controls/NozzleControls.h"
#include "minigames/trommel/drum/CameraController.h"
#include "minigames/trommel/hud/TrommelHud.h"
#include "minigames/trommel/stones/StoneBase.h"
#include "scenes/Colliders.h"
#include "scenes/kit/Joystick.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "scenes/trommel/Boosters.h"
#include "scenes/trommel/TrommelArt.h"
#include "scenes/trommel/Waves.h"
#include "ui/tweens/MBTweenAnimation.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/TransformTweens.h"
#include "ui/widgets/EffectsPool.h"
#include "ui/widgets/ProgressBar.h"

using namespace kit;

namespace TrommelGame {

namespace {
/// Wide enough to aim on a monitor: about a third of the screen to each side.
constexpr float JoystickMillimetres = 18;

CameraController& BuildCamera() {
    // The camera sits close to the axis and looks slightly down, at a point 5.5 below it, because
    // the stones roll along the drum's floor.
    Camera& camera = CreateMainCamera({0, -1.5f, -10}, {0, -5.5f, 24}, 66);
    camera.nearClipPlane = 1;
    camera.farClipPlane = 90;
    auto& controller = camera.Object().AddComponent<CameraController>();
    controller.currentCamera = camera;

    // Fog is measured from the camera at z = -10. The back wall at z = 42 is 52 away, halfway
    // between 34 and 70, so with linear fog it keeps about half its colour. Moving the camera or
    // changing the drum's depth shifts this.
    Atmosphere& air = Atmosphere::Current();
    air.sky = {.top = Color::Hex(0x1B1750), .bottom = Color::Hex(0x3D8BF2)};
    air.light.towardsSun = {0.2f, 0.7f, -0.7f};
    // The far end of the drum sinks into the dark.
    air.fog = {.enabled = true, .color = Color::Hex(0x1F1D33), .start = 34, .end = 70};
    return controller;
}

void AddLevelBar(const Overlay& overlay) {
    SceneObject& strip = Pill(overlay.hudLayer, "Level", Top({760, 96}, {0, Overlay::HudBarHeight + 10})).Object();
    auto& indicator = strip.AddComponent<TrommelDrellingLevelingIndicator>();
    indicator.scoreDamping = 0.35f;
    Image& current = Pill(strip, "Current", Left(Vec2(84), {6, 0}), UIPalette::Purple);
    indicator.curLevelText = Label(current.Object(), "Number", "1", Style::Heading);
    Image& next = Pill(strip, "Next", Right(Vec2(84), {6, 0}), UIPalette::Orange);
    indicator.nextLevelText = Label(next.Object(), "Number", "2", Style::Heading);
    Icon(next.Object(), "crown", TopRight(Vec2(40), {-8, -14}));

    // The bar grows from the left end of its track, inside a rim.
    constexpr float Rim = 7;
    // The insets leave room for the round badges: each takes 6 + 84 = 90 units at its end, and 14
    // more stay free before the track starts.
    Image& track = Pill(strip, "Track", Fill({.left = 104, .right = 104, .top = 24, .bottom = 24}), UIPalette::Ink);
    // The anchors stretch the bar over the track's height, less a rim above and below: 96 - 48 =
    // 48 for the track, 34 for the bar. Its width starts at 0, and the pivot at the left end makes
    // it grow to the right.
    Image& bar = Pill(
        track.Object(), "Bar",
        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .position = {Rim, 0}, .size = {0, -2 * Rim}},
        UIPalette::Yellow);
    auto& progress = track.Object().AddComponent<ProgressBarLayout>();
    progress.parent = track.Layout();
    progress.value = bar.Layout();
    // Both rims together, so that a full bar also stops short of the right end. The track is 760 -
    // 208 = 552 wide, which leaves 538 for the bar.
    progress.padding = 2 * Rim;
    indicator.progressBar = progress;

    ShowHide pop(strip);
    auto& grow = pop.Add<MBTweenScale>(0.35f);
    grow.target = next.Object();
    grow.startScale = Vec3(1);
    grow.endScale = Vec3(1.25f);
    indicator.scaleAnimation = pop.Animation();
}

// The component sits on the owner while the fade and the pop act on the panel inside it, so hiding
// the panel does not touch the component. The text stays empty until there is a message.
void AddMessages(const Overlay& overlay) {
    SceneObject& owner = Node(overlay.gameLayer, "Messages");
    auto& messages = owner.AddComponent<TrommelUIOSDMessages>();
    Image& panel = Pill(owner, "Panel", Center({860, 150}, {0, 330}), UIPalette::Ink.WithAlpha(0.7f));
    messages.mainText = Label(panel.Object(), "Text", "", Style::Title.Sized(70).Colored(UIPalette::Yellow), Fill(20));
    messages.showAnimation = ShowHide(owner, panel.Object()).Fade(panel.Object()).Pop(panel.Object()).Animation();
}

void AddTutorialArrows(const Overlay& overlay) {
    SceneObject& hint = Node(overlay.hudLayer, "SwipeHint", Bottom({600, 150}, {0, 90}));
    auto& arrow = hint.AddComponent<TutorialArrow>();
    arrow.chngeTime = 0.25f;
    Icon(hint, "back", Left(Vec2(70)));
    Icon(hint, "next", Right(Vec2(70)));
    // Read in order and round again, the places sweep to the right and back. The two inner ones
    // come twice, because each step of the sweep is a hand object of its own.
    for (const float x : {-150.f, -60.f, 60.f, 150.f, 60.f, -60.f}) {
        Image& hand = Icon(hint, "hand", Center(Vec2(110), {x, -10}));
        hand.Object().SetName("Hand");
        arrow.arrowsObjects.push_back(hand.Object());
    }
}

void AddJoystick(const Overlay& overlay) {
    SceneObject& holder = Node(overlay.touchLayer, "Controls");
    auto& control = holder.AddComponent<TrommelUIFreeJoystickControl>();
    // The radius has to be set before ControlRadiusPixels is asked for, or the joystick would be
    // drawn to a different size than the one it steers with.
    control.controlRadiusMillimeters = JoystickMillimetres;
    FloatingJoystick& look = Joystick(holder, control.ControlRadiusPixels(), JoystickWays::Sideways);
    // The picture asks the control for its centre and stores no copy. It captures a Ref, not a
    // plain reference, so that once the control is gone the answer is "no centre" and not a read
    // of a dead object.
    look.centreSource = [control = Ref<TrommelUIFreeJoystickControl>(control)] {
        return control ? control->Centre() : std::nullopt;
    };
}

void BuildScreens() {
    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_TrommelGame_Key, .addHud = HudOfClass<TrommelHUD>});
    // The score component lives on the very object whose text it writes.
    overlay.score->Object().AddComponent<MinigameScoresLabel>().scoresLabel = overlay.score;
    AddLevelBar(overlay);
    AddMessages(overlay);
    AddTutorialArrows(overlay);
    AddJoystick(overlay);
    auto& debug = Node(overlay.gameLayer, "DebugInfo").AddComponent<TrommelUIDebugInfo>();
    debug.chunkNameText = Label(debug.Object(), "Chunk", "", Style::Tag.FlushLeft(), BottomBand(50, 40, 40));
}

void BuildTriggers(GameManager& run) {
    // Stones that leave the drum in front are missed; those that fly further are swept away.
    SceneObject& missed = CreateObject("MissedStones", {0, 0, -2.5f});
    // One unit deep round z = -2.5, so a stone on its way out meets it between z = -2 and -3, well
    // before the second box.
    AddBoxTrigger(missed, {40, 40, 1});
    missed.AddComponent<MissedStoneDestroyer>();
    // This box belongs to the run's own object, so its contacts are reported there. With that
    // object at the origin it spans z = -15 to -9, and it is wider than the first to catch stones
    // that fly off at an angle.
    AddBoxTrigger(run.Object(), {60, 60, 6}, {0, 0, -12});
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<GameManager>();
    run.SetMinigameName(run.MinigameKey());
    run.backgroundMusicClipName1 = SoundsEnum::trommel_music;
    // On the drum's axis, because the nozzle templates place their jets StoneTrack below their
    // origin. Off the axis, the spouts would leave the path of the stones as the arm turns.
    run.nozzleSpawnPoint = CreateObject("NozzleSpawn", {0, 0, 0});
    run.nozzleTemplates = {NozzleTemplate(NozzleType::Default), NozzleTemplate(NozzleType::Double)};
    run.sceneMainCamera = BuildCamera().currentCamera;

    BuildDrum();
    BuildTriggers(run);
    CreateObject("Effects").AddComponent<EffectsPool>();
    CreateObject("Waves").AddComponent<ChunkGenerator>()._genSettings = WaveSettings();
    BuildBoosters();
    BuildScreens();
    // Has to stay last: the wiring runs over a scene in which the drum, the waves, the boosters
    // and the screens already exist.
    WireScene({run});
}

void RegisterResources() {
    LayerNames layers;
    layers.Names = {"Stone", "BackWall", "Debris"};
    // Ties the constants to the order of the names above: Stone is 8, BackWall 9 and Debris 10. A
    // layer inserted between them needs both lists changed.
    static_assert(StoneLayer == Layers::FirstFree && BackWallLayer == StoneLayer + 1 && DebrisLayer == StoneLayer + 2);
    // A stone's crumbs start at 0.3 of its radius from its centre, inside its collider, and would
    // be thrown out violently if the two could touch.
    layers.Ignore("Debris", "Stone");
    // The crumbs also start close enough together to overlap. They still collide with the back
    // wall, which is not ignored.
    layers.Ignore("Debris", "Debris");
    ScenePhysicsSettings::Register(SceneNames::TrommelGameSceneName, std::move(layers));
}

}  // namespace TrommelGame
