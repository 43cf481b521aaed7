/*
 * Keeps one table of scenes that serves both the names offered for --scene and the registration at
 * start. StartGame stores the settings, registers the shared resources, then each scene with its
 * own, and finally asks for the first scene. Which one that is depends on whether a server host is
 * set, not on the home scene.
 */
#include "launcher/SceneTable.h"

#include "app/BuildInfo.h"
#include "app/SceneNames.h"
#include "app/Settings.h"
#include "app/audio/AudioResources.h"
#include "engine/scene/Scenes.h"
#include "lobby/devtools/DebugMenu.h"
#include "scenes/boot/BootScenes.h"
#include "scenes/boot/LobbyStartScenes.h"
#include "scenes/city_smash/CitySmashScene.h"
#include "scenes/drop_down/DropDownScene.h"
#include "scenes/dunk/DunkScene.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/roll_jump/RollJumpScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/target_hit/TargetHitScene.h"
#include "scenes/tray/TrayScene.h"
#include "scenes/trommel/TrommelScene.h"
#include "ui/widgets/SpritesProvider.h"

namespace {
// One row of the table. Both members are plain function pointers, so a lambda used here must not
// capture anything.
struct SceneEntry {
    std::string name;
    void (*build)();
    /// Registers the resources that the scene or others load by path; may be null.
    void (*registerResources)() = nullptr;
};

/// The scenes that the app passes through on its way to another.
std::vector<SceneEntry> PassingScenes() {
    return {
        {SceneNames::SplashSceneName, boot::BuildSplashScene},
        {SceneNames::BundleLoaderSceneName, [] { boot::BuildLobbyStartScene(LobbyScene::AddLobbyBoxes); }},
        {SceneNames::InitialSceneName, boot::BuildInitialScene},
        {SceneNames::EmptySceneName, boot::BuildEmptyScene},
    };
}

/// The scenes that the player stays in.
std::vector<SceneEntry> HomeScenes() {
    // A row added here is registered at start and accepted by --scene without further changes. The
    // order of the rows is the order in which help and error messages list the names.
    return {
        {SceneNames::DefaultSceneName, LobbyScene::BuildScene, LobbyScene::RegisterResources},
        {SceneNames::ZavrikSceneName, Zavrik::BuildScene, Zavrik::RegisterResources},
        {SceneNames::TrayGameSceneName, TrayGame::BuildScene, TrayGame::RegisterResources},
        {SceneNames::TargetHitSceneName, TargetHit::BuildScene, TargetHit::RegisterResources},
        {SceneNames::DropDownSceneName, DropDown::BuildScene, DropDown::RegisterResources},
        {SceneNames::CitySmashSceneName, CitySmash::BuildScene, CitySmash::RegisterResources},
        {SceneNames::RollJumpSceneName, RollJumpGame::BuildScene, RollJumpGame::RegisterResources},
        {SceneNames::DunkMasterSceneName, Dunk::BuildScene, Dunk::RegisterResources},
        {SceneNames::TrommelGameSceneName, TrommelGame::BuildScene, TrommelGame::RegisterResources},
    };
}
}  // namespace

std::vector<std::string> HomeSceneNames() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : HomeScenes()) names.push_back(scene.name);
    return names;
}

void StartGame(const Settings& settings) {
    // Comes first, so that whatever reads Settings::Current() during the steps below sees the
    // values of this run.
    Settings::Current() = settings;
    BuildInfo::RegisterResources();
    BuildVersionInfo::LoadFile();
    RegisterAudioResources();
    SpritesProvider::RegisterBuiltInAtlases();
    DebugMenu::Attach();
    // Every scene is registered before the first is loaded, so each can be reached by name from
    // the start.
    for (const auto& scenes : {PassingScenes(), HomeScenes()}) {
        for (const SceneEntry& scene : scenes) {
            Scenes::Register(scene.name, scene.build);
            // The passing scenes leave this null. The others register their resources whichever
            // home scene was chosen, because one scene may load what another registers.
            if (scene.registerResources) scene.registerResources();
        }
    }
    // With a host the start goes through the bundle loader even when the home scene is a minigame;
    // without one it begins at the splash scene.
    const bool hasServer = !settings.versionFileHost.empty();
    Scenes::Load(hasServer ? SceneNames::BundleLoaderSceneName : SceneNames::SplashSceneName);
}
