#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildChallengeScreens(const Frame&) {}

}  // namespace LobbyScene
