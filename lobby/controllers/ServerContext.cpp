/*
 * Takes a login from its first request to a working set of controllers, and takes it down again.
 * Connect signs in over HTTP, and the access key it gets opens the connection through which the
 * initial state arrives; InitClasses then builds the controllers from that state, each after those
 * it is given. The two meet in _initialRequest, which is set only once a login has fully
 * succeeded. One list owns the controllers, which know each other as Refs.
 */
#include "lobby/controllers/ServerContext.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/AdsManager.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/DeviceId.h"
#include "lobby/controllers/InboxController.h"
#include "lobby/controllers/LocalNotificationControllers.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/RoulettesController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/SpecialOffersController.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"
#include "platform/device/IDevice.h"
#include "platform/device/ITimeZone.h"
#include "server/connection/NetworkConnection.h"
#include "server/model/Configuration.h"
#include "server/model/RootMutationTypeQueryBuilder.h"
#include "server/model/User.h"
#include "server/model/UserQueryBuilder.h"
#include "ui/popups/MessageBoxManager.h"

namespace Lobby::Controller {

using Connection::HttpTransport;

namespace {

/// Puts a new controller on the list that keeps it.
template <class T, class... Arguments>
Ref<T> Build(std::vector<std::shared_ptr<Tracked>>& owned, Arguments&&... arguments) {
    // The shared pointer is made as T and stored as Tracked, so the list still destroys the whole
    // T. The Ref handed back keeps nothing alive, and is good only while the entry stays in the
    // list.
    const auto controller = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    owned.push_back(controller);
    return controller.get();
}

void DisposeEach(std::initializer_list<Ref<IDisposable>> disposables) {
    for (const Ref<IDisposable>& disposable : disposables) {
        if (disposable) disposable->Dispose();
    }
}

}  // namespace

// ApiUrl is read from the member, as the parameter has been moved from by then. This works because
// _serverInfo is declared before _uri, and it needs a serverInfo that is not null.
ServerContext::ServerContext(Ref<GameFlowController> gameFlowController, Ref<MessageBoxManager> messageBoxManager,
                             std::shared_ptr<const Connection::ServerInfo> serverInfo,
                             Ref<AnalyticsAggregator> analyticsAdapter)
    : _gameFlowController(std::move(gameFlowController)),
      _messageBoxManager(std::move(messageBoxManager)),
      _serverInfo(std::move(serverInfo)),
      _analyticsAdapter(std::move(analyticsAdapter)),
      _uri(_serverInfo->ApiUrl) {}

// A vector destroys its elements in no promised order, hence the loop from the back: after one
// login AdsManager, built last, goes first, and ServerTimeController, built in SignIn, goes last.
ServerContext::~ServerContext() {
    // Each controller may use those built before it.
    while (!_owned.empty()) _owned.pop_back();
}

Task<ConnectResult> ServerContext::Connect(Ref<ISocialManager>) {
    if (_analyticsAdapter) {
        _analyticsAdapter->GetEvent("server_login_start")
            .AddParam(AnalyticsConsts::OS, IDevice::Current().PlatformName())
            .Send();
    }
    // An earlier login is cleared first. With _initialRequest null, InitClasses refuses to build
    // until this attempt has succeeded, rather than use the old state.
    DisposeConnection();
    _initialRequest = nullptr;

    CancellationSource attempt;
    // Cancelling comes before the disposal, so that SignIn, if closing the connection wakes it,
    // already finds its token cancelled and stops.
    const auto giveUp = [this, attempt]() mutable {
        attempt.Cancel();
        DisposeConnection();
    };
    const Subscription deadline = After(ConnectDeadline, Clock::Real).Subscribe(giveUp);
    const Subscription disposal = _cancellationTokenSource.Token().OnCancel(giveUp);
    if (co_await SignIn(attempt.Token())) co_return ConnectResult::Success;

    // Covers the failures that giveUp did not cause, such as an incomplete reply, where a
    // connection may already be open.
    DisposeConnection();
    co_return ConnectResult::Failed;
}

// Works in two requests: a login mutation that sends the device's id and platform and asks back
// only the user's id and access key, then the initial request over the connection opened with that
// key. The token is checked after each reply, since the attempt may have been given up during the
// wait.
Task<bool> ServerContext::SignIn(CancellationToken token) {
    // Not through the connection, whose queue waits for a socket that needs the key.
    HttpTransport transport(_uri, {{"Content-Type", "application/json; charset=utf-8"}});
    const Json device{{"id", DeviceId::Get()}, {"os", IDevice::Current().PlatformName()}};
    const std::string login = Schema::RootMutationTypeQueryBuilder()
                                  .WithLogin(Schema::UserQueryBuilder().WithId().WithAccessKey(), device)
                                  .Build(Formatting::None, 0);
    const auto reply = co_await transport.PerformTypedRequest<Schema::UserPtr>(HttpTransport::RequestType::Mutation,
                                                                               login, token, "login");
    // An empty key counts as a failed login, because the connection below is opened with it. Going
    // on with a cancelled token would open a connection for an attempt that is over.
    if (token.IsCancelled() || !reply.Value || reply.Value->AccessKey.empty()) co_return false;

    _accessKey = reply.Value->AccessKey;
    _networkConnection =
        std::make_shared<Connection::NetworkConnection>(*_serverInfo, _accessKey, std::to_string(reply.Value->Id));
    _serverProtocol = std::make_shared<Connection::ServerProtocol>(_networkConnection);
    // Whatever the player is waiting for, a late answer shows, in the screen's own sign where it has one.
    _networkConnection->IsWaiting()
        .Subscribe([boxes = _messageBoxManager](bool waiting) {
            if (!boxes) return;
            waiting ? boxes->ShowServerWaitPopup() : boxes->CloseServerWaitPopup();
        })
        .AddTo(_compositeDisposable);

    const auto schedule = _serverInfo->ScheduledGamesConfig.value_or(Connection::GameScheduleConfig());
    const auto state = co_await _serverProtocol->PerformInitialRequest(schedule.ScheduledGameQueryCount);
    // All three parts are used later without further tests: InitClasses reads User->Id,
    // CurrentTime is dereferenced below, and the controllers are given the configuration.
    if (token.IsCancelled() || !state || !state->User || !state->Configuration || !state->CurrentTime) co_return false;

    _initialRequest = state;
    _configuration = state->Configuration;
    // Now, because the player may take any time over the terms before the controllers are built.
    _timeController = Build<ServerTimeController>(_owned, *state->CurrentTime);
    co_return true;
}

// The order of the calls follows their arguments: user and timers come before rewards, rewards
// before the inbox, the inbox before challenges, challenges before scheduled games, and those
// before the roulettes. A controller moved above one it takes would be handed a null Ref, or a
// disposed one from an earlier login.
Task<bool> ServerContext::InitClasses(Ref<RemoteConfigController> remoteConfigController,
                                      Ref<IronSourceManager> ironSourceManager, Ref<IAPManager> iapManager,
                                      Ref<LocalNotificationScheduler> localNotificationScheduler) {
    if (!_initialRequest) co_return false;
    DisposeControllers();  // Those of an earlier login.

    const InitialRequest& state = *_initialRequest;
    const Ref<Connection::ServerProtocol> protocol = _serverProtocol;
    const Ref<Connection::INetworkConnection> connection = _networkConnection;
    if (_analyticsAdapter) _analyticsAdapter->SetUserId(std::to_string(state.User->Id));

    const auto user = Build<Controller::UserController>(_owned, protocol, _configuration, state.User, _timeController,
                                                        state.ActionTransactions, _analyticsAdapter);
    _userController.Set(user);
    const auto timers = Build<Controller::TimersController>(_owned, protocol, _configuration, state.Timers, connection,
                                                            _timeController, _analyticsAdapter);
    _timersController.Set(timers);
    _rewardController = Build<RewardController>(_owned, protocol, connection, _configuration, user, timers,
                                                state.Rewards, _analyticsAdapter, _gameFlowController);
    _inboxController = Build<InboxController>(_owned, protocol, _configuration, state.InboxMessages, _rewardController);
    _challengesController = Build<ChallengesController>(_owned, protocol, _configuration, state.Challenges,
                                                        _timeController, _rewardController, user, _inboxController);
    _scheduledGamesController = Build<Controller::ScheduledGamesController>(
        _owned, protocol, _configuration, state.Minigames, state.ScheduledGames, _timeController, _challengesController,
        _serverInfo->ScheduledGamesConfig);
    const RouletteServices rouletteServices{.protocol = protocol,
                                            .configuration = _configuration,
                                            .rewardController = _rewardController,
                                            .userController = user,
                                            .timersController = timers,
                                            .scheduledGamesController = _scheduledGamesController,
                                            .analyticsAggregator = _analyticsAdapter,
                                            .ironSourceManager = ironSourceManager};
    _roulettesController = Build<RoulettesController>(_owned, rouletteServices, state.AdsLots, state.PremiumLots);
    _storeController = Build<StoreController>(_owned, protocol, _configuration, _rewardController, state.ShopItems,
                                              iapManager, user, _messageBoxManager, _analyticsAdapter);
    // Kept class-wide, unlike the others, because the static QuitGame has no context to ask.
    _localNotificationController =
        Build<LocalNotificationController>(_owned, protocol, _configuration, localNotificationScheduler);
    // After it, whose start cancels every reminder.
    _ticketLocalNotificationController =
        Build<TicketLocalNotificationController>(_owned, localNotificationScheduler, timers);
    _lastChanceLocalNotificationController =
        Build<LastChanceLocalNotificationController>(_owned, localNotificationScheduler, _challengesController);
    _specialOffersController = Build<SpecialOffersController>(_owned, user, remoteConfigController, _timeController,
                                                              _storeController, _gameFlowController);
    _adsManager = Build<AdsManager>(_owned, ironSourceManager, remoteConfigController, user);

    // By now the controllers are all in place, so whatever runs during this wait can use them.
    co_await UpdateUserOffset(_initialRequest);
    co_return true;
}

// Takes the shared pointer by value, so the coroutine keeps the state, and the user reference into
// it, alive while it waits.
Task<> ServerContext::UpdateUserOffset(std::shared_ptr<const InitialRequest> initialRequest) {
    constexpr int DecimalsCompared = 2, MinutesPerHour = 60;
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(ITimeZone::Current().BaseOffset());
    // The division is done in Decimal, which keeps part hours: an offset of 5:45 is 345 minutes
    // and gives 5.75, where whole numbers would give 5.
    const Decimal hours = Decimal(minutes.count()) / MinutesPerHour;
    const Schema::User& user = *initialRequest->User;
    // Rounding both sides lets values that differ only in later decimals count as equal, so 5.75
    // against a stored 5.7501 sends nothing.
    if (hours.Round(DecimalsCompared) == user.TimezoneOffset.Round(DecimalsCompared)) co_return;
    co_await _serverProtocol->SubmitOffset(hours, user.Id);
}

// The values are matched by position, so this list must keep the order that Services expects. The
// time controller and the configuration are there after SignIn, the others after InitClasses.
Services ServerContext::GetDiParameters() const {
    return {_userController.Value(),
            _rewardController,
            std::const_pointer_cast<Schema::Configuration>(_configuration),
            _roulettesController,
            _timeController,
            _challengesController,
            _timersController.Value(),
            _scheduledGamesController,
            _storeController,
            *_localNotificationController,
            _specialOffersController,
            _inboxController,
            _adsManager};
}

void ServerContext::QuitGame() {
    if (*_localNotificationController) _localNotificationController->InitNotifications();
    World::Current().RequestQuit();
}

Task<> ServerContext::QuitGameWithMessage(Vex::Errors::ErrorCode::ErrorCodes errorCode) {
    if (errorCode != Vex::Errors::ErrorCode::ErrorCodes::ErrorHandled && _messageBoxManager) {
        try {
            co_await _messageBoxManager->ShowQuitGamePopup(errorCode);
        } catch (const Cancelled&) {
            // Another box took its place, which does not mend the error.
        }
    }
    QuitGame();
}

// The order matters. Cancelling first makes a login in progress give up; the wait popup's
// subscription then ends before the controllers go. The two properties are disposed last, because
// DisposeControllers still reads them.
void ServerContext::Dispose() {
    _cancellationTokenSource.Cancel();
    _compositeDisposable.Dispose();
    DisposeConnection();
    DisposeControllers();
    _userController.Dispose();
    _timersController.Dispose();
}

// The protocol goes first, as it works through the connection. Neither pointer is reset, so a
// deadline followed by Connect's own clean-up disposes the same two objects again, which their
// Dispose must allow.
void ServerContext::DisposeConnection() { DisposeEach({_serverProtocol, _networkConnection}); }

void ServerContext::DisposeControllers() {
    // The user controller is the first that InitClasses builds, so without it there is nothing to
    // dispose.
    if (!_userController.Value()) return;
    // First, so that nothing that ends with the others takes back a reminder, which is for after the game.
    DisposeEach({_ticketLocalNotificationController, _lastChanceLocalNotificationController});
    DisposeEach({_userController.Value(), _rewardController, _inboxController, _timersController.Value(),
                 _challengesController, _scheduledGamesController, _storeController, *_localNotificationController,
                 _specialOffersController, _adsManager});
}

}  // namespace Lobby::Controller
