/// The bars around the lobby's pages.
#pragma once

#include "scenes/lobby/Frame.h"

namespace LobbyScene {

/// The player's name and the free ticket, the wallet's counters and the settings button, and the boosters' bar.
Counters AddCounterBars(SceneObject& parent);
/// Its initialisation shows the first page, so it has to stand after the pages.
void AddTabBar(SceneObject& parent);
void AddTicker(SceneObject& parent);

}  // namespace LobbyScene
