/*
 * Passes each press or release to the player, which ignores it in a jump or on autopilot.
 */
#include "minigames/runner/InputController.h"

#include "engine/core/Log.h"
#include "minigames/runner/PlayerController.h"

namespace Zavrik {

void InputController::SetRunning(bool isRunning) {
    if (!_playerController) return Log::Error("{} is missing a reference to _playerController!", Object().Name());
    _playerController->Running(isRunning);
}

}  // namespace Zavrik
