/// The scene "MainScene": five swiped pages between a counter bar and a tab bar. It needs a signed-in player.
#pragma once

class MessageBoxManager;

namespace LobbyScene {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();
/// The boxes of rewards and of friends' gifts, for the message boxes that stay across scenes.
void AddLobbyBoxes(MessageBoxManager& manager);

}  // namespace LobbyScene
