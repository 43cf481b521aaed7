/*
 * Builds the scenes the app starts in or passes through, and the title picture they can show.
 * BuildSplashScene first makes the ground and the shared services, then a canvas whose
 * SplashScreen receives its picture, sound, next scene and managers. BuildEmptyScene needs the
 * ground alone.
 */
#include "scenes/boot/BootScenes.h"

#include "app/Settings.h"
#include "app/audio/SoundManager.h"
#include "app/audio/SoundRegistry.h"
#include "app/loading/LoadingManager.h"
#include "app/loading/SplashScreen.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/PauseManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StoredSettings.h"
#include "scenes/boot/BootArt.h"
#include "scenes/boot/LoadingViews.h"
#include "scenes/boot/MessageBoxes.h"
#include "scenes/boot/StoreLooks.h"
#include "ui/popups/MessageBoxManager.h"
#include "ui/widgets/SpriteManager.h"

namespace boot {
namespace {

using namespace kit;

constexpr float SplashSeconds = 1.1f;

void AddPlainGround() {
    auto& camera = CreateObject("Camera").AddComponent<Camera>();
    camera.background = Camera::Background::Color;
    camera.backgroundColor = UIPalette::Night;
    // An empty mask draws no objects, so the camera does nothing but clear to its colour.
    camera.cullingMask = 0;
}

/// What the lobby start has the game-flow controller make.
void AddProcessWideServices() {
    CreateObject("MainEventHandler").AddComponent<MainEventHandler>();
    CreateObject("PauseManager").AddComponent<PauseManager>();
    AddStoreLooks(CreateObject("SpriteManager").AddComponent<SpriteManager>());
    // The message boxes are marked to outlast this scene.
    KeepAcrossScenes(AddMessageBoxes(CreateObject("MessageBoxManager")).Object());
    SoundRegistry::Init(Resources::Load<SoundRegistry>(SoundRegistry::ResourcePath));
}

/// The splash plays before the sound manager applies the player's mute setting.
std::shared_ptr<AudioClip> Jingle() {
    // Any stored value but zero counts as muted, and the splash then gets a null clip.
    if (StoredSettings::GetInt(SoundManager::SoundMuteStateKey) != 0) return nullptr;
    return SoundRegistry::FindClip(SoundsEnum::logo_game);
}

}  // namespace

SceneObject& AddTitleScreen(SceneObject& parent) {
    SceneObject& screen = Node(parent, "TitleScreen");
    AddSpotlight(screen);
    AddRunningGoose(screen);
    Text& title = Label(screen, "Title", Term("App_Title"), Style::Huge.Sized(230).Colored(UIPalette::Yellow),
                        Center({1000, 300}, {0, 580}));
    // Keys are fractions of the clip: the title grows from 0.4 to 1.1 by 0.245 seconds, then
    // settles at 1. There is no Loop, as it lands once.
    AnimateInRealTime(title.Object(),
                      Clip("Land", 0.35f).Scale("", {{0, Vec3(0.4f)}, {0.7f, Vec3(1.1f)}, {1, Vec3(1)}}));
    Label(screen, "Tagline", Term("App_Tagline"), Style::Heading, Center({1000, 100}, {0, -630}));
    return screen;
}

void BuildSplashScene() {
    AddPlainGround();
    // Must come before Jingle, which looks its clip up in the registry that is set up here.
    AddProcessWideServices();

    SceneObject& object = ScreenCanvas("SplashScreen");
    object.AddComponent<AudioSource>();
    auto& splash = object.AddComponent<SplashScreen>();
    // A list with one entry. Its fields are filled from top to bottom, so the title picture is
    // built before the clip is looked up.
    splash._splashScreens = {SplashScreen::SplashScreenInfo{
        .screenRoot = AddTitleScreen(object),
        .displayDuration = SplashSeconds,
        .audioClip = Jingle(),
    }};
    splash._sceneToLoad = Settings::Current().homeScene;
    // The listener sits on the splash's own object, since the plain ground's camera has none.
    splash._initialListener = object.AddComponent<AudioListener>();
    splash._loadingManager = AddLoadingManager(CreateObject("LoadingManager"));
    splash._soundManager = CreateObject("SoundManager").AddComponent<SoundManager>();
}

void BuildEmptyScene() { AddPlainGround(); }

}  // namespace boot
