/// What the channels client needs of a WebSocket.
#pragma once

#include "engine/network/WebSocket.h"

class IChannelWebsocket {
public:
    virtual ~IChannelWebsocket() = default;

    virtual void Connect() = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close(std::optional<uint16_t> code, std::string reason) = 0;
};

struct ChannelWebsocketConfiguration {
    std::string uri;
    WebSocketHandlers handlers;  ///< Any of them may destroy the websocket.
};

class IChannelWebsocketFactory {
public:
    virtual ~IChannelWebsocketFactory() = default;

    virtual std::unique_ptr<IChannelWebsocket> Build(ChannelWebsocketConfiguration configuration) = 0;
};
