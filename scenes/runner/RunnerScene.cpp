/*
 * Puts the whole scene together: goose, camera, track, screens and the manager that runs them.
 * Construction follows the references. The play object comes first because the touch input needs
 * its goose, and the manager is wired last, once it has its game and camera. Touches go from the
 * touch surface to the InputController, which holds the goose's controller.
 */
#include "scenes/runner/RunnerScene.h"

#include "app/audio/SoundsEnum.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/TouchSurface.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/runner/CameraController.h"
#include "minigames/runner/ClapperboardController.h"
#include "minigames/runner/InputController.h"
#include "minigames/runner/LevelUpdateFanfare.h"
#include "minigames/runner/PathCreator.h"
#include "minigames/runner/PlayerController.h"
#include "minigames/runner/ZavrikMinigameInstance.h"
#include "minigames/runner/ZavrikScoreLabel.h"
#include "scenes/BonusText.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "scenes/runner/Boards.h"
#include "scenes/runner/Player.h"
#include "scenes/runner/Track.h"
#include "scenes/runner/Zones.h"
#include "ui/widgets/FloatingText.h"

namespace Zavrik {
namespace {
using MinigameCommons::MinigameManager;

// The game and the goose refer to each other, so the goose is built first and both links are set
// before the rest hangs on them.
ZavrikMinigameInstance& BuildPlayObject() {
    auto& game = CreateObject("Runner").AddComponent<ZavrikMinigameInstance>();
    PlayerController& goose = BuildGoose();
    goose.gameManager = game;
    game.playerController = goose;
    game.cameraController = BuildCameraRig(goose);
    game.pathCreator = BuildTrack();

    // The clapperboard, the fanfare and the streak text are children of the camera, so they keep
    // their place in the picture while the goose runs on.
    SceneObject& camera = game.cameraController->_camera->Object();
    game._clapperboard = AddClapperboard(camera);
    // One fanfare object serves both the game and the goose; it is not built twice.
    game._levelFanfare = goose._levelTransitionObject = AddFanfare(camera);
    game._levelFanfare->_minigameInstance = game;
    game.streakBonusFloatingText = AddStreakText(camera);
    // The texts drift along with a running goose, so that there is time to read them.
    game.floatingTextTemplate = BonusTextTemplate(0.55f, {0.3f, 0.6f, 6}).Object();
    return game;
}

void BuildScreens(ZavrikMinigameInstance& game) {
    // The clapperboard takes the place of the countdown.
    const Overlay overlay = BuildOverlay({.gameKey = MinigameManager::MinigameName_Zavrik_Key, .countdown = false});
    // The label component sits on the overlay's own score text and writes to that.
    overlay.score->Object().AddComponent<ZavrikScoreLabel>().scoresLabel = overlay.score;
    // The play object's own tally ignores boosters and is not what the result shows, so it stays out of sight.
    game.scoreText = kit::Label(overlay.gameLayer, "Tally", "0", kit::Style::Tag);
    game.scoreText->Object().SetActive(false);

    TouchSurface& touch = kit::TouchArea(overlay.touchLayer, "Touch");
    auto& input = touch.Object().AddComponent<InputController>();
    input._playerController = game.playerController;
    // Press and release are both needed, since the goose runs for as long as the screen is held.
    touch.onPress.AddListener(input, &InputController::TouchStart);
    touch.onRelease.AddListener(input, &InputController::TouchEnd);
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<MinigameManager>();
    ZavrikMinigameInstance& game = BuildPlayObject();
    BuildScreens(game);
    run._minigameInstance = game;
    run.sceneMainCamera = game.cameraController->_camera;
    run.backgroundMusicClipName1 = SoundsEnum::zavrik_zavrikMusic;
    // Comes after the manager's fields are set, so that wiring starts from complete references.
    WireScene({run});
}

void RegisterResources() { RegisterLayers(); }

}  // namespace Zavrik
