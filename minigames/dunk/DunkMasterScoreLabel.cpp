#include "minigames/dunk/DunkMasterScoreLabel.h"

#include "engine/ui/Text.h"
#include "minigames/dunk/DunkMasterMinigameInstance.h"

namespace Dunk {

void DunkMasterScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    const Ref<DunkMasterMinigameInstance> game = container.GetService<DunkMasterMinigameInstance>();
    if (!game) return;
    game->Score()
        .Subscribe([label = scoresLabel](int score) {
            if (label) label->SetText(std::to_string(score));
        })
        .AddTo(lifetime);
}

}  // namespace Dunk
