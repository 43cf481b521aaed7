/// Starts the app against a server, keeps the services that last for the process, and changes scenes with them.
#pragma once

#include "app/loading/IGameFlow.h"
#include "app/loading/LoadingViewData.h"
#include "app/wiring/Service.h"
#include "engine/core/ClassWide.h"
#include "engine/reactive/Property.h"
#include "lobby/controllers/Names.h"
#include "server/connection/HttpTransport.h"

class AssetBundleLoader;
class GameFlowReferencesBundleScene;
class GameFlowReferencesInitialScene;
class LoadingManager;
class MinigameLaunchArgs;
class SpriteManager;

namespace Analytics {
class SessionTracker;
}
namespace Lobby::Connection {
class ServerDisabledReason;
struct ServerInfo;
}  // namespace Lobby::Connection

namespace Lobby::Controller {

class GameFlowController : public Tracked, public IGameFlow {
public:
    enum class ConnectionState { Done, ResolvingUrl, ResolvingLocalization, Connecting, Error };

    static constexpr auto ServerMessageHashKey = "Server_message_hash";

    /// Set by the developer menu, to which the flow hands each server that it resolves, and itself once connected.
    struct DeveloperMenuHooks {
        std::function<void(std::shared_ptr<const Connection::ServerInfo>)> serverResolved;
        std::function<void(Ref<GameFlowController>)> connected;
    };
    static inline ClassWide<DeveloperMenuHooks> developerMenu;

    /// The entry of the lobby start: makes the world's one flow.
    static void Initialize();
    /// Empty after a splash start. Scenes take the flow from their container instead.
    static Ref<GameFlowController> Instance();

    /// Takes its templates from the scene's GameFlowReferencesBundleScene, and begins `FirstTimePlay`.
    GameFlowController();
    ~GameFlowController() override;

    /// False while a loading screen shows.
    const Property<bool>& Ready() const { return _ready; }
    const Property<Ref<ServerContext>>& CurrentContext() const { return _currentContext; }
    const Property<ConnectionState>& State() const { return _state; }
    Ref<Analytics::AnalyticsAggregator> AnalyticsAggregator() const { return _analyticsAggregator; }
    const Property<std::string>& PreviousSceneName() const;
    const Property<std::string>& CurrentSceneName() const;

    // The start; see GameFlowStart.cpp.

    Task<> FirstTimePlay();
    /// True when the lobby controllers are built. False at once when the settings name no server.
    Task<bool> EstablishConnection();
    /// Null when every try failed.
    Task<std::shared_ptr<Connection::ServerInfo>> ResolveServerInfo();
    Task<bool> ProcessTermsAndConditionsPopUp();
    /// Makes the services of the initial scene's templates.
    Task<bool> LoadObjects();
    Task<> Play(bool reconnect);
    void ReConnect();
    void QuitGame();
    void ReStartApp();

    // Scene changes.

    /// What every scene gets. Services that do not exist yet are empty entries.
    Services GetDiParameters();
    /// `pGameKey` is the scene's name.
    void PlayMinigame(const std::string& pGameName, const std::string& pGameKey, LoadingViewDataPtr loadingViewData,
                      std::shared_ptr<MinigameLaunchArgs> launchArgs);
    /// A return leads to the home scene. A minigame there is played in training; only the lobby gets the arguments.
    void ReturnToLobby();
    void ReturnToLobby(Services additionalParameters, bool isInstantShowLoadingView);
    void ReturnToLobbyNow() override;
    Task<> EnterInitialScene(Services additionalParameters);
    void LoadingViewShowing(bool ready) override { _ready.Set(ready); }

    // The run's continues.

    void ResetContinueLimit();
    void AttemptingToStartGame() { ResetContinueLimit(); }
    int ContinuesLeft() const { return _continuesLeft.Value(); }
    /// Gives the new count, which may be negative.
    int UseContinue();
    int GetPointsForSpin() const;

    // Boxes.

    /// Quits once it is answered. The box is the same for every error.
    Task<> ShowNetworkError(Connection::HttpTransport::Error error);
    Task<> ShowIronSourceNetworkError();
    /// True for Quit, false for Retry.
    Task<bool> ShowSocialConnectError();
    Task<bool> ShowRemoteUserConflict(bool isLocalConflict);
    /// The server sent no proof for a spend of this type.
    void RewardHashNotValid(const std::string& rewardType);

private:
    Task<> FetchRemoteParameters();
    void FailStart(std::string message);
    void StartAdverts(const Connection::ServerInfo& serverInfo);
    Task<bool> ProcessServerNotice(Connection::ServerDisabledReason notice);
    Task<bool> ConnectContext();
    Task<bool> BuildControllers();
    Task<bool> DownloadBundles();
    Task<> LoadInitialScene();
    LoadingViewDataPtr InitialLoadingView() const;

    Property<bool> _ready{false};
    Property<Ref<ServerContext>> _currentContext;
    Property<ConnectionState> _state{ConnectionState::Done};
    Property<int> _continuesLeft{0};
    std::shared_ptr<Connection::ServerInfo> _serverInfo;
    Ref<GameFlowReferencesBundleScene> _bundleRefs;
    Ref<GameFlowReferencesInitialScene> _initialRefs;
    Ref<LoadingManager> _loadingManager;
    Ref<MessageBoxManager> _messageBoxManager;
    Ref<IAPManager> _iapManager;
    Ref<LocalNotificationScheduler> _localNotificationScheduler;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Ref<AssetBundleLoader> _assetBundleLoader;
    Ref<RemoteConfigController> _remoteConfigController;
    Ref<ISocialManager> _socialManager;
    Ref<IronSourceManager> _ironSourceManager;
    Ref<Audio::SoundManager> _soundManager;
    Ref<Analytics::SessionTracker> _sessionTracker;
    Ref<SpriteManager> _spriteManager;
    bool _isInstantShowLoadingView = false;
};

}  // namespace Lobby::Controller
