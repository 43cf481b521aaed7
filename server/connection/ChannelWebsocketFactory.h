/// Puts the engine's WebSocket under the channels client.
#pragma once

#include "engine/network/ChannelTransport.h"

namespace Lobby::Connection {

// Forwards each call to the one WebSocket it owns; building the adapter does not open the socket,
// Connect() does.
class ChannelWebsocketAdapter : public IChannelWebsocket {
public:
    explicit ChannelWebsocketAdapter(std::unique_ptr<WebSocket> webSocket) : ws(std::move(webSocket)) {}

    void Connect() override { ws->Open(); }
    void Send(std::string text) override { ws->Send(std::move(text)); }
    void Close(std::optional<uint16_t> code, std::string reason) override { ws->Close(code, std::move(reason)); }

    // Const, so the adapter keeps the same socket for life; it must not be null, since each call
    // goes through it.
    const std::unique_ptr<WebSocket> ws;
};

class ChannelWebsocketFactory : public IChannelWebsocketFactory {
public:
    std::unique_ptr<IChannelWebsocket> Build(ChannelWebsocketConfiguration configuration) override;
};

}  // namespace Lobby::Connection
