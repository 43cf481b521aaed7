/// The scene "TrayGame": a goose leads her goslings down a flume.
#pragma once

namespace TrayGame {

void BuildScene();
/// Runs at start whichever scene is played; cold, so that it lies apart from the code of the scene itself.
[[gnu::cold]] void RegisterResources();

}  // namespace TrayGame
