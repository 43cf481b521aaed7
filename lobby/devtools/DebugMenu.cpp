/*
 * Draws the testers' menu from a GUI callback. Attach sets the hooks through which the frame
 * counter, the server information and the game flow arrive, possibly at different times, so the
 * text checks for what is not there yet. Init makes the overlay and the root page, and has to run
 * before the methods that use them. What Draw shows depends on three states: whether the overlay
 * is enabled, whether the interface is hidden, and whether the menu is open, in which case the
 * last entry of the page list is drawn.
 */
#include "lobby/devtools/DebugMenu.h"

#include <limits>

#include "app/BuildInfo.h"
#include "app/audio/SoundManager.h"
#include "app/devtools/FPSCounter.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/core/Strings.h"
#include "engine/gui/GuiOverlay.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/ServerContext.h"
#include "lobby/controllers/UserController.h"
#include "server/connection/ServerInfo.h"
#include "ui/widgets/CanvasRoot.h"

namespace {

/// From fractions of the screen, counted from its top left.
constexpr Rect OnScreen(float x, float y, float width, float height) {
    return {x * Screen::Width, y * Screen::Height, width * Screen::Width, height * Screen::Height};
}

// These areas are computed at compile time from the size in Screen. This one is a tenth of the
// width and 4 percent of the height, in the top left corner.
constexpr Rect OpenButtonArea = OnScreen(0, 0, 0.1f, 0.04f);
constexpr Rect BackgroundArea = OnScreen(0, 0, 1, 0.8f);
constexpr Rect MenuArea = OnScreen(0.01f, 0.03f, 0.95f, 0.7f);
constexpr Rect InformationArea = OnScreen(0, 0.7f, 1, 0.3f);
constexpr float ScrollbarWidth = 0.1f * Screen::Width;
constexpr float RowHeight = 0.05f * Screen::Height;
constexpr int SmallFontSize = static_cast<int>(0.02f * Screen::Height);

/// "api.staging.example.com" gives "staging".
std::string ServerName(const std::string& apiUrl) {
    const std::vector<std::string> parts = Strings::Split(apiUrl, '.');
    return parts.size() > 1 ? parts[1] : apiUrl;
}

// The test is a plain function pointer, so lambdas passed here cannot capture. The result is empty
// when no container passes.
Ref<DependancyContainer> FirstContainer(bool (*test)(const DependancyContainer&)) {
    for (const auto& container : FindComponents<DependancyContainer>()) {
        if (test(*container)) return container;
    }
    return {};
}

}  // namespace

void DebugMenu::Attach() {
    FPSCounter::addToDeveloperMenu = [](FPSCounter& counter) { instance()->SetFPSCounter(counter); };
    Lobby::Controller::GameFlowController::developerMenu = {.serverResolved = SetServerInfo,
                                                            .connected = InitDebugMenu};
}

void DebugMenu::InitDebugMenu(Ref<Lobby::Controller::GameFlowController> gameFlowController) {
    if (IsInstanceExist()) instance()->Init();
    instance()->_gameFlowController = std::move(gameFlowController);
}

void DebugMenu::SetServerInfo(std::shared_ptr<const Lobby::Connection::ServerInfo> serverInfo) {
    instance()->_serverInfo = std::move(serverInfo);
}

void DebugMenu::Init() {
    // Init can run more than once; a second overlay would subscribe Draw again and draw the menu
    // twice.
    if (!_overlay) {
        _overlay = Object().AddComponent<GuiOverlay>();
        _overlay->onGui.Subscribe([this](Gui& gui) { Draw(gui); }).AddTo(*this);
    }
    SetIsOpened(false);
    // Builders add to `_root`, so buttons put on an earlier root do not appear on this one and
    // have to be added after Init.
    _root = std::make_shared<DebugSubMenu>(*this);
    PushMenu(_root);
    SetIsBuildMenuAvailable(false);
}

bool DebugMenu::IsBuildMenuAvailable() const { return _overlay->Enabled(); }

void DebugMenu::SetIsBuildMenuAvailable(bool available) { _overlay->SetEnabled(available); }

void DebugMenu::SetIsOpened(bool opened) {
    _isOpened = opened;
    if (_canvas) _canvas->SetActive(opened);
}

void DebugMenu::PopMenu() {
    // Draw takes `_pages.back()`, which needs at least one page.
    if (_pages.size() > 1) _pages.pop_back();
}

void DebugMenu::Close() {
    _pages.resize(1);
    SetIsOpened(false);
}

void DebugMenu::SetFPSCounter(FPSCounter& counter) {
    _fpsCounter = counter;
    _root->AddButton("Toggle FPS", [this] { ToggleFPS(); });
}

void DebugMenu::ToggleFPS() {
    if (_fpsCounter) _fpsCounter->Object().SetActive(!_fpsCounter->Object().ActiveSelf());
}

void DebugMenu::EnableUI(bool pEnable) {
    // A root container stands for its whole scene.
    for (const Ref<SceneObject>& top : Scenes::Roots()) {
        // Inactive ones are included, because EnableUI(true) could not otherwise find the canvases
        // that EnableUI(false) switched off.
        for (const auto& canvas : top->GetComponentsInChildren<CanvasRoot>(Include::Inactive)) {
            canvas->Object().SetActive(pEnable);
        }
    }
    // While this is set Draw returns at once, so the "D" button is gone too.
    _hidingUI = !pEnable;
    if (_canvas) _canvas->SetActive(pEnable && _isOpened);
}

void DebugMenu::CreateBackgroundCanvas() {
    if (_canvas) return;
    _canvas = Object().AddChild("DebugMenuBackground");
    // Kept inactive while it is built, then given the menu's present state at the end, because the
    // menu may already be open.
    _canvas->SetActive(false);
    _canvas->AddComponent<Canvas>().sortingOrder = std::numeric_limits<int>::max();
    _canvas->AddComponent<GraphicRaycaster>();
    auto& shade = _canvas->AddChild("Shade").AddComponent<Image>();
    shade.SetColor(Color::Black.WithAlpha(0.5f));
    shade.Layout().Stretch();
    _canvas->SetActive(_isOpened);
}

void DebugMenu::Draw(Gui& gui) {
    if (_hidingUI) return;
    if (!_isOpened) {
        // Drawing the button and testing for a press are one call. The opened menu appears on the
        // next Draw.
        if (gui.Button(OpenButtonArea, "D", SmallFontSize)) SetIsOpened(true);
        return;
    }
    gui.Box(BackgroundArea);
    // Held, because a command may close the page.
    const std::shared_ptr<DebugSubMenu> page = _pages.back();
    gui.ScrollArea(MenuArea, ScrollbarWidth, [&] { page->DrawElements(gui, RowHeight); });
    gui.TextArea(InformationArea, BuildInformation(), SmallFontSize);
}

std::string DebugMenu::BuildInformation() const {
    std::string text = "Build Version: " + BuildInfo::BuildVersion();
    if (_serverInfo) text += "\nServer: " + ServerName(_serverInfo->ApiUrl);
    text += "\nOS: " + BuildInfo::OperatingSystem();
    text += "\n" + UserLine();
    text += "\nCloud Build: " + BuildInfo::CloudBuildTargetName() + " " + BuildInfo::BuildNumber();
    text += "\nBuild Time: " + BuildInfo::BuildStartTime();
    text += "\nBranch: " + BuildInfo::ScmBranchName();
    text += "\nCommit: " + BuildInfo::ScmCommitShortId();
    return text;
}

std::string DebugMenu::UserLine() const {
    // The text names the first link that is missing, from game flow to context to user, so the
    // screen shows how far the start has come.
    if (!_gameFlowController) return "GameFlowController NULL";
    const auto context = _gameFlowController->CurrentContext().Value();
    if (!context) return "GameFlowController Context NULL";
    const auto user = context->UserController().Value();
    if (!user) return "UserController NULL";
    return "UserID: " + std::to_string(user->User.Id().Value());
}

Ref<DependancyContainer> DebugMenu::GetRootContainer() {
    return FirstContainer([](const DependancyContainer& container) { return container.IsRoot(); });
}

Ref<DependancyContainer> DebugMenu::GetLowestChildContainer() {
    // Found by object name, so renaming that scene object makes this return an empty reference.
    return FirstContainer([](const DependancyContainer& container) { return container.Object().Name() == "UI"; });
}

Ref<Audio::SoundManager> DebugMenu::GetSoundManager() {
    const Ref<DependancyContainer> container = GetRootContainer();
    return container ? container->GetService<SoundManager>() : nullptr;
}
