/// The look of a scheduled game's tile.
#pragma once

class ScrollView;
class StartMinigameButton;

namespace LobbyScene {

/// A template for the tiles of `list`, which is `width` wide.
StartMinigameButton& GameTileTemplate(ScrollView& list, float width);

}  // namespace LobbyScene
