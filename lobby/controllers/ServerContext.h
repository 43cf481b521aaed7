/// One login: the connection to the server, and the lobby controllers built from what it sent.
#pragma once

#include "app/text/ErrorCode.h"
#include "app/wiring/Service.h"
#include "engine/core/ClassWide.h"
#include "engine/reactive/Property.h"
#include "lobby/controllers/Names.h"
#include "server/connection/ServerProtocol.h"

namespace Lobby::Connection {
class NetworkConnection;
struct ServerInfo;
}  // namespace Lobby::Connection

namespace Lobby::Controller {

enum class ConnectResult { Cancelled = -1, Success = 0, Failed = 1, Retry = 2 };
BOOST_DESCRIBE_ENUM(ConnectResult, Cancelled, Success, Failed, Retry)

class ServerContext : public Tracked, public IDisposable {
public:
    using InitialRequest = Connection::ServerProtocol::InitialRequest;

    /// The real seconds that a whole login may take.
    static constexpr double ConnectDeadline = 30;

    ServerContext(Ref<GameFlowController> gameFlowController, Ref<MessageBoxManager> messageBoxManager,
                  std::shared_ptr<const Connection::ServerInfo> serverInfo,
                  Ref<Analytics::AnalyticsAggregator> analyticsAdapter);
    ~ServerContext() override;

    /// Signs in as this installation, opens the connection and fetches the player's state. Any failure gives Failed.
    Task<ConnectResult> Connect(Ref<ISocialManager> socialManager);
    /// Builds the controllers. False, with none built, unless `Connect` has succeeded.
    Task<bool> InitClasses(Ref<RemoteConfigController> remoteConfigController, Ref<IronSourceManager> ironSourceManager,
                           Ref<IAPManager> iapManager, Ref<LocalNotificationScheduler> localNotificationScheduler);
    /// Tells the server the device's time zone, unless it knows it.
    Task<> UpdateUserOffset(std::shared_ptr<const InitialRequest> initialRequest);

    /// The controllers and the configuration, as every scene gets them.
    Services GetDiParameters() const;

    // Empty until built.
    const Property<Ref<Controller::UserController>>& UserController() const { return _userController; }
    const Property<Ref<Controller::TimersController>>& TimersController() const { return _timersController; }
    Ref<Controller::ScheduledGamesController> ScheduledGamesController() const { return _scheduledGamesController; }

    /// Plans the reminders afresh, and quits.
    static void QuitGame();
    /// First shows the code in a box, unless the error has been handled.
    Task<> QuitGameWithMessage(Vex::Errors::ErrorCode::ErrorCodes errorCode);
    void SubmitFacebookToken(const std::string& /*facebookToken*/) {}

    void Dispose() override;

private:
    Task<bool> SignIn(CancellationToken token);
    void DisposeConnection();
    void DisposeControllers();

    static inline ClassWide<Ref<LocalNotificationController>> _localNotificationController;

    Ref<GameFlowController> _gameFlowController;
    Ref<MessageBoxManager> _messageBoxManager;
    std::shared_ptr<const Connection::ServerInfo> _serverInfo;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    std::string _uri;
    CancellationSource _cancellationTokenSource;
    Lifetime _compositeDisposable;

    std::string _accessKey;
    std::shared_ptr<Connection::NetworkConnection> _networkConnection;
    std::shared_ptr<Connection::ServerProtocol> _serverProtocol;
    std::shared_ptr<const InitialRequest> _initialRequest;
    Schema::ConfigurationPtr _configuration;

    /// Only the context keeps the controllers alive, so that those that know each other form no cycle.
    std::vector<std::shared_ptr<Tracked>> _owned;
    Ref<ServerTimeController> _timeController;
    Property<Ref<Controller::UserController>> _userController;
    Property<Ref<Controller::TimersController>> _timersController;
    Ref<RewardController> _rewardController;
    Ref<InboxController> _inboxController;
    Ref<ChallengesController> _challengesController;
    Ref<Controller::ScheduledGamesController> _scheduledGamesController;
    Ref<RoulettesController> _roulettesController;
    Ref<StoreController> _storeController;
    Ref<TicketLocalNotificationController> _ticketLocalNotificationController;
    Ref<LastChanceLocalNotificationController> _lastChanceLocalNotificationController;
    Ref<SpecialOffersController> _specialOffersController;
    Ref<AdsManager> _adsManager;
};

}  // namespace Lobby::Controller
