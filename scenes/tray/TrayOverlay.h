/// The tray's screens: the shared overlay, with a multiplier, a damage frame and the tuning texts.
#pragma once

namespace TrayGame {

void BuildScreens();

}  // namespace TrayGame
