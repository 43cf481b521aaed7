/// The screens that every minigame shares: rules, countdown, HUD, pause and results, on one canvas with its own camera.
///
///     const Overlay overlay = BuildOverlay({.gameKey = "DropDown", .addHud = HudOfClass<DropDownHUD>});
///     overlay.score->Object().AddComponent<DropDownScoreLabel>().scoresLabel = overlay.score;
///     kit::TouchArea(overlay.touchLayer, "Touch").onPress.AddListener(input, &Input::TouchStart);
///     WireScene({runController});
#pragma once

#include <string>

#include "minigames/framework/MinigameHUD.h"

class Camera;
class CanvasRoot;
class GameRulesPopup;
class GameStartCountdownPopup;
class Text;

template <class Hud>
MinigameHUD& HudOfClass(SceneObject& object) {
    return object.AddComponent<Hud>();
}

struct OverlayOptions {
    /// The rules card is titled with the text "MinigameName_KEY". Rule n, from 1, shows the text "KEY_Tutorn" beside
    /// assets/atlases/Tutorial/KEY_Tutorial_n.svg, which is drawn 320 x 240 and gets rounded corners.
    std::string gameKey;
    int ruleCount = 3;  ///< Up to four fit.
    /// Off for a game that leaves the countdown state by itself.
    bool countdown = true;
    bool scoreLabel = true;
    /// Adds the game's own kind of HUD component.
    MinigameHUD& (*addHud)(SceneObject&) = HudOfClass<MinigameHUD>;
};

struct Overlay {
    /// The canvas is 1080 x 1920; this many of its units make one unit of the world in front of `camera`.
    static constexpr float CanvasUnitsPerWorldUnit = 100;
    /// The strip at the top of `hudLayer` that the pause button, the score and the attempts take up.
    static constexpr float HudBarHeight = 210;

    // Places for the game's own UI, from back to front.
    SceneObject& touchLayer;   ///< The whole screen, under every button.
    SceneObject& gameLayer;    ///< The safe area, always shown.
    SceneObject& hudLayer;     ///< The safe area; fades with the HUD, and is inactive while that is hidden.
    SceneObject& resultLayer;  ///< The whole screen, over the other popups; holds the result popups.

    Camera& camera;
    CanvasRoot& canvasRoot;
    MinigameHUD& hud;
    GameRulesPopup& rules;
    Ref<GameStartCountdownPopup> countdown;
    Ref<Text> score;  ///< Shows 0 until the game's score label component writes to it.
};

/// For a scene's builder. The overlay's views need a run controller that is initialised before them.
Overlay BuildOverlay(const OverlayOptions& options);
