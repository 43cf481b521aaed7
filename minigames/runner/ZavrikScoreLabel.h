/// Shows the run controller's score, which is the one that counts, on the HUD.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/scene/Component.h"

class Text;

namespace Zavrik {

class ZavrikScoreLabel : public Component, public IDependency {
public:
    Ref<Text> scoresLabel;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

}  // namespace Zavrik
