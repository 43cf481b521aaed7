/// A popup that is up for as long as the run is in one state.
#pragma once

#include "app/wiring/Dependency.h"
#include "minigames/framework/MinigameStates.h"
#include "ui/popups/GUIPopup.h"

namespace MinigameCommons {
class MinigameManager;
}

class RunStatePopup : public GUIPopup, public IDependency {
public:
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    explicit RunStatePopup(MinigameStates ownState) : _ownState(ownState) {}

    /// Any other state hides the popup, or cancels a show that is still waiting.
    virtual void OnGameStateChanged(MinigameStates runState);
    virtual void OnOwnStateEntered() = 0;
    /// There is a run, and it has not reached its results.
    bool IsRunUnderWay() const;

    Ref<MinigameCommons::MinigameManager> _minigameManager;

private:
    MinigameStates _ownState;
};
