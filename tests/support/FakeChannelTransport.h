/// A WebSocket with no network behind it, for the channels client: the test plays the server.
#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/network/ChannelTransport.h"

class FakeChannelTransport : public IChannelWebsocketFactory {
public:
    std::unique_ptr<IChannelWebsocket> Build(ChannelWebsocketConfiguration configuration) override {
        uris.push_back(configuration.uri);
        _handlers = std::move(configuration.handlers);
        return std::make_unique<Websocket>(sent);
    }

    /// The handlers of the newest websocket.
    WebSocketHandlers Handlers() const { return _handlers; }

    /// Answers the last message.
    void Reply(const std::string& status) const {
        const Json reply{{"topic", sent.back()["topic"]},
                         {"event", "phx_reply"},
                         {"ref", sent.back()["ref"]},
                         {"payload", {{"status", status}}}};
        Handlers().onMessage(reply.dump());
    }

    std::vector<std::string> uris;
    std::vector<Json> sent;

private:
    struct Websocket : IChannelWebsocket {
        explicit Websocket(std::vector<Json>& log) : sent(log) {}
        void Connect() override {}
        void Send(std::string text) override { sent.push_back(Json::parse(text)); }
        void Close(std::optional<uint16_t>, std::string) override {}

        std::vector<Json>& sent;
    };

    WebSocketHandlers _handlers;
};
