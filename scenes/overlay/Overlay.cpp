/*
 * Assembles the interface over a minigame: a camera of its own, a canvas, the HUD, the popups and
 * the results. BuildOverlay creates them from back to front, as later siblings lie over earlier
 * ones, and returns the handles to them. Some parts depend on the options, others on whether there
 * is a GameFlowController.
 */
#include "scenes/overlay/Overlay.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/MinigameAdsBanner.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/OnlineScreens.h"
#include "scenes/overlay/OverlayHud.h"
#include "scenes/overlay/OverlayPopups.h"
#include "scenes/overlay/ResultPopups.h"
#include "scenes/overlay/TournamentTimer.h"
#include "ui/widgets/CanvasRoot.h"

namespace {

/// Over every camera of a game's own.
constexpr float CameraDepth = 10;
constexpr float CanvasDistance = 100;

Camera& AddUICamera() {
    Camera& camera = CreateObject("UICamera").AddComponent<Camera>();
    camera.orthographic = true;
    // The size is half the visible height in world units: a canvas 1920 high at 100 units per
    // world unit would give 9.6.
    camera.orthographicSize = Canvas::ReferenceSize.y / 2 / Overlay::CanvasUnitsPerWorldUnit;
    camera.depth = CameraDepth;
    // Draws the UI layer alone and clears no background, so the game's picture stays visible
    // beneath.
    camera.cullingMask = 1u << Layers::UI;
    camera.background = Camera::Background::None;
    return camera;
}

}  // namespace

Overlay BuildOverlay(const OverlayOptions& options) {
    Camera& camera = AddUICamera();
    SceneObject& canvas = CreateObject("Overlay").SetLayer(Layers::UI);
    kit::MakeScreenCanvas(canvas).UseCamera(camera, CanvasDistance);

    // First on the canvas, so what is made later lies above it and gets a press before it does.
    SceneObject& touchLayer = kit::Node(canvas, "TouchLayer");
    SceneObject& safeArea = kit::Node(canvas, "SafeArea");
    SceneObject& gameLayer = kit::Node(safeArea, "GameLayer");
    auto& canvasRoot = canvas.AddComponent<CanvasRoot>();
    canvasRoot._safeAreaTransform = LayoutTransform::Of(safeArea);

    const OverlayHud hud = AddOverlayHud(safeArea, options);
    // Decided once: a controller that appears later adds nothing to this overlay.
    const bool isOnline = static_cast<bool>(Lobby::Controller::GameFlowController::Instance());
    if (isOnline) AddTournamentTimer(safeArea);
    Ref<GameStartCountdownPopup> countdown;
    if (options.countdown) countdown = AddCountdownPopup(canvas);
    GameRulesPopup& rules = AddRulesPopup(canvas, options.gameKey, options.ruleCount);
    AddPausePopup(canvas);
    SceneObject& resultLayer = kit::Node(canvas, "ResultLayer");
    AddResultPopups(resultLayer);
    if (isOnline) AddOnlineScreens(canvas);
    canvas.AddComponent<ResourceSpendViewController>();
    canvas.AddComponent<MinigameAdsBanner>();

    return {.touchLayer = touchLayer,
            .gameLayer = gameLayer,
            .hudLayer = hud.content,
            .resultLayer = resultLayer,
            .camera = camera,
            .canvasRoot = canvasRoot,
            .hud = hud.view,
            .rules = rules,
            .countdown = countdown,
            .score = hud.score};
}
