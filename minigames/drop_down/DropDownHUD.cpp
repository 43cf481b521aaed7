#include "minigames/drop_down/DropDownHUD.h"

#include "engine/ui/Text.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"

namespace DropDown {

void DropDownScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameInstance = container.GetService<DropDownMinigameInstance>();
    if (!_minigameInstance) return;
    _minigameInstance->Score()
        .Subscribe([label = scoresLabel](int score) {
            if (label) label->SetText(std::to_string(score));
        })
        .AddTo(lifetime);
}

}  // namespace DropDown
