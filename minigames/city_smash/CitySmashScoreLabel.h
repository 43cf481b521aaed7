/// Shows the run's score on the HUD.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/scene/Component.h"

class Text;

namespace MinigameCommons {
class MinigameManager;
}

namespace CitySmash {

class CitySmashScoreLabel : public Component, public IDependency {
public:
    Ref<Text> scoresLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    // Nothing to release here: the score is bound under the lifetime given to
    // DependencyInitialize, and that lifetime ends it.
    void Dispose() override {}

private:
    Ref<MinigameCommons::MinigameManager> _minigameInstance;
};

}  // namespace CitySmash
