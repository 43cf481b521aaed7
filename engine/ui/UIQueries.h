#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Selectable;

/// What a player could see and touch now, for tests and playthroughs. Needs no graphics device.
namespace UIQueries {

struct ReachableButton {
    Ref<Selectable> control;
    std::string name;  ///< Of its object.
    Vec2 screenPoint;  ///< Where a touch reaches it, in pixels.
};

/// The texts that are on the screen, neither faded nor masked away, without their tags and in painting order.
std::vector<std::string> VisibleTexts();
/// The interactable buttons, toggles, sliders and input fields that some touch would reach.
std::vector<ReachableButton> ReachableButtons();

}  // namespace UIQueries
