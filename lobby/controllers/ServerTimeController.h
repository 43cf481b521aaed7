/// The server's clock, carried on by the device's from the moment of login.
#pragma once

#include "engine/core/Tracked.h"
#include "engine/time/DateTime.h"

namespace Lobby::Controller {

class ServerTimeController : public Tracked {
public:
    explicit ServerTimeController(DateTime serverTime);

    /// In UTC. It follows changes of the device's clock, and never asks the server again.
    DateTime Now() const;

private:
    DateTime _serverTime;
    DateTime _clientTime;
};

}  // namespace Lobby::Controller
