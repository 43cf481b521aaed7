/// The moving pictures on the games' tiles, from assets/ui/games/KEY.svg.
///
/// A group with `data-sway="DX DY DEGREES CX CY"` swings to either side by that offset, and by that angle about that
/// point.
#pragma once

#include "lobby/screens/games/StartMinigameButton.h"

namespace LobbyScene {

inline const Vec2 GamePictureSize{420, 300};

/// Painted on first use, and kept.
const std::vector<StartMinigameButton::ImageSequenceMap>& GamePictures();

}  // namespace LobbyScene
