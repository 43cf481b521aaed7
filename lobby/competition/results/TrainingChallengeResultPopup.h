/// The result of a training run. Playing again costs nothing.
#pragma once

#include "lobby/competition/results/BaseResultPopup.h"

// Extends the base result popup with a roulette exit, a ticket counter and an earned-spin text. Of
// the public references only _spinsEarnedText may be none; the button and the three tweens are
// used without a check.
class LoadingManager;
class TrainingTicketsCountBehaviour;

class TrainingChallengeResultPopup : public BaseResultPopup {
public:
    struct RouletteViewSettings {
        Ref<MBTweenAnimation> Anim;
    };

    Ref<Button> _goToPremiumRouletteButton;
    Ref<MBTweenAnimation> _confirmButtonShowAnimation, _moveScoreAnimation;
    RouletteViewSettings _premiumRouletteViewSettings;
    Ref<Text> _spinsEarnedText;

    using BaseResultPopup::ShowPopup;
    void ShowPopup() override;
    void OnPlayAgainButtonClick() override;
    void OnQuickShowButtonClicked() override;
    void OnGoToRouletteClick();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    void OnShown() override;
    Routine ScoreAnimCorr() override;
    void OnResultChanged(const std::shared_ptr<IMinigameResult>& result) override;
    void PlayAgain();
    void SetSpinsEarnedText();

    // Copied from _premiumRouletteViewSettings on each ShowPopup, so its Anim is unset until the
    // first one.
    RouletteViewSettings _currentSettings;
    Ref<TrainingTicketsCountBehaviour> _trainingTicketsCountBehaviour;
    Ref<MinigameLaunchArgs> _launchArgs;
    Ref<LoadingManager> _loadingManager;
    // The least score that earns a spin; 0 without a game flow controller.
    int _pointsPerSpin = 0;
};
