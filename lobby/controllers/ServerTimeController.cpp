/*
 * Adds the device time passed since construction to the server's time: 12:00:00 sent gives
 * 12:01:30 after 90 seconds.
 */
#include "lobby/controllers/ServerTimeController.h"

#include "engine/time/Time.h"

namespace Lobby::Controller {

ServerTimeController::ServerTimeController(DateTime serverTime)
    : _serverTime(serverTime), _clientTime(Time::UtcNow()) {}

DateTime ServerTimeController::Now() const { return _serverTime + (Time::UtcNow() - _clientTime); }

}  // namespace Lobby::Controller
