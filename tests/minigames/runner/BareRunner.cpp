/*
 * Puts together a runner scene that can be played without its art and gives tests the means to
 * steer it. Open creates the run, the goose, the camera rig, the track and the clapperboard, sets
 * by hand the references between them, lets the test adjust the result, and then wires and starts
 * it. Play goes on until the run is active. After that a test adds boxes on named layers, holds
 * the touch with RunTo and steps until something happens.
 */
#include "tests/minigames/runner/BareRunner.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/AudioResources.h"
#include "app/audio/SoundManager.h"
#include "app/wiring/SceneWiring.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/WorldText.h"
#include "minigames/framework/MinigameTutorials.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/ClapperboardController.h"
#include "minigames/runner/LevelUpdateFanfare.h"
#include "ui/widgets/FloatingText.h"

using namespace Zavrik;
using namespace Zavrik::AnimationConsts;

namespace {

void LoadLayers() {
    using namespace LayerName;
    // Registering comes before loading, and both come before any object asks for a layer by name.
    // Checkpoint is written with its namespace because a component type of that name is visible
    // here too.
    ScenePhysicsSettings::Register(
        SceneNames::ZavrikSceneName,
        {.Names = {PlayerObject, Conveyor, Slippery, DamageLayer, Crusher, Slicer, Electricity, LayerName::Checkpoint,
                   PowerUp, ScoreTrigger, CamTransition, CamTransitionOut, Door, LevelUpdater, LoadTrigger}});
    ScenePhysicsSettings::LoadSettings(SceneNames::ZavrikSceneName);
}

Text& AddLabel(const std::string& name) { return CreateObject(name).AddComponent<WorldText>(); }

ThemePooler& AddTheme(const std::string& name, float patternLength) {
    ThemePooler& theme = CreateObject(name).AddComponent<ThemePooler>();
    SceneObject& checkpoint = CreateTemplate("Checkpoint").SetLayer(LayerOf(LayerName::Checkpoint));
    checkpoint.AddComponent<BoxCollider>().isTrigger = true;
    theme.checkpointTemplate = checkpoint.AddComponent<Checkpoint>();

    // One empty pattern is shared by the intro, the easy stretch and both transitions, so the
    // track has the same length everywhere and no obstacles. Changing the pattern through one of
    // them changes it for all.
    const auto empty = std::make_shared<ObstaclePatternData>(ObstaclePatternData{.pathLength = patternLength});
    theme.obstaclePatternsIntro = theme.obstaclePatternsEasy = {empty};
    theme.transitionPreWallPattern = theme.transitionPosWallPattern = empty;
    return theme;
}

PhysicsBody& AddUprightBody(SceneObject& object) {
    // Lifts the middle of the capsule one unit above the object's origin, for the goose and its
    // ragdoll alike.
    object.AddComponent<CapsuleCollider>().center.y = 1;
    return object.AddComponent<PhysicsBody>();
}

}  // namespace

void BareRunner::Open(const std::function<void()>& adjust) {
    RegisterAudioResources();
    LoadLayers();
    MinigameTutorials::enabled = false;
    // Subscribed before the scene exists, so the start of the first level is caught as well. An
    // event "minigame_level_start" with level 1 is kept as "start 1"; events without the prefix
    // are dropped.
    _analytics = AnalyticsAggregator::AllEvents().Subscribe([this](Analytics::SentEvent event) {
        const std::string prefix = "minigame_level_";
        if (event.name.starts_with(prefix))
            levelEvents.push_back(event.name.substr(prefix.size()) + " " + event.parameters["level"]);
    });
    CreateObject("Sound").AddComponent<SoundManager>().Init();

    // Filled inside the assembly and needed after it, hence declared out here.
    Ref<DependancyContainer> container;
    Assemble([&] {
        CreateObject("Floor").AddComponent<PlaneCollider>();
        manager = CreateObject("Run").AddComponent<MinigameManager>();
        manager->_secondsOfNoInputForPause = 1000;  // These tests steer the goose without touching the screen.
        game = CreateObject("Game").AddComponent<ZavrikMinigameInstance>();
        game->floatingTextTemplate = CreateTemplate("Bonus");
        game->floatingTextTemplate->AddComponent<WorldText>();
        game->floatingTextTemplate->AddComponent<FloatingText>();
        game->_levelFanfare = CreateObject("Fanfare").AddComponent<LevelUpdateFanfare>();
        game->_levelFanfare->_topMessage = AddLabel("Top");
        // The order counts: the goose takes the fanfare created above, and the rig takes the
        // goose.
        AddGoose();
        AddRig();
        AddTrack();
        AddClapperboard();
        // Runs when all the parts exist but before they are wired, so a test can both change
        // settings and add objects that are there from the start.
        adjust();
        container = WireScene({manager});
    });
    container->Load();
    Await(container->DependancyStart());
}

void BareRunner::Play(const std::function<void()>& adjust) {
    Open(adjust);
    // A failed assertion leaves just this function; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(StepUntil([this] { return State() == MinigameStates::Active; }));
}

void BareRunner::AddGoose() {
    SceneObject& object = CreateObject("Goose").SetLayer(LayerOf(LayerName::PlayerObject));
    game->playerController = goose = object.AddComponent<PlayerController>();
    goose->gameManager = game;
    goose->_levelTransitionObject = game->_levelFanfare;
    goose->_rigidbody = AddUprightBody(object);
    goose->_playerCollider = object.GetComponent<Collider>();
    // Without friction the floor does not slow the goose, and tests can compare its speed with
    // exact numbers.
    goose->_playerCollider->friction = 0;
    goose->_playerMesh = object.AddChild("Mesh");
    goose->_ragdoll = object.AddChild("Ragdoll");
    goose->_ragdollRigidbody = AddUprightBody(*goose->_ragdoll);
    goose->_ragdollRigidbody->mass = 8;
    goose->_velocityRun.z = RunSpeed;
    // The height curve peaks half way and the forward curve is even, so a jump is highest in its
    // middle and comes down 8 units further along the track.
    goose->_jumpCurveY = {{0, 0}, {0.5f, 1}, {1, 0}};
    goose->_jumpCurveZ = Curve::Linear();
    goose->_jumpDistanceY = 3.5f;
    goose->_jumpDistanceZ = 8;

    goose->_animator = object.AddComponent<Animator>();
    AnimatorGraph& graph = goose->_animator->graph;
    graph.State(Clip(ANIMATION_Idle, 1));
    graph.FromAny(ANIMATION_Idle).On(ANIMATION_Reset);
    // Each death uses one name for both its state and its trigger, and cuts in at once from
    // whatever state is playing.
    for (const char* death : {ANIMATION_Crushed, ANIMATION_Sliced, ANIMATION_Electrocuted}) {
        graph.State(Clip(death, 1));
        graph.FromAny(death).On(death).Instant();
    }
}

void BareRunner::AddRig() {
    game->cameraController = goose->_camera = rig = CreateObject("Rig").AddComponent<CameraController>();
    rig->_targetTransform = goose->Object();
    rig->_playerController = goose;
    rig->_camera = rig->Object().AddChild("Camera").AddComponent<Camera>();
    rig->_camLerpSpeed = 6;
    // The -2 is how far behind the goose the rig may fall: after a ragdoll has been thrown back,
    // the rig comes to rest at the goose's z minus 2.
    rig->_minCameraBounds = {-3, 0, -2};
    rig->_maxCameraBounds = {3, 3, 5};
}

void BareRunner::AddTrack() {
    game->pathCreator = track = CreateObject("Track").AddComponent<PathCreator>();
    track->studioPooler = studio = AddTheme("Studio", PatternLength);
    otherSets = AddTheme("Other sets", PatternLength);
    // Four sets share one pooler, so an obstacle added to it can turn up in any of them. The
    // studio keeps its own.
    track->backstagePooler = track->cityPooler = track->kitchenPooler = track->spacePooler = otherSets;
}

void BareRunner::AddClapperboard() {
    auto& board = CreateObject("Clapperboard").AddComponent<ClapperboardController>();
    game->_clapperboard = board;
    board._takeVal = AddLabel("Take");
    board._ticketVal = AddLabel("Ticket");
    board._animator = board.Object().AddComponent<Animator>();
    board._animator->graph.State(Clip(ANIMATION_Clapper_Idle, 1));
    // Plays the clap once and returns to idle. The event at 0.8 is what tells the controller that
    // the board has clapped, so its name must match the one listened to below.
    board._animator->graph.OneShot(ANIMATION_Clapper, Clip("Clap", 1).Event(0.8f, "Clap"), ANIMATION_Clapper_Idle);
    board._animator->OnClipEvent("Clap").AddListener(board, &ClapperboardController::OnAnimationClap);
}

BoxCollider& BareRunner::AddSolid(const char* layer, float z) {
    auto& box = CreateObject(layer, {0, 0, z}).SetLayer(LayerOf(layer)).AddComponent<BoxCollider>();
    box.size = {6, 2, 2};
    // With this centre the box spans -3 to 3 across the lane and 0 to 2 in height, and starts at
    // the object's own z: placed at 5, it reaches from 5 to 7.
    box.center = {0, 1, 1};
    return box;
}

BoxCollider& BareRunner::AddTrigger(const char* layer, float z) {
    BoxCollider& box = AddSolid(layer, z);
    box.isTrigger = true;
    return box;
}

void BareRunner::SetUpObstacle(ThemePooler& theme, ObstacleBase& obstacle) {
    obstacle.poolAmount = 1;
    // Must be the name of the state added to the graph below, as the obstacle refers to its
    // animation by name.
    obstacle.animationName = "Swing";
    obstacle.animator = obstacle.Object().AddComponent<Animator>();
    obstacle.animator->graph.State(Clip("Swing", 1).Loop());
    theme.obstacleTemplates.assets.emplace_back(obstacle);
}

void BareRunner::RunTo(float z) {
    goose->Running(true);
    // A hit also ends the wait, so arriving past z is not certain; a test that cares has to ask.
    // The touch is still held on return.
    ASSERT_TRUE(StepUntil([&] { return GooseZ() > z || goose->IsHit(); }, 120));
}

bool BareRunner::StepUntilReleased() {
    // All three must hold together: the goose has recovered, nothing else is steering it, and the
    // clapperboard has finished its animation.
    return StepUntil(
        [this] { return !goose->IsHit() && !goose->IsAutoPilot() && game->_clapperboard->AnimationFinished.Value(); });
}

std::vector<std::string> BareRunner::Texts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindComponents<Text>()) texts.push_back(text->GetText());
    return texts;
}
