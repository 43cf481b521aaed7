/// The overlay's HUD: the pause button, the score and the three attempts.
#pragma once

#include "scenes/overlay/Overlay.h"

struct OverlayHud {
    MinigameHUD& view;
    SceneObject& content;
    Ref<Text> score;
};

OverlayHud AddOverlayHud(SceneObject& parent, const OverlayOptions& options);
