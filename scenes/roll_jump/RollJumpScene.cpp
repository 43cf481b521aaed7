/*
 * Builds the roll-jump scene object by object and hands each part the others it needs. The ball
 * comes before the balloon generator and the shop, because the generator takes its first platform
 * from the ball and the shop takes its default skin from it. The play object is filled in two
 * steps, with sounds first and panels at the end. The run controller is made first, but it gets
 * its game, camera and music only once they exist, just before the scene is wired.
 */
#include "scenes/roll_jump/RollJumpScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/EnvironmentController.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/PlatformGenerator.h"
#include "minigames/roll_jump/PresetsController.h"
#include "minigames/roll_jump/RollJumpHUD.h"
#include "minigames/roll_jump/RollJumpLayers.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "minigames/roll_jump/RollJumpScoreLabel.h"
#include "minigames/roll_jump/Scenery.h"
#include "minigames/roll_jump/ShopController.h"
#include "minigames/roll_jump/SnakeMovement.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "scenes/roll_jump/Balloons.h"
#include "scenes/roll_jump/Bird.h"
#include "scenes/roll_jump/Sky.h"

namespace RollJumpGame {
namespace {
using MinigameCommons::MinigameManager;

RollJumpMinigameInstance& BuildPlayObject() {
    using namespace SoundsEnum;
    auto& game = CreateObject("RollJump").AddComponent<RollJumpMinigameInstance>();
    game._normalBounce = rolljump_bounce_normalBounce;
    game._boosterBounce = rolljump_bounce_boosterBounce;
    game._burstBounce = rolljump_bounce_burstBounce;
    game._blaster = rolljump_misc_blast;
    game._miss = rolljump_misc_missed;
    game._gameover = rolljump_misc_gameover;
    // The bird's sounds are given as plain text, so the compiler does not catch a misspelling here
    // as it does for the SoundsEnum names above.
    game._soundBirdJump = {"rolljump_bird_chirp1", "rolljump_bird_chirp2"};
    game._soundBirdBoost = "rolljump_bird_boost";
    return game;
}

// The difficulty rows at the end stand in the order of the climb. Sorting them by height would put
// the last row, whose height is 0, in front, and the climb would open with balloons that take one
// bounce.
void BuildGenerator(SnakeMovement& ball) {
    auto& generator = CreateObject("Balloons").AddComponent<PlatformGenerator>();
    generator.spawnOrigin = CreateObject("SpawnOrigin");
    generator.platformTemplate = StartBalloonTemplate();
    generator.platforms = BalloonTable();
    generator.spawnOffset = BalloonSpacing;
    generator.spawnHorOffsets = {-BalloonSpread, BalloonSpread};
    generator.platformDistanceLimit = 1.2f;
    generator.cloudsVFX = CloudTemplate();
    // The balloon that carries the ball at the start doubles as the column's base, so it must
    // already exist and have a PlatformController.
    generator.basePlatform = ball.flyingPlatform->GetComponent<PlatformController>();
    // One call fills both fields: it returns the marker and sets the text passed in.
    generator.bestRecordObject = RecordMarker(generator.bestRecordText);
    // Steady balloons at first, then ones that take two bounces, then ones that take one.
    generator.difficultySettings = {{.difficultyHeight = 60, .burstable = false},
                                    {.difficultyHeight = 200, .burstable = true, .bounceAllowance = 2},
                                    {.difficultyHeight = 0, .burstable = true, .bounceAllowance = 1}};
}

/// The shop puts on the chosen look and backdrop as the scene starts. It offers one of each, so its lists need no
/// panel of their own.
void BuildShop(const SnakeMovement& ball) {
    auto& environments = CreateObject("Backdrop").AddComponent<EnvironmentController>();
    environments.envTemplates = {MeadowBackdrop()};
    auto& shop = CreateObject("Shop").AddComponent<ShopController>();
    shop.items = {{.unlockID = UnlockID::UID_Default, .ballTemplate = ball.playerTemplate}};
    // Here ballTemplate holds a backdrop, not a ball. The call to front() needs envTemplates
    // filled first, as it is above.
    shop.envItems = {{.unlockID = UnlockID::UID_Default, .ballTemplate = environments.envTemplates.front()}};
}

void BuildScreens(RollJumpMinigameInstance& game) {
    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_RollJump_Key, .addHud = HudOfClass<RollJumpHUD>});
    overlay.score->Object().AddComponent<RollJumpScoreLabel>().label = overlay.score;
    // The play object's own panels. Play happens in the world, so they hold nothing to look at.
    game.gameHUD = kit::Node(overlay.gameLayer, "GameHUD");
    game.titleHUD = kit::Node(overlay.gameLayer, "TitleHUD");
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<MinigameManager>();
    RollJumpMinigameInstance& game = BuildPlayObject();
    SnakeMovement& ball = BuildBall();
    CameraController& rig = BuildCameraRig();
    BuildGenerator(ball);
    BuildShop(ball);
    BuildSights();
    CreateObject("Presets").AddComponent<PresetsController>();
    BuildScreens(game);

    run._minigameInstance = game;
    // The camera hangs below the rig's zoom node, so the search goes down from followRoot, and it
    // takes in inactive objects too.
    run.sceneMainCamera = rig.followRoot->GetComponentInChildren<Camera>(Include::Inactive);
    run.backgroundMusicClipName1 = SoundsEnum::rolljump_rolljumpMusic;
    WireScene({run});
}

// This makes no scene objects, only an entry under the scene's name, because it also runs when
// another scene is played.
void RegisterResources() {
    LayerNames layers;
    layers.Names = {PlayerLayerName};
    ScenePhysicsSettings::Register(SceneNames::RollJumpSceneName, std::move(layers));
}

}  // namespace RollJumpGame
