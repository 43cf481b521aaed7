/*
 * Sends requests to the game server one at a time and keeps the websocket beside them alive. Send
 * waits until the socket is open, queues the request and awaits its promise; a per-frame
 * ProcessQueue looks at the socket's state and starts the next request, reconnects or drops a
 * stalled socket; Run posts the request over HTTP and fulfils the promise. Failures pass through
 * _networkError, whose handler may plan a reconnection. While a pause lasts, no new request is
 * started. Dispose answers whatever is still queued, so that those callers do not wait for a
 * request that will not run.
 */
#include "server/connection/NetworkConnection.h"

#include <cmath>

#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "app/wiring/PauseManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/network/CallHandler.h"
#include "engine/time/Timers.h"
#include "server/connection/WebSocketConnection.h"

namespace Lobby::Connection {

namespace {

using AnyResult = HttpTransport::AnyResult;
using Error = HttpTransport::Error;

constexpr int MaxTries = 3;
constexpr double SocketPollSeconds = 0.1;
constexpr double MaxReconnectDelay = 120;
constexpr int64_t NoErrorCode = -1;
constexpr int64_t SocketTimeoutCode = 408;

AnyResult NoAnswer() { return {.Error = true}; }

// Doubles with each attempt: after 3 earlier ones and a jitter of 0.37 the delay is 8.37 seconds;
// after 7, the 128 is cut to 120. The jitter keeps clients that lost the server together from all
// returning at once.
double ReconnectDelay(int earlierAttempts) {
    const double jitter = Random::Range(0, 100) / 100.0;
    return std::min(std::pow(2, earlierAttempts) + jitter, MaxReconnectDelay);
}

void LogError(const Error& error) {
    if (error.Code < 0) return;
    Log::Error("****Error Details******");
    Log::Error("Error:  {}:({})", error.Message, error.Code);
    Log::Error("      Details:");
    for (const auto& [key, value] : error.Details.items()) Log::Error("      {}:{}", key, ToPlainText(value));
    Log::Error("*****End Error Details*****");
}

/// Logs the errors of a failed request, and gives the last.
Error GetError(const AnyResult& result) {
    for (const Error& error : result.Errors) LogError(error);
    return result.Errors.empty() ? Error{} : result.Errors.back();
}

}  // namespace

NetworkConnection::NetworkConnection(const ServerInfo& serverInfo, std::string accessToken, const std::string&)
    : _httpTransport(serverInfo.ApiUrl,
                     {{"Content-Type", "application/json; charset=utf-8"}, {"Authorization", accessToken}}),
      _webSocketUrl(serverInfo.WebSocketUrl),
      _accessToken(std::move(accessToken)) {
    ResetError();
    CreateWebSocketConnection();
    EveryFrame()
        .Subscribe([this] {
            ProcessQueue();
            UpdateWaiting();
        })
        .AddTo(_compositeDisposable);
    _networkError.Subscribe([this](const Error& error) { HandleNetworkError(error); }).AddTo(_compositeDisposable);
}

NetworkConnection::~NetworkConnection() { NetworkConnection::Dispose(); }

bool NetworkConnection::IsWebsocketConnected() const {
    return _webSocketConnection && _webSocketConnection->SocketState() == SocketState::Open;
}

Task<bool> NetworkConnection::WaitForWebsocket(CancellationToken token) {
    // Without a socket object, or once disposed or cancelled, the wait ends with false, at the
    // latest after the next poll. A pause or a closed socket only prolongs it, as the socket may
    // yet open.
    while (_webSocketConnection && !_compositeDisposable.IsDisposed() && !token.IsCancelled()) {
        if (!PauseManager::IsPaused() && IsWebsocketConnected()) co_return true;
        co_await RealSeconds(SocketPollSeconds);
    }
    co_return false;
}

Observable<Schema::SocketEventPtr> NetworkConnection::Subscribe(
    const Schema::RootSubscriptionTypeQueryBuilder& builder) {
    if (!_webSocketConnection) return {};
    return _webSocketConnection->Subscribe(builder);
}

void NetworkConnection::SetCancellationCallback(std::function<void()> action) {
    _cancellationCallback = std::move(action);
}

void NetworkConnection::CancelRunningRequest() { _currentTaskCancellation.Cancel(); }

void NetworkConnection::Dispose() {
    _unanswered.clear();
    _waiting.Set(false);
    _waiting.Dispose();
    _networkError.Dispose();
    _compositeDisposable.Dispose();
    if (_webSocketConnection) _webSocketConnection->Dispose();

    CancelRunningRequest();
    // The queue is emptied before the first answer goes out, since an answer may resume a caller
    // whose code touches _tasks.
    for (const QueuedRequest& queued : std::exchange(_tasks, {})) queued.completion.SetResult(NoAnswer());
}

Task<AnyResult> NetworkConnection::Send(HttpTransport::Request request, CancellationToken token) {
    const Unanswered unanswered(*this);  // Waiting for the socket is waiting for the server too.
    const bool connected = co_await WaitForWebsocket(token);
    if (!connected || _compositeDisposable.IsDisposed()) co_return NoAnswer();

    const Promise<AnyResult> completion;
    const Subscription failOnCancel = token.OnCancel([completion] { completion.SetResult(NoAnswer()); });
    AddToTask({std::move(request), token, completion});
    // Awaited here rather than handed back, so that `unanswered` and `failOnCancel` live until the
    // answer is in.
    co_return co_await completion.GetTask();
}

void NetworkConnection::AddToTask(QueuedRequest queued) { _tasks.push_back(std::move(queued)); }

void NetworkConnection::ProcessQueue() {
    if (PauseManager::IsPaused()) return;
    if (!_webSocketConnection) {
        CreateWebSocketConnection();
        return;
    }

    switch (_webSocketConnection->SocketState()) {
        case SocketState::Open: _reconnectAttempts = 0; return StartTaskIfComplete();
        case SocketState::Closed: return Reconnect(false);
        case SocketState::Connecting:
        case SocketState::Closing: return DropStalledSocket();
    }
}

void NetworkConnection::StartTaskIfComplete() {
    if (_currentTask.IsPending()) {
        // Being late does not itself end the request: TaskError calls the callback set by
        // SetCancellationCallback, and the request runs on unless something cancels it.
        if (Time::RealNow() - _currentTaskStarted >= _currentTaskTimeLimit) TaskError();
        return;
    }
    if (_tasks.empty()) return;

    QueuedRequest next = std::move(_tasks.front());
    _tasks.pop_front();
    // A fresh source for each request, made before Run takes its token from it; a cancel aimed at
    // the last request would otherwise stop this one too.
    _currentTaskCancellation = CancellationSource();
    _currentTaskStarted = Time::RealNow();
    _currentTask = Run(std::move(next));
}

Task<> NetworkConnection::Run(QueuedRequest queued) {
    const Subscription abortOnCancel = queued.token.OnCancel([this] { CancelRunningRequest(); });
    const CancellationToken token = _currentTaskCancellation.Token();

    // The server may already have applied a cancelled request, so it must not be sent again.
    AnyResult result = NoAnswer();
    // Three tries at most, one straight after another. A reply that is readable but carries
    // GraphQL errors has Error false and is not retried.
    for (int tries = 0; tries < MaxTries && result.Error && !token.IsCancelled(); ++tries) {
        result = co_await _httpTransport.PerformRequest(queued.request, token);
    }

    const Ref self(this);  // Whoever hears of the error may drop the connection.
    if (result.Error && !token.IsCancelled()) _networkError.Set(GetError(result));
    if (self) ResetError();
    // Uses only the coroutine's own `queued`, not `this`, so it may run even when the check above
    // found the connection gone.
    queued.completion.SetResult(std::move(result));
}

void NetworkConnection::TaskError() {
    // Restarts the clock, so that with a limit of 10 seconds the callback comes at about 10, 20
    // and 30 seconds rather than in every frame after the tenth.
    _currentTaskStarted = Time::RealNow();
    CallHandler(_cancellationCallback);
}

bool NetworkConnection::CreateWebSocketConnection() {
    if (_webSocketUrl.empty() || _accessToken.empty()) return false;
    _lastSocketConnectAttemptTime = Time::RealNow();
    try {
        _webSocketConnection = std::make_unique<WebSocketConnection>(_webSocketUrl, _accessToken);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void NetworkConnection::DropStalledSocket() {
    const double elapsed = Time::RealNow() - _lastSocketConnectAttemptTime;
    if (elapsed < SocketTimeToReconnect) return;

    const Ref self(this);
    _networkError.Set({.Code = SocketTimeoutCode,
                       .Message = fmt::format("Websocket took too long to connect, reconnecting: {:.7g}s", elapsed)});
    if (self) _webSocketConnection->Disconnect();
}

void NetworkConnection::Reconnect(bool force) {
    if (force) {
        _reconnectAttempts = 0;
        _reconnectAttemptSubscription.Dispose();
    }
    // ProcessQueue comes here in each unpaused frame while the socket is closed; without this
    // check every such frame would start another timer and raise the delay.
    if (!_reconnectAttemptSubscription) {
        // A tick during a pause is passed over: with a delay of 4.2 seconds and a pause at the
        // first tick, the next chance comes at 8.4.
        _reconnectAttemptSubscription = Every(ReconnectDelay(_reconnectAttempts++), Clock::Real)
                                            .First([] { return !PauseManager::IsPaused(); })
                                            .Subscribe([this] { AttemptReconnection(); })
                                            .AlsoEndWith(_compositeDisposable);
    }
    MainEventHandler::AddToEventStream(NetworkConnectionEvent(false));
}

void NetworkConnection::AttemptReconnection() {
    // Cleared first, so that Reconnect can plan the next attempt if this one fails.
    _reconnectAttemptSubscription.Dispose();
    _lastSocketConnectAttemptTime = Time::RealNow();
    if (IsWebsocketConnected()) {
        // It was a failed request that asked for this, and no opening socket will take its announcement back.
        MainEventHandler::AddToEventStream(NetworkConnectionEvent(true));
    } else {
        _webSocketConnection->Connect();
    }
}

void NetworkConnection::HandleNetworkError(const Error& error) {
    // Stops at -1, the resting value, and at 0, an error without a code, so neither leads to a
    // reconnection. It also ends the second call that ResetError below may cause by setting the
    // property again.
    if (error.Code <= 0) return;
    Log::Error("HandleNetworkError: ");
    LogError(error);
    ResetError();
    Reconnect(false);
}

void NetworkConnection::ResetError() { _networkError.Set({.Code = NoErrorCode}); }

void NetworkConnection::UpdateWaiting() {
    // Ids only rise, so the first entry is taken as the oldest request, and one check covers them
    // all.
    const bool late = !_unanswered.empty() && Time::RealNow() - _unanswered.begin()->second >= WaitNoticeSeconds;
    _waiting.Set(late);
}

NetworkConnection::Unanswered::Unanswered(NetworkConnection& connection)
    : _connection(&connection), _id(++connection._lastRequestId) {
    connection._unanswered.emplace(_id, Time::RealNow());
}

NetworkConnection::Unanswered::~Unanswered() {
    if (!_connection) return;
    _connection->_unanswered.erase(_id);
    _connection->UpdateWaiting();  // At once, so that a quick answer leaves no notice up for a frame.
}

}  // namespace Lobby::Connection
