/*
 * Writes the play object's stage number with at least two digits: at stage 4 an exit wall reads
 * 04, any other 05.
 */
#include "minigames/runner/TransitionStageNumberController.h"

#include "engine/ui/Text.h"
#include "minigames/runner/ZavrikMinigameInstance.h"

namespace Zavrik {

void TransitionStageNumberController::OnEnable() {
    if (!_gameManager) _gameManager = *ZavrikMinigameInstance::instance;
    if (!_gameManager || !_studioNumber) return;
    _studioNumber->SetText(fmt::format("{:02}", _gameManager->StageNumber() + (_isExit ? 0 : 1)));
}

}  // namespace Zavrik
