/// The scene "MainScene": five swiped pages between a counter bar and a tab bar. It needs a signed-in player.
#pragma once

namespace LobbyScene {

void BuildScene();
void RegisterResources();

}  // namespace LobbyScene
