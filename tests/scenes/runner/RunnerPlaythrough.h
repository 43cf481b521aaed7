/// The fixture for playing the runner.
#pragma once

#include "minigames/runner/PathCreator.h"
#include "minigames/runner/PlayerController.h"
#include "minigames/runner/ZavrikMinigameInstance.h"
#include "tests/support/game/MinigamePlaythrough.h"

namespace Zavrik {

// Gives the runner's tests short ways to the live game, the goose and the track. They follow the
// references unchecked, so a run must have been launched first.
class RunnerPlaythrough : public MinigamePlaythrough {
protected:
    static ZavrikMinigameInstance& Game() { return **ZavrikMinigameInstance::instance; }
    static PlayerController& Goose() { return *Game().playerController; }
    static PathCreator& Track() { return *Game().pathCreator; }
    // How far along the track the goose is.
    static float GooseZ() { return Goose().Object().Position().z; }
};

}  // namespace Zavrik
