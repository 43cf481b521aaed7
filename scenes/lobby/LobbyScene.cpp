/*
 * Builds the lobby from back to front and wires it at the end. BuildScene first makes the objects
 * that stand outside the canvas, then one canvas with a backdrop, a safe area for the pages and
 * bars, and full-screen layers over both. References to the canvas, camera, counters and layers
 * travel in a Frame, which is handed to the builders of pages, popups and tips, so it must be
 * complete before the first of them runs. RegisterResources stands apart from this: it registers
 * the layer name that BlockSwipes looks up, and the offers' templates.
 */
#include "scenes/lobby/LobbyScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/AudioClipPlayer.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/BackKey.h"
#include "lobby/competition/leaderboard/MainViewLeadersPart.h"
#include "lobby/competition/wheels/MainViewSpinPart.h"
#include "lobby/controllers/GamesLauncher.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/screens/games/MainViewGamePart.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/shop/MainViewShopPart.h"
#include "lobby/screens/social/MainViewSocialPart.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Bars.h"
#include "scenes/lobby/Pages.h"
#include "scenes/overlay/Overlay.h"
#include "ui/popups/PopupButtons.h"
#include "ui/tweens/LookTweens.h"
#include "ui/widgets/CanvasRoot.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;

Camera& AddCamera() {
    Camera& camera = CreateObject("UICamera").AddComponent<Camera>();
    camera.orthographic = true;
    // An orthographic size is half the height of the view in world units. Half the canvas is 1920
    // / 2 = 960 canvas units, and the division turns these into world units, so the view covers
    // the canvas from top to bottom.
    camera.orthographicSize = Canvas::ReferenceSize.y / 2 / Overlay::CanvasUnitsPerWorldUnit;
    return camera;
}

/// The gradient behind the pages is the camera's sky, which paints each pixel once and opaque, where a picture in
/// the canvas would be blended over a sky that nothing sees.
void AddBackdrop(SceneObject& canvas) {
    Atmosphere::Current().sky = {.top = UIPalette::Purple, .bottom = UIPalette::Night};
    SceneObject& ground = Node(canvas, "Backdrop");
    Picture(ground, "Rays", ShapeSprite("rays"), Center(Vec2(1500), {0, 260}), UIPalette::White.WithAlpha(0.16f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -3};
}

void AddMusic() {
    SceneObject& object = CreateObject("Music");
    auto& player = object.AddComponent<Audio::AudioClipPlayer>();
    player.source = object.AddComponent<AudioSource>();
    player.source->loop = true;
    player.clip = SoundsEnum::lobby_music;
    player.outputMixer = SoundOutputMixers::Music;
}

SceneObject& AddMainView(SceneObject& parent) {
    SceneObject& view = Node(parent, "MainView");
    view.AddComponent<MainUIView>();
    auto& switcher = view.AddComponent<MainUIViewPartsSwitcher>();
    switcher._canvasTransform = LayoutTransform::Of(view);
    switcher._maxSpeed = 0.11f;
    switcher._smoothTime = 0.04f;
    // Pairs of distance and speed: 1 up to a distance of 0.6, then down to 0.08 at 1. The last
    // value stays above zero.
    switcher._speedByDistance = {{0, 1}, {0.6f, 1}, {1, 0.08f}};
    view.AddComponent<PartsGestureSwitcher>();
    return view;
}

// Part is deduced from the builder, so the component that is added always fits the function that
// fills it. The type must still be passed to match, as it sets the page's name, its stored part
// type and its top inset.
template <class Part>
void AddPage(const Frame& frame, SceneObject& view, PartTypes type, void (*build)(const Frame&, Part&, SceneObject&)) {
    SceneObject& page = Node(view, EnumName(type) + "Page");
    auto& part = page.AddComponent<Part>();
    part._partType = type;
    const bool hasStickyBar = type == PartTypes::Spin || type == PartTypes::Game;
    // On a full canvas, Spin and Game start at 160 + 140 = 300 and keep 1920 - 300 - 200 = 1420.
    // The other pages start at 160 and keep 1560.
    const float top = CounterBarHeight + (hasStickyBar ? StickyBarHeight : 0);
    build(frame, part, Node(page, "Area", Fill({.top = top, .bottom = TabBarHeight})));
}

// The fade is a prototype for the UIManager: a tap area that goes back when it is tapped, with a
// BackKey beside it and a tween from clear to dim. The tween starts disabled, so it does not run
// by itself, and ignores the time scale, so dimming still works while game time is stopped.
SceneObject& AddPopupStack(SceneObject& canvas) {
    SceneObject& stack = Node(canvas, "PopupStack");
    Button& fade = TapArea(stack, "Fade");
    fade.onClick.AddListener(fade.Object().AddComponent<BackButton>(), &BackButton::OnClick);
    fade.Object().AddComponent<BackKey>();
    auto& dimming = fade.Object().AddComponent<MBTweenColor>();
    dimming.startColor = UIPalette::Dim.WithAlpha(0);
    dimming.endColor = UIPalette::Dim;
    dimming.duration = 0.18f;
    dimming.ignoreTimeScale = true;
    dimming.SetEnabled(false);

    auto& manager = stack.AddComponent<UIManager>();
    manager.backgroundFadePrototype = fade.Object();
    manager.canvasTransform = stack;
    return stack;
}

}  // namespace

void BuildScene() {
    AddMusic();
    CreateObject("GamesLauncher").AddComponent<GamesLauncher>();
    CreateObject("TicketSpend").AddComponent<ResourceSpendViewController>();
    Camera& camera = AddCamera();
    SceneObject& canvas = CreateObject("Lobby").SetLayer(Layers::UI);
    Canvas& pages = MakeScreenCanvas(canvas);
    pages.UseCamera(camera);
    // Nothing solid stands in the world before the pages, so they need not test each pixel's depth against it.
    pages.overScenery = true;
    AddBackdrop(canvas);
    // Pages, ticker and bars go in here, while the backdrop and the popup layers hang on the
    // canvas itself and reach the screen's edges.
    SceneObject& safeArea = Node(canvas, "SafeArea");
    canvas.AddComponent<CanvasRoot>()._safeAreaTransform = LayoutTransform::Of(safeArea);

    SceneObject& view = AddMainView(safeArea);
    AddTicker(safeArea);
    AddTabBar(safeArea);
    // The braces evaluate their members in the order written, and each call adds a node, so this
    // order is also the stacking order: tips over flights, flights over popups. Swapping members
    // would change what covers what.
    const Frame frame{.canvas = canvas,
                      .camera = camera,
                      .counters = AddCounterBars(safeArea),
                      .popupStack = AddPopupStack(canvas),
                      .popupLayer = Node(canvas, "Popups"),
                      .flightLayer = Node(canvas, "Flights"),
                      .tipsLayer = Node(canvas, "Tips")};

    // The pages are filled only now because their builders need the Frame, but they still lie
    // behind the bars: their parent view was added to the safe area before them.
    AddPage(frame, view, PartTypes::Shop, BuildShopPage);
    AddPage(frame, view, PartTypes::Spin, BuildSpinPage);
    AddPage(frame, view, PartTypes::Game, BuildGamePage);
    AddPage(frame, view, PartTypes::Leaders, BuildLeadersPage);
    AddPage(frame, view, PartTypes::Social, BuildSocialPage);
    BuildSettings(frame);
    BuildOffers(frame);
    BuildChallengeScreens(frame);
    BuildRewardPresentation(frame);
    BuildTips(frame);
    // Runs after the last builder, when the objects made above all exist.
    WireScene();
}

void RegisterResources() {
    ScenePhysicsSettings::Register(SceneNames::DefaultSceneName, {.Names = {PartsGestureSwitcher::BlockingLayerName}});
    RegisterOfferTemplates();
}

}  // namespace LobbyScene
