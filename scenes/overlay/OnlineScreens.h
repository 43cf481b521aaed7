/// The part of a minigame's overlay that is of use only with a server, and is left out without one.
#pragma once

class SceneObject;

/// Adds the continue popups, the ticket counters that come with them and with the results, and the purchase screens.
void AddOnlineScreens(SceneObject& canvas);
