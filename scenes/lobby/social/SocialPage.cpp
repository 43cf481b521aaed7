#include "scenes/lobby/Pages.h"

namespace LobbyScene {

void BuildSocialPage(const Frame&, MainViewSocialPart&, SceneObject&) {}

}  // namespace LobbyScene
