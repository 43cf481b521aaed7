/// The testers' on-screen menu: a "D" button that opens pages of commands above the build information.
#pragma once

#include "app/devtools/DebugMenuItem.h"
#include "app/wiring/Singleton.h"
#include "engine/math/Rect.h"
#include "lobby/controllers/Names.h"

class DependancyContainer;
class FPSCounter;
class GuiOverlay;
namespace Lobby::Connection {
struct ServerInfo;
}

/// The game never shows it. A build that wants it runs the builders and calls SetIsBuildMenuAvailable(true).
class DebugMenu : public Singleton<DebugMenu>, public IDebugMenu {
public:
    /// From now on each new frame counter and the game flow hand themselves to the menu.
    static void Attach();
    /// Runs Init again, which hides the menu and lays a new root page over the old pages.
    static void InitDebugMenu(Ref<Lobby::Controller::GameFlowController> gameFlowController);
    static void SetServerInfo(std::shared_ptr<const Lobby::Connection::ServerInfo> serverInfo);

    void Init() override;
    bool IsBuildMenuAvailable() const;
    void SetIsBuildMenuAvailable(bool available);
    bool IsOpened() const { return _isOpened; }
    void SetIsOpened(bool opened);

    DebugSubMenu& RootPage() const { return *_root; }
    void PushMenu(std::shared_ptr<DebugSubMenu> menu) override { _pages.push_back(std::move(menu)); }
    /// The bottom page stays.
    void PopMenu() override;
    /// Back to the bottom page, and shut.
    void Close() override;

    void SetFPSCounter(FPSCounter& counter);
    void ToggleFPS();
    /// Switches every canvas root of the scene, and the menu with them.
    void EnableUI(bool pEnable);
    /// Keeps touches from the game while the menu is open.
    void CreateBackgroundCanvas();

    // Each of these adds to the root page. They and their commands are in DebugMenuPages.cpp, and a command does
    // nothing without the services that it needs.
    void HideUIButton();
    void BuildTournaments();
    void BuildAdverts();
    void PlayerReinforcementMenu();
    /// A page that launches one minigame, for the caller to add.
    std::shared_ptr<DebugSubMenu> CreateDebugSubMenu(const std::string& pGameName, const std::string& pGameKey);

    /// Spends a ticket on a challenge run with that score.
    Task<> SubmitScore(std::string minigameName, int points);
    Task<std::string> GetFriendName(int pId);

    static Ref<DependancyContainer> GetRootContainer();
    /// The one whose object is named "UI".
    static Ref<DependancyContainer> GetLowestChildContainer();
    static Ref<Audio::SoundManager> GetSoundManager();

private:
    void Draw(Gui& gui);
    std::string BuildInformation() const;
    std::string UserLine() const;
    DebugSubMenu& AddPage(DebugSubMenu& parent, std::string name);

    Ref<GuiOverlay> _overlay;  ///< Enabled while the menu is available.
    Ref<SceneObject> _canvas;
    bool _isOpened = false;
    bool _hidingUI = false;
    std::vector<std::shared_ptr<DebugSubMenu>> _pages;  ///< The last is drawn.
    std::shared_ptr<DebugSubMenu> _root;
    Ref<Lobby::Controller::GameFlowController> _gameFlowController;
    std::shared_ptr<const Lobby::Connection::ServerInfo> _serverInfo;
    Ref<FPSCounter> _fpsCounter;
};
