/// The objects and the show/hide animation around a popup's content.
#pragma once

#include "scenes/kit/Controls.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace kit {

struct PopupLook {
    Vec2 size{900, 1000};
    std::optional<Words> title;  ///< On a ribbon over the top edge.
    Color ribbon = UIPalette::Purple;
    bool dim = true;           ///< Leave it off under the popup stack, which dims by itself.
    bool closeButton = false;  ///< Named "Close".
};

struct PopupFrame {
    SceneObject& root;     ///< Always active: the popup's component goes here.
    SceneObject& content;  ///< The whole screen; inactive while hidden.
    SceneObject& body;     ///< The room inside the panel and under the ribbon.
    MBTweenAnimation& animation;
    Ref<Text> title;
    Ref<Button> close;

    /// Adds a popup component to the root, with the animation as its own.
    template <class Popup>
    Popup& Add() const {
        auto& popup = root.AddComponent<Popup>();
        popup.showHideAnimation = animation;
        return popup;
    }
};

/// A panel in the middle of the screen that fades and pops in, in real time.
PopupFrame Dialog(SceneObject& parent, std::string name, const PopupLook& look = {});
/// A whole screen without a panel that fades in: a HUD, a countdown. Its body is its content.
PopupFrame Sheet(SceneObject& parent, std::string name, bool dim = false);

}  // namespace kit
