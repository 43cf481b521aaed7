/// A client for the channels protocol: JSON messages on named topics, over one WebSocket.
#pragma once

#include <map>

#include "engine/core/Json.h"
#include "engine/network/ChannelTransport.h"

class Channel;

enum class SocketState { Closed, Closing, Connecting, Open };

/// In real seconds.
struct ChannelOptions {
    double pushTimeout = 10;
    double rejoinDelay = 1;
    double heartbeatInterval = 30;
};

class ChannelSocket : public Tracked {
public:
    explicit ChannelSocket(std::shared_ptr<IChannelWebsocketFactory> factory, ChannelOptions options = {});
    ~ChannelSocket() override;

    // A handler may destroy the socket.
    std::function<void()> onOpen;
    std::function<void(uint16_t code, const std::string& message)> onClose;
    std::function<void(const std::string& message)> onError;
    std::function<void(const std::string& text, const std::string& topic)> onMessage;

    SocketState State() const { return _state; }
    const ChannelOptions& Options() const { return _options; }

    /// Connects to `url` + "/websocket", with the parameters as its query.
    void Connect(const std::string& url, const std::map<std::string, std::string>& parameters);

    /// No handler is called for it, or after it.
    void Disconnect();

    /// Replaces an earlier channel of the same topic.
    std::shared_ptr<Channel> MakeChannel(const std::string& topic);

    /// Gives the reference that the reply will carry. Nothing goes out unless the socket is open.
    std::string Send(const std::string& topic, const std::string& event, const Json& payload);

private:
    void Opened();
    void Ended();
    void Receive(const std::string& text);

    std::shared_ptr<IChannelWebsocketFactory> _factory;
    ChannelOptions _options;
    std::unique_ptr<IChannelWebsocket> _websocket;
    SocketState _state = SocketState::Closed;
    std::map<std::string, std::shared_ptr<Channel>> _channels;
    int64_t _lastReference = 0;
    Subscription _heartbeat;
};
