#include "minigames/city_smash/CitySmashScoreLabel.h"

#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"

namespace CitySmash {

void CitySmashScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameInstance = container.GetService<MinigameManager>();
    if (!_minigameInstance) return;
    const auto show = [label = scoresLabel](int score) {
        if (label) label->SetText(std::to_string(score));
    };
    _minigameInstance->Score().Subscribe(show).AddTo(lifetime);
}

}  // namespace CitySmash
