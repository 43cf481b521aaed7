#include "minigames/runner/ZavrikScoreLabel.h"

#include "engine/ui/Text.h"
#include "minigames/runner/ZavrikMinigameInstance.h"

namespace Zavrik {

void ZavrikScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    const Ref<ZavrikMinigameInstance> game = container.GetService<ZavrikMinigameInstance>();
    if (!game) return;
    const auto show = [label = scoresLabel](int score) {
        if (label) label->SetText(std::to_string(score));
    };
    game->Score().Subscribe(show).AddTo(lifetime);
}

}  // namespace Zavrik
