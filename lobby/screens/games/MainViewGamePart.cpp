/*
 * Rebuilds the tiles whenever the schedule changes and lets the layout components run only for a
 * few frames around it. A list goes from the controller to OnListUpdated, which makes the tiles
 * through the container, hands them to the pip scroll and asks for a freeze. Switching the page
 * off waits until the layouts are resolved, and an appearance in between calls that off.
 */
#include "lobby/screens/games/MainViewGamePart.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/screens/games/MainViewPipScroll.h"
#include "lobby/screens/games/StartMinigameButton.h"

using Lobby::Controller::ScheduledGamesController;
using Games = std::vector<ScheduledGamesController::Game>;

void MainViewGamePart::OnListUpdated(const Games& list) {
    if (!_buttonTemplate) return;
    Unfreeze();
    DestroyButtons();
    for (const auto& game : list) {
        const Ref<StartMinigameButton> button = _dependancyContainer->Instantiate(_buttonTemplate);
        button->Object().SetParent(_minigamesListContent, Keep::LocalPose);
        button->Object().SetLocalScale(1).SetActive(true);
        button->Object().SetName(game->Minigame.Key().Value() + "Tile");
        // Init uses services and a lifetime that the tile takes in its own DependencyInitialize,
        // so that has to be done by now. The index is the tile's place in the list, from 0.
        button->Init(game, static_cast<int>(_minigameButtons.size()), *this);
        _minigameButtons.push_back(button);
    }
    if (_pipScroll) _pipScroll->OnListUpdated(_minigameButtons);
    FreezeSoon();
}

void MainViewGamePart::HighlightGameButton(const Ref<StartMinigameButton>& button,
                                           const std::function<void()>& onComplete) {
    if (button && _pipScroll) _pipScroll->ScrollToButton(*button, onComplete);
}

void MainViewGamePart::SetMainView(MainUIView& view) {
    MainUIViewPart::SetMainView(view);
    Unfreeze();
    FreezeSoon();
}

void MainViewGamePart::OnDisabled() {
    const auto disable = [this] {
        _layoutsResolved = false;
        MainUIViewPart::OnDisabled();
    };
    // Keeps to one pending switch-off. If the layouts are not resolved, it waits for the third
    // frame on which they are.
    enabledDisposable.Dispose();
    if (_layoutsResolved) return disable();
    enabledDisposable = FramesWhileFrozen().Skip(2).First().Subscribe(disable);
}

void MainViewGamePart::OnAppeared() {
    // Read ahead of the base call, to know the state the page was in before it appeared.
    const bool wasAsleep = !Object().ActiveSelf();
    MainUIViewPart::OnAppeared();
    enabledDisposable.Dispose();
    if (!wasAsleep) return;
    Unfreeze();
    FreezeSoon();
}

void MainViewGamePart::OnFocus(bool focused) {
    if (focused && _scheduledGamesController) _scheduledGamesController->RequestValidateScheduledGames();
}

void MainViewGamePart::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MainUIViewPart::DependencyInitialize(container, lifetime);
    _dependancyContainer = container.GetService<DependancyContainer>();
    if (_buttonTemplate) _buttonTemplate->Object().SetActive(false);
    _scheduledGamesController = container.GetService<ScheduledGamesController>();
    if (!_scheduledGamesController) return;
    _scheduledGamesController->OnListUpdated()
        .Subscribe([this](const Games& list) { OnListUpdated(list); })
        .AddTo(lifetime);
    // Filled from the present list, so the page need not wait for the next change.
    OnListUpdated(_scheduledGamesController->ScheduledGames().Snapshot());
}

void MainViewGamePart::DestroyButtons() {
    // The member is emptied before the tiles go, so it never holds one that is being destroyed.
    for (const auto& button : std::exchange(_minigameButtons, {})) {
        if (button && _dependancyContainer) _dependancyContainer->Destroy(button->Object());
    }
}

// One frame after the layout components are back on, so that they have had their turn.
void MainViewGamePart::FreezeSoon() {
    AfterFrames(3).Subscribe([this] { Freeze(); }).AddTo(*this);
}

Observable<int64_t> MainViewGamePart::FramesWhileFrozen() {
    return EveryFrame().Filter([this] { return _layoutsResolved; });
}
