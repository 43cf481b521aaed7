/// The one connection to the game server: it runs requests one at a time, and keeps the socket open.
#pragma once

#include <deque>
#include <map>

#include "engine/reactive/Property.h"
#include "server/connection/INetworkConnection.h"
#include "server/connection/ServerInfo.h"

namespace Lobby::Connection {

class WebSocketConnection;

/// Requests wait while the socket is down or the game is paused. All times are real seconds.
class NetworkConnection : public INetworkConnection, public IDisposable, public Tracked {
public:
    /// How long the socket may stay connecting or closing.
    static constexpr double SocketTimeToReconnect = 30;

    NetworkConnection(const ServerInfo& serverInfo, std::string accessToken, const std::string& userId = {});
    ~NetworkConnection() override;

    /// How long a request may go unanswered before the player is shown that the game waits for the server.
    static constexpr double WaitNoticeSeconds = 0.5;

    /// Takes each error for a moment, and then rests at the code -1 again.
    const Property<HttpTransport::Error>& NetworkError() const { return _networkError; }
    /// True while some request, queued or under way, has waited WaitNoticeSeconds or more for its answer.
    const Property<bool>& IsWaiting() const { return _waiting; }

    bool IsWebsocketConnected() const;

    /// True once the socket is open and the game is not paused; false once it is clear that this will never be.
    Task<bool> WaitForWebsocket(CancellationToken token = {});

    /// Without a socket connection the stream stays silent.
    Observable<Schema::SocketEventPtr> Subscribe(const Schema::RootSubscriptionTypeQueryBuilder& builder) override;
    void SetCancellationCallback(std::function<void()> action) override;
    void CancelRunningRequest() override;

    /// Every request that has not ended fails.
    void Dispose() override;

protected:
    Task<HttpTransport::AnyResult> Send(HttpTransport::Request request, CancellationToken token) override;

private:
    struct QueuedRequest {
        HttpTransport::Request request;
        CancellationToken token;
        Promise<HttpTransport::AnyResult> completion;
    };

    void AddToTask(QueuedRequest queued);
    void ProcessQueue();
    void StartTaskIfComplete();
    Task<> Run(QueuedRequest queued);
    void TaskError();

    bool CreateWebSocketConnection();
    void DropStalledSocket();
    void Reconnect(bool force);
    void AttemptReconnection();

    void HandleNetworkError(const HttpTransport::Error& error);
    void ResetError();
    void UpdateWaiting();

    /// Counts one request as unanswered from its start until this is dropped, however its coroutine ends.
    class Unanswered {
    public:
        explicit Unanswered(NetworkConnection& connection);
        Unanswered(const Unanswered&) = delete;
        ~Unanswered();

    private:
        Ref<NetworkConnection> _connection;
        uint64_t _id;
    };

    HttpTransport _httpTransport;
    std::string _webSocketUrl;
    std::string _accessToken;
    std::unique_ptr<WebSocketConnection> _webSocketConnection;
    Property<HttpTransport::Error> _networkError;
    Property<bool> _waiting{false};
    /// When each unanswered request started, by a number that grows, so that the first is the oldest.
    std::map<uint64_t, double> _unanswered;
    uint64_t _lastRequestId = 0;
    Lifetime _compositeDisposable;

    std::deque<QueuedRequest> _tasks;
    Task<> _currentTask;
    CancellationSource _currentTaskCancellation;
    double _currentTaskStarted = 0;
    double _currentTaskTimeLimit = 30;
    std::function<void()> _cancellationCallback;

    double _lastSocketConnectAttemptTime = 0;
    int _reconnectAttempts = 0;
    Subscription _reconnectAttemptSubscription;
};

}  // namespace Lobby::Connection
