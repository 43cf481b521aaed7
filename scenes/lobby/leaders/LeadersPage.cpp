#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildLeadersPage(const Frame&, MainViewLeadersPart&, SceneObject&) {}

}  // namespace LobbyScene
