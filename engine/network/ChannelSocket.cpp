/*
 * Runs the channels protocol over one websocket built by the factory. Connect wires its handlers
 * to Opened, Receive and Ended; Opened starts the heartbeat, Receive passes each message to the
 * channel of its topic, and Ended stops the heartbeat and closes the channels. The state decides
 * whether Send puts anything on the wire.
 */
#include "engine/network/ChannelSocket.h"

#include "engine/network/CallHandler.h"
#include "engine/network/Channel.h"
#include "engine/network/Url.h"
#include "engine/time/Timers.h"

namespace {

std::string EndpointOf(std::string url, const std::map<std::string, std::string>& parameters) {
    url += "/websocket";
    // Starts the query and then joins its pairs: a=1 and b=2 give "?a=1&b=2".
    char separator = '?';
    for (const auto& [name, value] : parameters) {
        url += std::exchange(separator, '&') + Url::Escape(name) + "=" + Url::Escape(value);
    }
    return url;
}

// A null object reads like one without the member, so a message without a payload simply has an
// empty status.
std::string TextOf(const Json* object, std::string_view name) {
    const Json* member = object ? FindMember(*object, name) : nullptr;
    return member ? ToPlainText(*member) : "";
}

}  // namespace

ChannelSocket::ChannelSocket(std::shared_ptr<IChannelWebsocketFactory> factory, ChannelOptions options)
    : _factory(std::move(factory)), _options(options) {}

ChannelSocket::~ChannelSocket() { Disconnect(); }

void ChannelSocket::Connect(const std::string& url, const std::map<std::string, std::string>& parameters) {
    // This also closes the existing channels, so channels for the new connection have to be made
    // after this call.
    Disconnect();
    WebSocketHandlers handlers;
    handlers.onOpen = [this] { Opened(); };
    handlers.onMessage = [this](const std::string& text) { Receive(text); };
    handlers.onClose = [this](uint16_t code, const std::string& message) {
        // The state is settled before the handler runs, because the handler may destroy this
        // object; nothing here touches it afterwards.
        Ended();
        CallHandler(onClose, code, message);
    };
    handlers.onError = [this](const std::string& message) {
        Ended();
        CallHandler(onError, message);
    };
    _websocket = _factory->Build({EndpointOf(url, parameters), std::move(handlers)});
    _state = SocketState::Connecting;
    _websocket->Connect();
}

void ChannelSocket::Disconnect() {
    if (const auto websocket = std::exchange(_websocket, nullptr)) {
        _state = SocketState::Closing;
        websocket->Close({}, {});
    }
    Ended();
}

std::shared_ptr<Channel> ChannelSocket::MakeChannel(const std::string& topic) {
    return _channels[topic] = std::make_shared<Channel>(*this, topic);
}

std::string ChannelSocket::Send(const std::string& topic, const std::string& event, const Json& payload) {
    // The number grows even when nothing is sent, so no two calls share a reference.
    const std::string reference = std::to_string(++_lastReference);
    if (_state == SocketState::Open) {
        _websocket->Send(ToJsonText({{"topic", topic}, {"event", event}, {"ref", reference}, {"payload", payload}}));
    }
    return reference;
}

void ChannelSocket::Opened() {
    _state = SocketState::Open;
    _heartbeat = Every(_options.heartbeatInterval, Clock::Real).Subscribe([this] {
        Send("phoenix", "heartbeat", Json::object());
    });
    CallHandler(onOpen);
}

void ChannelSocket::Ended() {
    _state = SocketState::Closed;
    _heartbeat.Dispose();
    // The map is emptied first, and the loop then works on its own copy of the channels.
    for (const auto& [topic, channel] : std::exchange(_channels, {})) channel->Close();
}

void ChannelSocket::Receive(const std::string& text) {
    const auto message = ParseJson(text);
    if (!message) return;

    const std::string topic = TextOf(&*message, "topic");
    if (const auto channel = _channels.find(topic); channel != _channels.end()) {
        const std::string status = TextOf(FindMember(*message, "payload"), "status");
        channel->second->Receive(TextOf(&*message, "event"), TextOf(&*message, "ref"), status);
    }
    // Comes last, since the handler may destroy the socket.
    CallHandler(onMessage, text, topic);
}
