/*
 * Shows the HUD in Init and Active, hides it in the other states, and passes pause requests to the
 * run. Each state change replaces the pending request, and one that meets a moving animation is
 * retried every frame until the animation rests.
 */
#include "minigames/framework/MinigameHUD.h"

#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/tweens/MBTweenAnimationAbstract.h"

void MinigameHUD::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _minigameInstance = container.GetService<MinigameInstance>();
    _minigameManager = container.GetService<MinigameManager>();
    if (!_minigameManager) return;
    _minigameManager->MinigameState()
        .Subscribe([this](MinigameStates state) { OnGameStateChanged(state); })
        .AddTo(lifetime);
}

void MinigameHUD::Dispose() {
    _pendingShow.Dispose();
    if (pauseButton) pauseButton->onClick.RemoveAllListeners();
}

void MinigameHUD::PauseMinigame() {
    if (_minigameManager) {
        // The button can still be tapped while the HUD fades after the last attempt.
        if (_minigameManager->IsFinished()) return;
        _minigameManager->PauseGame(true);
    }
    // PauseGame acts on an Active run alone. Since the play object shares its state with the run
    // controller, this line also pauses a run that is in another state, such as Countdown.
    if (_minigameInstance) _minigameInstance->SetMinigameState(MinigameStates::Pause);
}

void MinigameHUD::OnGameStateChanged(MinigameStates gameStates) {
    const bool shown = gameStates == MinigameStates::Init || gameStates == MinigameStates::Active;
    // An older request left waiting would later turn the HUD back to an outdated state.
    _pendingShow.Dispose();
    if (TryToShow(shown)) return;
    _pendingShow = EveryFrame().Subscribe([this, shown] {
        if (!showHideAnimation || TryToShow(shown)) _pendingShow.Dispose();
    });
}

bool MinigameHUD::TryToShow(bool shown) {
    MBTweenAnimationAbstract& animation = *showHideAnimation;
    if (shown && animation.IsInBeginState()) {
        animation.SetEndState();
    } else if (!shown && animation.IsInEndState()) {
        animation.SetBeginState();
    } else {
        // Already at rest in the wanted state counts as done; between the states the caller has to
        // try again.
        return animation.IsInBeginState() || animation.IsInEndState();
    }
    return true;
}
