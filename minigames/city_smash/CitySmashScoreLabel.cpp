/*
 * Hands the run's score and the label to the shared score binding, for the given lifetime; without
 * a manager nothing is bound.
 */
#include "minigames/city_smash/CitySmashScoreLabel.h"

#include "minigames/framework/MinigameManager.h"
#include "minigames/framework/ScoreLabels.h"

namespace CitySmash {

void CitySmashScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameInstance = container.GetService<MinigameManager>();
    if (_minigameInstance) ShowScoreOn(_minigameInstance->Score(), scoresLabel, lifetime);
}

}  // namespace CitySmash
