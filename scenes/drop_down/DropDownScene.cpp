/*
 * Builds the playable scene in code. BuildScene creates the run object, the effects pool and the
 * score table, then links game, ball, control and camera through their fields, and passes the
 * finished run to WireScene at the end. The column object carries the game component and is also
 * the object the control is given to turn, so a drag on the touch area reaches it through
 * RotateObj. RegisterResources stands apart and only names the layers and the pairs that ignore
 * each other.
 */
#include "scenes/drop_down/DropDownScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/TouchSurface.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownCameraController.h"
#include "minigames/drop_down/DropDownHUD.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"
#include "minigames/drop_down/DropDownPlayerController.h"
#include "minigames/drop_down/DropDownPooler.h"
#include "minigames/drop_down/ProtoSimpleScoring.h"
#include "minigames/framework/MinigameManager.h"
#include "scenes/BonusText.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/drop_down/Ball.h"
#include "scenes/drop_down/Column.h"
#include "scenes/drop_down/DropDownLayers.h"
#include "scenes/drop_down/Scenery.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "ui/widgets/EffectsPool.h"
#include "ui/widgets/FloatingText.h"

namespace DropDown {

namespace {
using namespace ColumnSize;
using MinigameCommons::MinigameManager;

/// The ball starts over the first plate, and the camera looks down on it from the front.
constexpr float BallStartY = -1.2f;
// Sets both the rig's starting height and the controller's offset from the ball, so the two agree
// from the start: -1.2 + 1.2 puts the rig at height 0.
constexpr float CameraAboveBall = 1.2f;
// This offset and the aim below are measured from the rig, not from the ball. With the rig at 0
// the camera aims at height -3.2, which is 2 below the ball's start.
const Vec3 CameraOffset{0, 4.4f, -9.2f};
const Vec3 CameraLooksAt{0, -3.2f, 0};

PoolableEffect& CollectEffect() {
    SceneObject& effect = CreateTemplate("Collect");
    ParticleSettings stars = Effects::Stars(Palette::Gold, 12);
    // Replaces the size range that Effects::Stars gives; the rest of its settings stay.
    stars.size = {0.15f, 0.3f};
    AddParticles(effect, "Stars", stars);
    return effect.AddComponent<PoolableEffect>();
}

void SetSounds(DropDownMinigameInstance& game) {
    using namespace SoundsEnum;
    game._soundBounces = {dropdown_Walrus_dropdownBounce01, dropdown_Walrus_dropdownBounce02,
                          dropdown_Walrus_dropdownBounce03, dropdown_Walrus_dropdownBounce04,
                          dropdown_Walrus_dropdownBounce05};
    game._soundElectricBuzz = dropdown_PlatsAndHazards_dropdownElectricBuzz;
    game._soundElectricStrikes = {dropdown_Walrus_dropdownElectrocute01, dropdown_Walrus_dropdownElectrocute02};
    game._soundExplode = dropdown_Walrus_dropdownExplode;
    // The same clip as _soundPowerupScore below, held in a field of its own, so a change to one
    // does not reach the other.
    game._soundCollect = dropdown_dropdownPowerupScore;
    game._soundPlatBreaks = {dropdown_PlatsAndHazards_dropdownPlatBreak01,
                             dropdown_PlatsAndHazards_dropdownPlatBreak02};
    game._soundPlatSmash = dropdown_PlatsAndHazards_dropdownPlatCrash;
    game._soundPowerupUnique = dropdown_Walrus_dropdownMeteor;
    game._soundPowerupScore = dropdown_dropdownPowerupScore;
}

// Nests three objects: the rig with the controller, the mount with the offset and the aim, and the
// camera at zero inside the mount. Because the camera's own local pose is zero, a shift of it can
// be undone by setting it back to zero.
DropDownCameraController& BuildCamera(DropDownBall& ball) {
    const Vec3 rigAt{0, BallStartY + CameraAboveBall, 0};
    SceneObject& rig = CreateObject("CameraRig", rigAt);
    auto& controller = rig.AddComponent<DropDownCameraController>();
    controller.m_playerObject = ball.Object();
    controller.m_camOffset = {0, CameraAboveBall, 0};
    controller.m_camShakePower = 0.35f;
    controller.m_camShakeDuration = 0.6f;
    SceneObject& mount = rig.AddChild("Mount", CameraOffset);
    mount.LookAt(rigAt + CameraLooksAt);
    Camera& camera = CreateMainCamera(rigAt + CameraOffset, rigAt + CameraLooksAt, 52);
    camera.Object().SetParent(mount, Keep::WorldPose);
    // Keeping the world pose can leave small rounding errors, so position and rotation are set to
    // exactly zero.
    camera.Object().SetLocalPosition(Vec3(0));
    camera.Object().SetLocalRotation(NoRotation);
    camera.nearClipPlane = 0.5f;
    // Beyond the end of the fog, which BuildScenery sets at 90, so the cut falls where things have
    // already faded out.
    camera.farClipPlane = 120;
    controller.m_camObjectMain = camera.Object();
    return controller;
}

void BuildScreens(DropDownPlayerController& control) {
    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_DropDown_Key, .addHud = HudOfClass<DropDownHUD>});
    overlay.score->Object().AddComponent<DropDownScoreLabel>().scoresLabel = overlay.score;
    TouchSurface& touch = kit::TouchArea(overlay.touchLayer, "Touch");
    // The control is the listener's target, and only the drag's movement is passed on, not its
    // position.
    touch.onDrag.AddListener(
        control, [](DropDownPlayerController& turn, const PointerEvent& drag) { turn.RotateObj(drag.delta); });
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<MinigameManager>();
    run.SetMinigameName(MinigameManager::MinigameName_DropDown_Key);
    run.SetMinigameKey(MinigameManager::MinigameName_DropDown_Key);
    run.backgroundMusicClipName1 = SoundsEnum::dropdown_dropdownMusic;

    CreateObject("Effects").AddComponent<EffectsPool>();
    // One table is shared: the game and the ball both get this pointer, so they work from the same
    // pillars.
    const std::shared_ptr<DropDownScoreTable> table = BuildScoreTable(CollectEffect());

    SceneObject& column = CreateObject("Column");
    auto& game = column.AddComponent<DropDownMinigameInstance>();
    game.m_scoreTable = table;
    game.m_pooler = CreateObject("Pooler").AddComponent<DropDownPooler>();
    game.m_scoreManager = CreateObject("Scoring").AddComponent<ProtoSimpleScoring>();
    game.scoreTextTemplate = BonusTextTemplate(0.42f, {0, 1, 0}, 0.8f);
    SetSounds(game);

    // Comes after the game's score manager is set, because the ball copies that link from the
    // game. Game and ball refer to each other, so both must exist before the links are made.
    DropDownBall& ball = BuildBall(BallStartY);
    ball.m_gameManager = game;
    ball.m_scoreManager = game.m_scoreManager;
    ball.m_scoreTable = table;
    game.m_ballObject = ball;

    auto& control = CreateObject("Control").AddComponent<DropDownPlayerController>();
    control.m_controlObj = column;
    control.m_dampenRotation = 0.6f;
    game.m_controlObject = control;

    DropDownCameraController& camera = BuildCamera(ball);
    game.m_cameraController = camera;
    // Reads the camera back through the controller, so it needs BuildCamera to have filled
    // m_camObjectMain.
    run.sceneMainCamera = camera.m_camObjectMain->GetComponent<Camera>();
    run._minigameInstance = game;

    // Deep enough for a long run: the near clouds follow the camera at less than half its pace.
    BuildScenery(1500);
    BuildScreens(control);
    WireScene({run});
}

void RegisterResources() {
    LayerNames layers;
    // The position in the list decides the layer: the first name belongs to Layers::FirstFree, the
    // next to the one after it. "Effects" and "Spare" therefore keep "PowerUp" at FirstFree + 7,
    // and must not be removed even though no constant in DropDownLayers.h refers to them.
    layers.Names = {"PlayerObject", "LoadTrigger", "Shaft",   "Scenery", "Danger",
                    "Effects",      "Spare",       "PowerUp", "Points"};
    // Stops the build if the constants for the first, fifth or ninth name move away from their
    // places in the list.
    static_assert(PlayerLayer == Layers::FirstFree && DangerLayer == Layers::FirstFree + 4 &&
                  PointsLayer == Layers::FirstFree + 8);
    layers.Ignore("PlayerObject", "Shaft");
    layers.Ignore("PlayerObject", "Scenery");
    ScenePhysicsSettings::Register(SceneNames::DropDownSceneName, std::move(layers));
}

}  // namespace DropDown
