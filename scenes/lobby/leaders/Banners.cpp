#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildBanners(const Frame&, SceneObject&) {}

}  // namespace LobbyScene
