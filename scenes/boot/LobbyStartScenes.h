/// The scenes of the start with a server. They hold the templates from which the game flow makes its services.
#pragma once

#include <functional>

class MessageBoxManager;

namespace boot {

/// Where the app stands while it connects. `addLobbyBoxes` gives the message boxes' template its reward and gift boxes.
void BuildLobbyStartScene(const std::function<void(MessageBoxManager&)>& addLobbyBoxes = {});
/// Passed through once the player is signed in.
void BuildInitialScene();

}  // namespace boot
