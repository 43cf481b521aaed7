/// The socket on which the server pushes live events. Subscriptions outlast a lost connection.
#pragma once

#include "engine/network/ChannelSocket.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subject.h"
#include "server/connection/ChannelWebsocketFactory.h"
#include "server/model/Names.h"

namespace Lobby::Connection {

class WebSocketConnection : public IDisposable {
public:
    static constexpr const char* AbsintheControlChannelName = "__absinthe__:control";
    static constexpr const char* AbsintheDocChannelName = "__absinthe__:doc";

    /// Starts connecting at once.
    WebSocketConnection(
        std::string baseUrl, std::string accessKey,
        std::shared_ptr<IChannelWebsocketFactory> factory = std::make_shared<ChannelWebsocketFactory>());
    WebSocketConnection(const WebSocketConnection&) = delete;

    ::SocketState SocketState() const;

    /// Replaces the socket, unless it is connecting or open.
    void Connect();
    void Disconnect();

    /// Connects when there is no socket.
    void CheckConnection();

    /// The events of the builder's first field. A field that has a stream already keeps it, and its selection.
    Observable<Schema::SocketEventPtr> Subscribe(const Schema::RootSubscriptionTypeQueryBuilder& builder);

    void Dispose() override;

private:
    void OnOpen();
    void OnClose(uint16_t code, const std::string& message);
    void OnError(const std::string& message);
    void OnMessage(const std::string& message, const std::string& topic);

    void ProcessMessageReceived(const std::string& message, const std::string& topic);
    void RestoreCachedSubscriptions();
    void PushDocument(const std::string& text);
    std::string WithoutAccessKey(const std::string& message) const;

    std::string _baseUrl;
    std::string _accessKey;
    std::shared_ptr<IChannelWebsocketFactory> _factory;
    std::unique_ptr<ChannelSocket> _socket;
    Property<std::shared_ptr<Channel>> _controlChannel;
    std::map<std::string, std::shared_ptr<Subject<Schema::SocketEventPtr>>> _activeSubscriptions;
    std::vector<std::string> _cachedSubscriptionRequests;
    bool _disposed = false;
};

}  // namespace Lobby::Connection
