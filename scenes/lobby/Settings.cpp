#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildSettings(const Frame&) {}

}  // namespace LobbyScene
