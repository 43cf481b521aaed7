#include "minigames/roll_jump/RollJumpScoreLabel.h"

#include "engine/ui/Text.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"

namespace RollJumpGame {

void RollJumpScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    const Ref<RollJumpMinigameInstance> game = container.GetService<RollJumpMinigameInstance>();
    if (!game) return;
    game->Score()
        .Subscribe([text = label](int score) {
            if (text) text->SetText(std::to_string(score));
        })
        .AddTo(lifetime);
}

}  // namespace RollJumpGame
