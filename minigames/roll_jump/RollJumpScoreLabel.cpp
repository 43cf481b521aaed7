/*
 * Looks up the running game while dependencies are wired and hands its score to the label; with no
 * game registered, the label stays untouched.
 */
#include "minigames/roll_jump/RollJumpScoreLabel.h"

#include "minigames/framework/ScoreLabels.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"

namespace RollJumpGame {

void RollJumpScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const auto game = container.GetService<RollJumpMinigameInstance>()) ShowScoreOn(game->Score(), label, lifetime);
}

}  // namespace RollJumpGame
