/*
 * Ties the label to the minigame instance's score for the given lifetime, and leaves it alone when
 * the container has no instance.
 */
#include "minigames/drop_down/DropDownHUD.h"

#include "minigames/drop_down/DropDownMinigameInstance.h"
#include "minigames/framework/ScoreLabels.h"

namespace DropDown {

void DropDownScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameInstance = container.GetService<DropDownMinigameInstance>();
    if (_minigameInstance) ShowScoreOn(_minigameInstance->Score(), scoresLabel, lifetime);
}

}  // namespace DropDown
