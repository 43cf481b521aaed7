/*
 * Builds the WebSocket from the configuration, sets its timeout and pings while the factory still
 * holds it, then hands it over to an adapter.
 */
#include "server/connection/ChannelWebsocketFactory.h"

namespace Lobby::Connection {

std::unique_ptr<IChannelWebsocket> ChannelWebsocketFactory::Build(ChannelWebsocketConfiguration configuration) {
    auto webSocket = std::make_unique<WebSocket>(std::move(configuration.uri), std::move(configuration.handlers));
    webSocket->connectTimeoutSeconds = 8;
    webSocket->keepAlivePings = true;
    return std::make_unique<ChannelWebsocketAdapter>(std::move(webSocket));
}

}  // namespace Lobby::Connection
