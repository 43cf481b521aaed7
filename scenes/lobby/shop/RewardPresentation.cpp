#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildRewardPresentation(const Frame&) {}

}  // namespace LobbyScene
