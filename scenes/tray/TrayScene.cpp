/*
 * Assembles the tray's scene and registers its physics layers. BuildScene creates the GameManager
 * and gives it its config, templates, start point and camera, then adds the pools, input, course,
 * boosters and screens, and wires everything at the end. The config comes first because the
 * movement speed read from it also shapes the chunks. RegisterResources needs none of these
 * objects and only records layer names and the pairs that do not collide.
 */
#include "scenes/tray/TrayScene.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Assets.h"
#include "minigames/tray/CameraController.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/boosters/Boosters.h"
#include "minigames/tray/boosters/PowerWaveBoosterActor.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/course/CoursePools.h"
#include "minigames/tray/player/Ground.h"
#include "minigames/tray/player/PlayerInput.h"
#include "minigames/tray/player/PlayerItem.h"
#include "scenes/BoosterRack.h"
#include "scenes/Table.h"
#include "scenes/tray/Chunks.h"
#include "scenes/tray/Course.h"
#include "scenes/tray/Flock.h"
#include "scenes/tray/LevelObjects.h"
#include "scenes/tray/Scenery.h"
#include "scenes/tray/TrayEffects.h"
#include "scenes/tray/TrayOverlay.h"
#include "ui/widgets/EffectsPool.h"

namespace TrayGame {

namespace {
/// Far enough in for the first chunk's land to fill the view behind the player.
constexpr float StartX = 60;

// Reads the file twice: as a table, to hold the main player settings to their ranges, and then as
// raw text for the config itself. The numbers from the first reading are dropped, so those calls
// are there for the check alone. Gravity has to be negative, from -2000 to -1, and the other four
// lie between 1 and 200.
std::shared_ptr<ConfigScriptable> LoadConfig() {
    constexpr auto File = "tray/config.json";
    const Table player = Table::Load(File)["PlayerSettings"];
    player["Gravity"].Number(-2000, -1);
    for (const char* key : {"JumpHeight", "MovementSpeed", "ItemsInitialCount", "ItemsInterval"})
        player[key].Number(1, 200);

    const auto config = std::make_shared<ConfigScriptable>();
    config->UpdateData(Assets::Read(File));
    return config;
}

void BuildCourse(float speed) {
    CreateObject("Ground").SetLayer(GroundLayer).AddComponent<PlaneCollider>();

    SceneObject& course = CreateObject("Course");
    auto& generator = course.AddComponent<ChunkGenerator>();
    generator._chunkPool = course.AddChild("Chunks").AddComponent<ChunkPool>();
    generator._environmentPool = course.AddChild("Environments").AddComponent<EnvironmentPool>();
    generator._levelObjectsPool = course.AddChild("LevelObjects").AddComponent<LevelObjectsPool>();
    generator._environmentPool->enviromentTemplates = EnvironmentTemplates();
    generator._levelObjectsPool->levelObjectsTemplates = LevelObjectTemplates();

    // The names are gathered from the templates already in the pool, so the chunks are built
    // against the very lands it holds. The pool must therefore be filled before this point.
    std::vector<std::string> environments;
    for (const auto& land : generator._environmentPool->enviromentTemplates) environments.push_back(land->Name());
    generator.chunkTemplates = ChunkTemplates(Table::Load("tray/chunks.json"), environments, speed);
}

/// From behind and beside the flume: an upright screen shows too little of the way ahead from straight across.
Camera& BuildCamera() {
    // The rig stands at the start, and the camera hangs from it at a fixed offset.
    SceneObject& rig = CreateObject("CameraRig", {StartX, 0, 0});
    rig.AddComponent<CameraController>();
    Camera& camera = CreateMainCamera({-60, 44, -32}, {24, 10, 6}, 64);
    // Keeping the local pose turns the camera's position into an offset from the rig: 60 - 60 puts
    // it at x = 0 in the world, 60 behind the start. Keeping the world pose would leave it at x =
    // -60.
    camera.Object().SetParent(rig, Keep::LocalPose);
    camera.nearClipPlane = 10;
    // Slightly beyond the fog's end at 470, so land is already wholly fogged where it gets cut
    // off.
    camera.farClipPlane = 480;

    // The fog hides the end of the course, where it is being built.
    Atmosphere& air = Atmosphere::Current();
    air.sky.horizon = 0.74f;
    // The fog takes the sky's own bottom colour, so distant land melts into the sky instead of
    // standing out as a band.
    air.fog = {.enabled = true, .color = air.sky.bottom, .start = 230, .end = 470};
    return camera;
}

void BuildBoosters() {
    using enum MinigameModificators;
    const BoosterRack boosters{CreateObject("Boosters"), MinigameManager::MinigameName_TrayGame_Key, 10};
    boosters.Add<LongTaleBoosterActor>("LongTale0", ItemsAdd, 0.5f);
    boosters.Add<SuperJumpBooster>("SuperJump0", ForceUp, 2);
    boosters.Add<GoldenGiftBoosterActor>("GoldenGift0", GoldVision, 10);
    // Add returns the new booster, so its extra template is set in the same statement.
    boosters.Add<PowerWaveBoosterActor>("PowerWave0", ForceWave, 6)._waveParticlesPrototype = PowerWaveTemplate();
    // The ring hangs on the rack as a live object, not a template. Its settings keep it from
    // playing when enabled, or it would flash as the scene opens.
    boosters.Add<InvulnerabilityBoosterActor>("Invulnerability0", Shield, 6)._breakParticles =
        AddParticles(boosters.parent, "ShockRing", ShockRing());
}
}  // namespace

void BuildScene() {
    auto& run = CreateObject("RunController").AddComponent<GameManager>();
    run.SetMinigameName(run.MinigameKey());
    run.localGameConfig = LoadConfig();
    run.playerTemplate = PlayerTemplate();
    // One item radius above zero, so that an item placed here rests on the plane y = 0 and does
    // not start sunk into it.
    run.startPoint = CreateObject("StartPoint", {StartX, ItemRadius, 0});
    run.sceneMainCamera = BuildCamera();
    run.backgroundMusicClipName1 = "traygame_music";

    CreateObject("Items").AddComponent<PlayerItemsPool>().Template = ItemTemplate();
    CreateObject("Effects").AddComponent<EffectsPool>();
    CreateObject("Input").AddComponent<PlayerInput>();
    // Reads the speed through the run, so it has to come after localGameConfig is set.
    BuildCourse(run.LocalGameConfig().PlayerSettings.MovementSpeed);
    BuildBoosters();
    BuildScreens();
    // Runs last, once all the objects above exist. Anything created below this line would not be
    // there yet when the wiring is done.
    WireScene({run});
}

void RegisterResources() {
    LayerNames layers;
    // The order of the names matches the layer constants: the first takes the first free layer,
    // the second the next. The assertion below checks the constants only, so a new name has to be
    // put in its place here by hand.
    layers.Names = {"Item", "Ground"};
    static_assert(ItemLayer == Layers::FirstFree && GroundLayer == ItemLayer + 1);
    // A new item starts inside the one ahead of it.
    layers.Ignore("Item", "Item");
    ScenePhysicsSettings::Register(SceneNames::TrayGameSceneName, std::move(layers));
}

}  // namespace TrayGame
