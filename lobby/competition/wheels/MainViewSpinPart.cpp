/*
 * Connects the Spin page with its premium wheel and with the game the player came from.
 * DependencyInitialize takes the parameters a result popup handed over, finds the wheel if none is
 * set and decides whether the return button shows. Appearing and being disabled are passed on to
 * the wheel after the base has handled them, and ShowWheel counts hides against shows.
 */
#include "lobby/competition/wheels/MainViewSpinPart.h"

#include "engine/ui/Button.h"
#include "lobby/competition/wheels/PremiumRouletteWheel.h"
#include "lobby/controllers/ResourceSpendViewController.h"

void MainViewSpinPart::ShowWheel(bool show) {
    if (!_premiumRouletteRoot) return;
    if (!show) {
        // The page shows either wheel, by the player's choice; the first popup over it notes which.
        if (_wheelHiders++ == 0) _premiumWheelWasShown = _premiumRouletteRoot->ActiveSelf();
        // With two popups the count goes 1, 2, and the wheel's state is noted only at 1. The first
        // showing brings it to 1 and changes nothing; the second reaches 0 and restores the state.
        // A showing without a hiding is ignored.
        _premiumRouletteRoot->SetActive(false);
    } else if (_wheelHiders > 0 && --_wheelHiders == 0) {
        _premiumRouletteRoot->SetActive(_premiumWheelWasShown);
    }
}

void MainViewSpinPart::OnReturnToMinigameClick() {
    if (!_diParams || !_resourceSpendViewController) return;
    _resourceSpendViewController->SpentTrainingTicketAndPlayMinigame(
        _diParams->ScheduledGameId, "RouletteReturnToMinigameButton", {}, {}, "back_to_the_game");
}

void MainViewSpinPart::OnAppeared() {
    MainUIViewPart::OnAppeared();
    if (_premiumWheel) _premiumWheel->OnAppeared();
}

void MainViewSpinPart::OnDisabled() {
    // OnAppeared does not switch it back on, so the offer ends when the player leaves the page.
    if (_returnToMinigameButton) _returnToMinigameButton->Object().SetActive(false);
    MainUIViewPart::OnDisabled();
    if (_premiumWheel) _premiumWheel->OnDisabled();
}

void MainViewSpinPart::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MainUIViewPart::DependencyInitialize(container, lifetime);
    _resourceSpendViewController = container.GetService<ResourceSpendViewController>();
    _diParams = container.GetService<DIParams>();
    if (!_premiumWheel && _premiumRouletteRoot) {
        // Inactive objects are searched too, as the root may be hidden at this point.
        _premiumWheel = _premiumRouletteRoot->GetComponentInChildren<PremiumRouletteWheel>(Include::Inactive);
    }
    if (!_returnToMinigameButton) return;
    _returnToMinigameButton->Object().SetActive(_diParams && _diParams->ScheduledGameId > 0);
    _returnToMinigameButton->onClick.Subscribe([this] { OnReturnToMinigameClick(); }).AddTo(lifetime);
}
