/// Shows the run's score on the HUD.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/scene/Component.h"

class Text;

namespace Dunk {

class DunkMasterScoreLabel : public Component, public IDependency {
public:
    Ref<Text> scoresLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

}  // namespace Dunk
