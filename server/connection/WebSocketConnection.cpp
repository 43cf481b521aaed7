#include "server/connection/WebSocketConnection.h"

#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/network/Channel.h"
#include "engine/network/Url.h"
#include "server/graphql/JsonReader.h"
#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "server/model/SocketEvent.h"

namespace Lobby::Connection {

using Schema::SocketEventPtr;

namespace {

/// The object at payload.result.data, if it has a member.
const Json* FindSubscriptionData(const Json& message) {
    const Json* node = &message;
    for (const char* name : {"payload", "result", "data"}) {
        node = FindMember(*node, name);
        if (!node) return nullptr;
    }
    return node->is_object() && !node->empty() ? node : nullptr;
}

}  // namespace

WebSocketConnection::WebSocketConnection(std::string baseUrl, std::string accessKey,
                                         std::shared_ptr<IChannelWebsocketFactory> factory)
    : _baseUrl(std::move(baseUrl)), _accessKey(std::move(accessKey)), _factory(std::move(factory)) {
    Connect();
}

SocketState WebSocketConnection::SocketState() const { return _socket ? _socket->State() : SocketState::Closed; }

void WebSocketConnection::Connect() {
    if (_disposed || SocketState() == SocketState::Connecting || SocketState() == SocketState::Open) return;
    Disconnect();

    _socket = std::make_unique<ChannelSocket>(_factory);
    _socket->onOpen = std::bind_front(&WebSocketConnection::OnOpen, this);
    _socket->onClose = std::bind_front(&WebSocketConnection::OnClose, this);
    _socket->onError = std::bind_front(&WebSocketConnection::OnError, this);
    _socket->onMessage = std::bind_front(&WebSocketConnection::OnMessage, this);
    _socket->Connect(_baseUrl, {{"access_key", _accessKey}});
}

void WebSocketConnection::Disconnect() { _socket.reset(); }

void WebSocketConnection::CheckConnection() {
    if (!_socket) Connect();
}

Observable<SocketEventPtr> WebSocketConnection::Subscribe(const Schema::RootSubscriptionTypeQueryBuilder& builder) {
    const std::string text = builder.Build(Formatting::None, 1, 2);
    auto& stream = _activeSubscriptions[builder.FirstCriteria()];
    if (!stream) {
        stream = std::make_shared<Subject<SocketEventPtr>>();
        _cachedSubscriptionRequests.push_back(text);
        PushDocument(text);
    }
    return *stream;
}

void WebSocketConnection::Dispose() {
    _disposed = true;
    Disconnect();
    _controlChannel.Dispose();
    _activeSubscriptions.clear();  // The streams fall silent, without completing.
}

void WebSocketConnection::OnOpen() {
    Log::Warning("WebSocketConnection OnOpen");
    const auto channel = _socket->MakeChannel(AbsintheControlChannelName);
    channel->Join();
    _controlChannel.Set(channel);

    // Announced last: a listener that subscribes in answer would otherwise have its document sent twice.
    RestoreCachedSubscriptions();
    MainEventHandler::AddToEventStream(NetworkConnectionEvent(true));
}

void WebSocketConnection::OnClose(uint16_t, const std::string& message) {
    Log::Error("WebSocketConnection OnClose message = {}", WithoutAccessKey(message));
}

void WebSocketConnection::OnError(const std::string& message) {
    if (!message.empty()) Log::Error("WebSocketConnection OnError message = {}", WithoutAccessKey(message));
    if (Strings::Contains(message, "The socket has been shut down")) Disconnect();
    CheckConnection();
}

void WebSocketConnection::OnMessage(const std::string& message, const std::string& topic) {
    ProcessMessageReceived(message, topic);
}

void WebSocketConnection::ProcessMessageReceived(const std::string& message, const std::string& topic) {
    if (!Strings::Contains(topic, AbsintheDocChannelName) || topic == AbsintheDocChannelName) return;

    const auto json = ParseJson(message);
    const Json* data = json ? FindSubscriptionData(*json) : nullptr;
    SocketEventPtr event;
    if (!data || !ReadJson(data->front(), event) || !_controlChannel.Value()) return;

    const std::string name = data->begin().key();
    const Json eventUuid = event->EventUuid.empty() ? Json() : Json(event->EventUuid);
    _controlChannel.Value()->Push(AbsintheControlChannelName,
                                  {{"event", "confirmed"}, {"name", name}, {"eventUuid", eventUuid}});

    const auto subscription = _activeSubscriptions.find(name);
    if (subscription == _activeSubscriptions.end()) return;
    try {
        const auto stream = subscription->second;  // A subscriber may dispose the connection.
        stream->Emit(event);
    } catch (const std::exception&) {
        // The event has been confirmed, and a subscriber's trouble is not the socket's.
    }
}

void WebSocketConnection::RestoreCachedSubscriptions() {
    for (const std::string& text : _cachedSubscriptionRequests) PushDocument(text);
}

void WebSocketConnection::PushDocument(const std::string& text) {
    if (_controlChannel.Value()) _controlChannel.Value()->Push("doc", {{"query", "subscription" + text}});
}

std::string WebSocketConnection::WithoutAccessKey(const std::string& message) const {
    constexpr const char* hidden = "***";
    return Strings::Replace(Strings::Replace(message, Url::Escape(_accessKey), hidden), _accessKey, hidden);
}

}  // namespace Lobby::Connection
