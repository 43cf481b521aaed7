/*
 * Builds the dunk scene's objects and connects their components by reference; the play itself runs
 * in those components. BuildScene makes the run manager, the minigame and the game controller
 * first, since the builders of the hoop and the screens take that controller, then the player, the
 * hint, the camera and the screens, and last hands the filled run to WireScene. The hint is
 * shared: BuildCamera gives it to the camera's placement, and BuildScreens fills in its pointer,
 * frame and player. RegisterResources deals with collision layers alone and needs none of these
 * objects.
 */
#include "scenes/dunk/DunkScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/CameraController.h"
#include "minigames/dunk/CameraPositionController.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/DunkMasterHUD.h"
#include "minigames/dunk/DunkMasterMinigameInstance.h"
#include "minigames/dunk/DunkMasterScoreLabel.h"
#include "minigames/dunk/HintController.h"
#include "minigames/dunk/MotivationMessage.h"
#include "minigames/dunk/PlayersAggregator.h"
#include "minigames/framework/MinigameManager.h"
#include "scenes/dunk/Baller.h"
#include "scenes/dunk/Court.h"
#include "scenes/kit/Joystick.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"

namespace Dunk {
namespace {
using MinigameCommons::MinigameManager;

/// Where the character starts: straight ahead lie a springboard and the hoop.
constexpr Vec3 Start{0, BallerRadius, -13};
/// The camera's stand, behind and above the start.
constexpr Vec3 StandOffset{0, 17.5f, -14};
// Degrees below the horizontal. From 17.5 above the start, the middle of the view comes down to
// the start's height 17.5 / tan 36° = about 24 ahead: from z = -27 that is z = -3, just short of
// the court's middle.
constexpr float CameraPitch = 36;

// Rig, Lean and Zoom are nested so that following, leaning and zooming each have a node of their
// own and add up instead of overwriting one another. The stand lies outside the rig, so it keeps
// its place when the rig moves.
Camera& BuildCamera(PlayerController& player, HintController& hint) {
    SceneObject& stands = CreateObject("CameraStands");
    SceneObject& stand = stands.AddChild("Stand", Start + StandOffset);

    SceneObject& rig = CreateObject("CameraRig", Start + StandOffset);
    auto& follow = rig.AddComponent<CameraController>();
    follow.followTarget = player.Object();
    // A gentle lean: a few units at full steer.
    follow.horOffsetCurve = Curve::Linear(0, 0.2f);
    follow.vertOffsetCurve = Curve::Linear(0, 0.12f);
    SceneObject& lean = rig.AddChild("Lean");
    SceneObject& zoom = lean.AddChild("Zoom");
    follow.offsetRoot = lean;
    follow.zoomRoot = zoom;

    Camera& camera = CreateMainCamera(Start + StandOffset, Start + StandOffset + Vec3(0, -1, 1), 62);
    camera.Object().SetParent(zoom, Keep::LocalPose);
    // Replaces the pose that the camera was created with: from here the rig's nodes place it and
    // CameraPitch tilts it, so the look-at point above has no say in the final view.
    camera.Object().SetLocalPosition(Vec3(0)).SetLocalEulerAngles({CameraPitch, 0, 0});
    camera.farClipPlane = 160;

    auto& placement = stands.AddComponent<CameraPositionController>();
    placement.cameraRoot = rig;
    placement.player = player;
    placement.hint = hint;
    placement.cameraPositions = {stand};

    Atmosphere& air = Atmosphere::Current();
    air.sky.top = Color::Hex(0x2A3A8C);
    air.sky.bottom = Color::Hex(0x8660E0);
    // The fog has the colour of the sky's lower edge and is complete at 140, before the far plane
    // at 160, so distant things melt into the sky instead of being cut off.
    air.fog = {.enabled = true, .color = Color::Hex(0x8660E0), .start = 60, .end = 140};
    return camera;
}

void BuildScreens(GameController& game, PlayerController& player, const Ref<HintController>& hint) {
    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_DunkMaster_Key, .addHud = HudOfClass<DunkMasterHUD>});
    overlay.score->Object().AddComponent<DunkMasterScoreLabel>().scoresLabel = overlay.score;

    FloatingJoystick& joystick = kit::Joystick(overlay.touchLayer, PlayerController::AnchorReach * Screen::Width);
    player.moveController = joystick;
    // Centres the stick where the player's touch began, and gives no centre while there is no
    // input. The function outlives this one, so it tests its reference before each use.
    joystick.centreSource = [character = Ref(&player)]() -> std::optional<Vec2> {
        if (!character || !character->_isInput) return std::nullopt;
        return character->startTouch;
    };

    auto& message = overlay.gameLayer.AddComponent<MotivationMessage>();
    message.text =
        kit::Label(overlay.gameLayer, "Motivation", "", kit::Style::Title, kit::Center({900, 140}, {0, 420}));
    message.text->Object().SetActive(false);
    message.texts = {{.percentage = 20, .text = "Nice!"},
                     {.percentage = 60, .text = "On fire!"},
                     {.percentage = 120, .text = "Unstoppable!"}};

    // The pointer waits for a target to point at.
    SceneObject& frame = kit::Node(overlay.gameLayer, "Hint", kit::Fill());
    auto& pointer = kit::Node(frame, "Pointer", kit::Center(Vec2(90))).AddComponent<HintPointer>();
    pointer.icon = kit::Icon(pointer.Object(), "next", kit::Fill()).Object();
    pointer.Object().SetActive(false);
    hint->pointer = pointer;
    hint->container = frame;
    hint->player = player.Object();
    (void)game;
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<MinigameManager>();
    auto& game = CreateObject("DunkMaster").AddComponent<DunkMasterMinigameInstance>();
    auto& controller = game.Object().AddChild("GameController").AddComponent<GameController>();
    game._gameController = controller;
    using namespace SoundsEnum;
    controller._soundShotClockBuzzer = dunkmaster_shotclock_shotclockBuzzer;
    controller._soundShotClockTick = dunkmaster_shotclock_shotclockTick;
    controller._soundShotClockTickDanger = dunkmaster_shotclock_shotclockTickDanger;

    BuildCourt(controller, run);
    BuildHoop(controller);
    PlayerController& player = BuildBaller(Start);
    auto& players = CreateObject("Players").AddComponent<PlayersAggregator>();
    players.playerControllers = {player};

    auto& hint = CreateObject("Hint").AddComponent<HintController>();
    // The hint still lacks its pointer here. BuildCamera only passes the reference on, and
    // BuildScreens makes the pointer next.
    run.sceneMainCamera = BuildCamera(player, hint);
    BuildScreens(controller, player, hint);
    run._minigameInstance = game;
    run.backgroundMusicClipName1 = dunkmaster_dunkmasterMusic;
    WireScene({run});
}

void RegisterResources() {
    LayerNames layers;
    using namespace DunkLayers;
    // Of these five, Player alone is absent from the loop below, so Ball against Player is the
    // pair left on. A new layer that balls should pass by has to be added to that loop too.
    layers.Names = {Player, Ball, Hoop, HoopShield, HoopScore};
    // A ball's reach is for the character alone.
    for (const char* other : {Ball, Hoop, HoopShield, HoopScore, Wall}) layers.Ignore(Ball, other);
    layers.Ignore(Ball, "Default");
    ScenePhysicsSettings::Register(SceneNames::DunkMasterSceneName, std::move(layers));
}

}  // namespace Dunk
