/// What the lobby's pages and popups are built into.
#pragma once

#include "engine/scene/SceneObject.h"

class BoostersCollectBar;
class Button;
class Camera;
class FreeTicketButton;
class SpinsCountBehaviour;
class TicketsCountBehaviour;
class TrainingTicketsCountBehaviour;

namespace LobbyScene {

/// The canvas is 1080 x 1920, and stands in front of its camera like a minigame's overlay. The bars' heights:
inline constexpr float CounterBarHeight = 160;
inline constexpr float StickyBarHeight = 140;  ///< Under the counters, on the Spin and Game pages.
inline constexpr float TabBarHeight = 200;

/// Where flights land. Each is also bound in the container under its own type.
struct Counters {
    TicketsCountBehaviour& tickets;
    TrainingTicketsCountBehaviour& trainingTickets;
    SpinsCountBehaviour& spins;
    FreeTicketButton& freeTicket;
    BoostersCollectBar& boosters;
};

/// Components are initialised from back to front: the pages, the bars, then these layers.
struct Frame {
    SceneObject& canvas;
    Camera& camera;
    Counters counters;

    // Each fills the screen, over the bars. From back to front:
    SceneObject& popupStack;   ///< For each GUIQueuePopup, built with `.dim = false`: the UIManager opens and dims it.
    SceneObject& popupLayer;   ///< For popups and screens that show and dim by themselves.
    SceneObject& flightLayer;  ///< For reward presentations and their flights.
    SceneObject& tipsLayer;
};

/// Touches that begin on the object, or on anything that is below it now or added later, are no swipes.
void BlockSwipes(SceneObject& object);
/// Gives a button the lobby's click sound.
Button& WithClick(Button& button);

}  // namespace LobbyScene
