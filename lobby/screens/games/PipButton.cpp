/*
 * Links one marker to its tile: presses go up to the scroll, and focus comes back down to the
 * marker's animator and the tile.
 */
#include "lobby/screens/games/PipButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "lobby/screens/games/MainViewPipScroll.h"
#include "lobby/screens/games/StartMinigameButton.h"

void PipButton::SetPipVisual(StartMinigameButton& button, bool isChallenge) {
    _minigameButton = button;
    Object().GetComponentInChildren<Image>(Include::Inactive)->SetColor(isChallenge ? _colorChallenge : _colorArcade);
}

void PipButton::PipButtonPressed(bool isScroll, std::function<void()> action) {
    // Outside a MainViewPipScroll the press is dropped, and the action with it.
    if (const auto scroll = Object().GetComponentInParent<MainViewPipScroll>()) {
        scroll->SetScrollFromButton(_centerPos, *this, isScroll ? _timeModScroll : _timeModButton, std::move(action));
    }
}

void PipButton::UpdateVisual(bool focus) {
    _pipAnimator->SetBool(StartMinigameButton::FocusParameter, focus);
    _pipAnimator->Play(focus ? "Highlighted" : "Normal");
}

void PipButton::UpdateFocus(bool focus) {
    UpdateVisual(focus);
    // The tile only sets its animator's flag, so focus does not come back here.
    if (_minigameButton) _minigameButton->SetIsFocused(focus);
}
