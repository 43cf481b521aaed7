/*
 * Ties the score label to the game's Score for the given lifetime, if the container holds the game
 * object.
 */
#include "minigames/runner/ZavrikScoreLabel.h"

#include "minigames/framework/ScoreLabels.h"
#include "minigames/runner/ZavrikMinigameInstance.h"

namespace Zavrik {

void ZavrikScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (const auto game = container.GetService<ZavrikMinigameInstance>())
        ShowScoreOn(game->Score(), scoresLabel, lifetime);
}

}  // namespace Zavrik
