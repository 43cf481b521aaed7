/*
 * Shows the rules after a real-time wait, and tells the run controller when they are closed, by
 * the play button or by a hide while the run is under way.
 */
#include "minigames/framework/GameRulesPopup.h"

#include "app/text/TextProvider.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/widgets/SpritesProvider.h"

void GameRulesPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (_doubleDownDisplayContainer) _doubleDownDisplayContainer->SetActive(false);
    RunStatePopup::DependencyInitialize(container, lifetime);
    // The pictures are named after the minigame's key, so they wait until the base class is
    // initialized and need the run controller.
    if (_minigameManager && !_tutorialText.empty()) SetPictures();
}

void GameRulesPopup::OnPlayGameButtonClick() { _minigameManager->GameRulesClosed(); }

void GameRulesPopup::HidePopup() {
    // Each showing adds the click listener again, so it is removed here; otherwise a second
    // showing would make one click call the handler twice.
    _playButton->onClick.RemoveAllListeners();
    RunStatePopup::HidePopup();
    if (IsRunUnderWay()) _minigameManager->GameRulesClosed();
}

Routine GameRulesPopup::ShowAfterWait() {
    co_await RealSeconds(waitBeforeShow);
    ShowPopup();
    _playButton->onClick.AddListener(this, &GameRulesPopup::OnPlayGameButtonClick);
    // A negative stored score is shown as 0.
    if (_highScore) _highScore->SetText(std::to_string(std::max(0, StoredSettings::GetInt("HighScore"))));
}

void GameRulesPopup::SetPictures() {
    for (int page = 0; page < std::ssize(_tutorialImage); ++page) {
        // An empty entry still uses up its page number, so the image at index 2 gets the picture
        // of page 2 even if index 1 is empty.
        if (!_tutorialImage[page]) continue;
        const std::string name = TextProvider::GetMinigameNameTutorialSpriteName(_minigameManager->MinigameKey(), page);
        _tutorialImage[page]->SetSprite(SpritesProvider::GetTutorialIcon(name));
    }
}
