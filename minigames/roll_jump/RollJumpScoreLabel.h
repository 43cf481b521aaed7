/// Writes the run's score, multiplier and all, into a label.
#pragma once

#include "app/wiring/Dependency.h"

class Text;

namespace RollJumpGame {

class RollJumpScoreLabel : public Component, public IDependency {
public:
    Ref<Text> label;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
};

}  // namespace RollJumpGame
