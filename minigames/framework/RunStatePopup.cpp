/*
 * Watches the run's state for the given lifetime and answers each change by entering the popup's
 * own state, hiding, or stopping its routines.
 */
#include "minigames/framework/RunStatePopup.h"

#include "minigames/framework/MinigameManager.h"

void RunStatePopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameManager = container.GetService<MinigameManager>();
    if (!_minigameManager) return;
    _minigameManager->MinigameState()
        .Subscribe([this](MinigameStates runState) { OnGameStateChanged(runState); })
        .AddTo(lifetime);
}

void RunStatePopup::OnGameStateChanged(MinigameStates runState) {
    if (runState == _ownState) {
        OnOwnStateEntered();
    } else if (IsVisible()) {
        HidePopup();
    } else {
        // This ends every routine of the component, so a subclass can't keep one running across a
        // state change while the popup is hidden.
        StopAllRoutines();
    }
}

bool RunStatePopup::IsRunUnderWay() const {
    return _minigameManager && _minigameManager->MinigameState().Value() != MinigameStates::Results;
}
