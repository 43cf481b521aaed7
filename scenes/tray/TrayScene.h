/// The scene "TrayGame": a goose leads her goslings down a flume.
#pragma once

namespace TrayGame {

void BuildScene();
void RegisterResources();

}  // namespace TrayGame
