/// What the server connection announces on the event bus.
#pragma once

#include "app/wiring/IMainEvent.h"

namespace Lobby::Connection {

/// The subscription socket has connected, or was lost.
struct NetworkConnectionEvent : IMainEvent {
    explicit NetworkConnectionEvent(bool isConnected = false) : connected(isConnected) {}

    bool connected;
};

}  // namespace Lobby::Connection

/// The friend list has changed.
struct GetFriendEvent : IMainEvent {};
