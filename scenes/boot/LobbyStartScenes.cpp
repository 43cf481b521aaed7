/*
 * Builds the two scenes of the online start and fills each one's references object with templates.
 * The lobby start scene shows the title and holds templates for loading, message boxes and terms;
 * the initial scene holds those for the rating prompt, sprites, pausing and sounds. Nothing here
 * makes the services themselves.
 */
#include "scenes/boot/LobbyStartScenes.h"

#include "app/audio/SoundRegistry.h"
#include "app/loading/LobbyStart.h"
#include "app/text/LoadingText.h"
#include "app/wiring/PauseManager.h"
#include "app/wiring/SceneWiring.h"
#include "engine/scene/Resources.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "scenes/boot/BootArt.h"
#include "scenes/boot/BootScenes.h"
#include "scenes/boot/LoadingViews.h"
#include "scenes/boot/MessageBoxes.h"
#include "scenes/boot/StandInDialogView.h"
#include "scenes/boot/StoreLooks.h"
#include "scenes/boot/TermsPopup.h"
#include "ui/widgets/SpriteManager.h"

namespace boot {
namespace {

using namespace kit;

// Makes a template that carries one component with its default fields, and returns the object, not
// the component.
template <class T>
SceneObject& TemplateWith(std::string name) {
    return CreateTemplate(std::move(name)).AddComponent<T>().Object();
}

}  // namespace

void BuildLobbyStartScene(const std::function<void(MessageBoxManager&)>& addLobbyBoxes) {
    BuildEmptyScene();
    SceneObject& screen = AddTitleScreen(ScreenCanvas("StartScreen"));
    // The label is left empty because LoadingText fills it.
    Label(screen, "Tip", "", Style::Tag.Wrapped(), BottomBand(150, 60, 70)).Object().AddComponent<LoadingText>();

    auto& templates = CreateObject("GameFlowReferences").AddComponent<GameFlowReferencesBundleScene>();
    templates.loadingManagerTemplate = CreateTemplate("LoadingManager");
    AddLoadingManager(*templates.loadingManagerTemplate);
    templates.messageBoxManagerTemplate = CreateTemplate("MessageBoxManager");
    MessageBoxManager& boxes = AddMessageBoxes(*templates.messageBoxManagerTemplate);
    // The default argument is an empty function, and calling that would throw. Boxes added here
    // become part of the template, so they must be in place before it is used.
    if (addLobbyBoxes) addLobbyBoxes(boxes);
    templates.termsAndConditionsTemplate = CreateTemplate("TermsAndConditions");
    AddTermsPopup(*templates.termsAndConditionsTemplate);

    InstallStandInDialog();
    // Hands over the function without calling it; the initializer decides when the game flow
    // starts.
    CreateObject("ApplicationInitializer").AddComponent<ApplicationInitializer>().initializeGameFlow =
        Lobby::Controller::GameFlowController::Initialize;
}

void BuildInitialScene() {
    BuildEmptyScene();
    SceneObject& screen = ScreenCanvas("InitialScreen");
    AddSpotlight(screen);
    AddRunningGoose(screen);

    auto& templates = CreateObject("GameFlowReferences").AddComponent<GameFlowReferencesInitialScene>();
    templates.rateBoxTemplate = TemplateWith<RatingPrompt>("RatingPrompt");
    templates.spriteManagerTemplate =
        AddStoreLooks(CreateTemplate("SpriteManager").AddComponent<SpriteManager>()).Object();
    templates.pauseManagerTemplate = TemplateWith<PauseManager>("PauseManager");
    // Uses the loaded registry's own object as the template. The result is dereferenced at once,
    // so the resource must exist.
    templates.soundRegistryTemplate = Resources::Load<SoundRegistry>(SoundRegistry::ResourcePath)->Object();
    // Comes last, when all the references above are set.
    WireScene();
}

}  // namespace boot
