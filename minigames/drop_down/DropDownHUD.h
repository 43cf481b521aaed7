/// The drop-down game's HUD, and the label that shows the run's score on it.
#pragma once

#include "app/wiring/Dependency.h"
#include "minigames/framework/MinigameHUD.h"

class Text;

namespace DropDown {

class DropDownMinigameInstance;

class DropDownHUD : public MinigameHUD {};

class DropDownScoreLabel : public Component, public IDependency {
public:
    Ref<Text> scoresLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Ref<DropDownMinigameInstance> _minigameInstance;
};

}  // namespace DropDown
