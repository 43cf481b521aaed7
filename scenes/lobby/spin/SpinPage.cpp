#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildSpinPage(const Frame&, MainViewSpinPart&, SceneObject&) {}

}  // namespace LobbyScene
