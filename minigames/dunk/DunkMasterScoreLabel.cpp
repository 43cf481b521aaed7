/*
 * Binds the run's score to the label for the given lifetime; without a game instance in the
 * container, nothing is bound.
 */
#include "minigames/dunk/DunkMasterScoreLabel.h"

#include "minigames/dunk/DunkMasterMinigameInstance.h"
#include "minigames/framework/ScoreLabels.h"

namespace Dunk {

void DunkMasterScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const auto game = container.GetService<DunkMasterMinigameInstance>())
        ShowScoreOn(game->Score(), scoresLabel, lifetime);
}

}  // namespace Dunk
