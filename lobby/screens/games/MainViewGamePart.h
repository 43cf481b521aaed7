/// The Game page: one tile for each scheduled game.
#pragma once

#include "engine/reactive/Observable.h"
#include "lobby/screens/main/MainUIViewPart.h"
#include "server/model/Names.h"

class DependancyContainer;
class MainViewPipScroll;
class StartMinigameButton;

class MainViewGamePart : public MainUIViewPart {
public:
    Ref<SceneObject> _minigamesListContent;
    // Switched off at the start; OnListUpdated switches on each copy. Without it the page stays as
    // it is.
    Ref<StartMinigameButton> _buttonTemplate;
    Ref<MainViewPipScroll> _pipScroll;

    // Destroys the earlier tiles and makes new ones, even for an unchanged list.
    void OnListUpdated(const std::vector<std::shared_ptr<Schema::ScheduledGameReactive>>& list);
    /// Scrolls to the tile. Without a pip scroll nothing happens, and `onComplete` is not called.
    void HighlightGameButton(const Ref<StartMinigameButton>& button, const std::function<void()>& onComplete = {});

    void SetMainView(MainUIView& view) override;
    void OnDisabled() override;
    void OnAppeared() override;
    void OnFocus(bool focused) override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override { DestroyButtons(); }

private:
    void DestroyButtons();
    void FreezeSoon();
    Observable<int64_t> FramesWhileFrozen();

    // In the order of the list: a tile's place here is the index given to its Init.
    std::vector<Ref<StartMinigameButton>> _minigameButtons;
    // Has to be set before a list arrives, as it makes the tiles.
    Ref<DependancyContainer> _dependancyContainer;
    Ref<Lobby::Controller::ScheduledGamesController> _scheduledGamesController;
    // The switch-off that OnDisabled has put off; OnAppeared drops it.
    Subscription enabledDisposable;
};
