/*
 * Plays the cover's animation towards its begin state to show and towards its end state to hide,
 * and reports completion once the animation's time has passed. An instant show skips the animation
 * and finishes at once.
 */
#include "app/loading/DefaultLoadingView.h"

#include "ui/tweens/MBTweenAnimation.h"

void DefaultLoadingView::SetVisibleImmediate(bool isVisible) {
    EnableLoadingIndicator(isVisible);
    if (isVisible) {
        _showAnimation->SetBeginStateImmediately();
    } else {
        _showAnimation->SetEndStateImmediately();
    }
}

void DefaultLoadingView::OnShow(bool isLoadingIndicatorDisplayed) {
    _viewRoot->SetActive(true);
    LoadingView::OnShow(isLoadingIndicatorDisplayed);
    if (ViewData->IsInstantShow) {
        SetVisibleImmediate(true);
        FinishShowing();
    } else {
        StartRoutine(Appear());
    }
}

void DefaultLoadingView::OnHide() { StartRoutine(Disappear()); }

// Both wait in real time, like their tweens: a run may be left, and is entered, with game time stopped.

Routine DefaultLoadingView::Appear() {
    // Jumps to the uncovered state first, so that the animation has the whole way to go.
    _showAnimation->SetEndStateImmediately();
    _showAnimation->SetBeginState(0);
    EnableLoadingIndicator(false);
    co_await RealSeconds(_showAnimation->TotalDuration());
    FinishShowing();
}

Routine DefaultLoadingView::Disappear() {
    _showAnimation->SetBeginStateImmediately();
    _showAnimation->SetEndState(0);
    EnableLoadingIndicator(false);
    co_await RealSeconds(_showAnimation->TotalDuration());
    // The root stays active until the wait is over, or the animation would not be seen.
    _viewRoot->SetActive(false);
    OnHideComplete();
}
