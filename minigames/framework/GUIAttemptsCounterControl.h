/// The row of attempt icons.
#pragma once

#include <vector>

#include "app/wiring/Dependency.h"

class MBTweenAnimationAbstract;

class GUIAttemptsCounterControl : public Component, public IDependency {
public:
    /// One for each icon. The begin state shows an attempt in hand, and the end state one that is lost.
    std::vector<Ref<MBTweenAnimationAbstract>> failAttemptsAnimations;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void ShowAttempts(int current, int previous);
};
