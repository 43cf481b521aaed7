#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildShopPage(const Frame&, MainViewShopPart&, SceneObject&) {}

}  // namespace LobbyScene
