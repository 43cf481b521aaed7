/// Explains the minigame before its countdown.
#pragma once

#include <vector>

#include "minigames/framework/RunStatePopup.h"

class Button;
class Image;
class Text;

class GameRulesPopup : public RunStatePopup {
public:
    float waitBeforeShow = 0.5f;  ///< Real seconds.
    Ref<Button> _playButton;      ///< The popup binds it itself.
    std::vector<Ref<Text>> _tutorialText;
    /// Get the minigame's pictures from the tutorial atlas, unless `_tutorialText` is empty.
    std::vector<Ref<Image>> _tutorialImage;
    Ref<Text> _highScore;                          ///< Optional.
    Ref<SceneObject> _doubleDownDisplayContainer;  ///< Optional; is hidden.

    GameRulesPopup() : RunStatePopup(MinigameStates::Rules) {}

    void OnPlayGameButtonClick();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void HidePopup() override;

private:
    void OnOwnStateEntered() override { StartRoutine(ShowAfterWait()); }
    Routine ShowAfterWait();
    void SetPictures();
};
