#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildTips(const Frame&) {}

}  // namespace LobbyScene
