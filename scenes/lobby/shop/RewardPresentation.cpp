/*
 * Puts the shared reward presentation on the lobby frame's flight layer.
 */
#include "scenes/RewardPresentation.h"
#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildRewardPresentation(const Frame& frame) { AddRewardPresentation(frame.flightLayer); }

}  // namespace LobbyScene
