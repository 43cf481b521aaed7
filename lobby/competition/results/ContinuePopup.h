/// The offer that a run makes when the player dies: one more go for a ticket, before a countdown runs out.
///
/// It opens over the frozen run, counts the score up and then counts down. A paid continue takes the run back to its
/// countdown with its attempts restored; closing, running out of time or a spend that fails finishes the run.
#pragma once

#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/Dependency.h"
#include "engine/math/Color.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "minigames/framework/IMinigameManager.h"
#include "ui/popups/GUIPopup.h"

class Button;
class ClipPlayer;
class Image;
class MBTweenAnimation;
class SpendResourceLoadingView;
class StoreItemView;
class Text;
class TicketsCountBehaviour;
class TrainingTicketsCountBehaviour;

class IContinuePopup {
public:
    virtual ~IContinuePopup() = default;
    virtual bool UserHasTicket() const = 0;
};

/// What both modes share; each mode's popup brings its own counter and its answer to a continue without a ticket.
class ContinuePopup : public GUIPopup, public IDependency, public IContinuePopup {
public:
    Ref<Button> _closeButton, _quickShowButton, _continueButton;
    Ref<Text> _currentScoreText, _bestScoreText, _continueCountdownText;
    int _countdownTimer = 10;
    float _scoreAnimTime = 1;  ///< Real seconds.
    Ref<SceneObject> _raycastBlocker;
    Ref<MBTweenAnimation> _confirmButtonShowAnimation, _cancelButtonShowAnimation, _moveScoreAnimation,
        _moveContinueAnimation;
    float _musicFadeOutTimeOnContinue = 0.2f;

    using GUIPopup::ShowPopup;
    /// Opens on the count-up, with the score, the countdown and the continue button at their start.
    void ShowPopup() override;
    /// Also ends the score, countdown and spend-view routines.
    void HidePopup() override;
    /// Whether the player has the run's token: a ticket for a challenge, a training ticket otherwise.
    bool UserHasTicket() const override;

    void OnContinueButtonClick();
    void OnQuickShowButtonClicked();
    virtual void OnCloseClicked();
    /// Holds or releases the countdown.
    void TogglePauseTimer(bool isPaused) { _isTimerPause = isPaused; }

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

    int CountDownTimeLeft() const { return _currentCountDownTimeLeft; }

protected:
    void OnShown() override;
    virtual void OnAdditionalApplyFinalStateImmediately() = 0;
    virtual void OnAdditionalShown() = 0;
    virtual void DependancyInitializeAdditional(IDependencyContainer& container, const Lifetime& lifetime) = 0;
    virtual void OnContinueClickedNoTickets() = 0;
    virtual void OnContinueClickedTicketsSpendFailed() { OnCloseClicked(); }
    virtual void OnContinueClickedTicketsSpendSuccess();
    void ToggleButtonClicks(bool isActivated);

    /// Opens on a death, when the run has a result so far.
    void OnTrigger();
    /// Spends the run's token and continues, or finishes the run when no proof comes back.
    Task<> Continue();
    /// Ends the score, countdown and spend-view routines.
    void StopRoutines();
    void StartScoreRoutine();
    void StartContinue();
    std::shared_ptr<IMinigameResult> Result() const;
    bool IsChallenge() const;
    Analytics::AnalyticsAggregator::AnalyticsIntermediateEvent ContinueEvent(const char* name) const;

    Ref<Audio::SoundManager> _soundManager;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<IMinigameManager> _minigameManager;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    Ref<SpendResourceLoadingView> _spendLoadingView;
    int _currentScore = 0, _bestScore = 0;
    bool _isTimerPause = false;
    bool _hasTickets = false;
    bool _timerOutOfTime = false;
    bool _continueClicked = false;

private:
    Routine ScoreAnimCorr();
    Routine ContinueAnimCorr();
    void StartCountdown();
    Routine ContinueSpendViewCorr();
    Task<bool> OnConsumeTicketToContinue();
    static void ShowNumber(const Ref<Text>& label, double value);

    Subscription _scoreAnimCorrDisposable, _continueAnimCorrDisposable, _continueSpendViewCorr, _timecheckListener;
    bool _countdownStarted = false;
    int _currentCountDownTimeLeft = 0;
    std::vector<Ref<Button>> _allButtons;
    int _continueAppearedCountThisSession = 0;
    std::string tokenTypeStringParam;
    int tokenCount = 0;
    Task<> _continuing;
};

/// For a challenge run. Without tickets it holds the countdown and offers a continue ticket from the store.
class ChallengeContinuePopup : public ContinuePopup {
public:
    Ref<StoreItemView> _purchaseButton;
    Ref<MBTweenAnimation> _purchaseButtonAnimation;

    using ContinuePopup::ShowPopup;
    void ShowPopup() override;
    void HidePopup() override;

protected:
    void OnAdditionalApplyFinalStateImmediately() override;
    void OnAdditionalShown() override;
    void DependancyInitializeAdditional(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnContinueClickedNoTickets() override;

private:
    void ContinueWrapper();

    Ref<Lobby::Controller::StoreController> _storeController;
    Ref<TicketsCountBehaviour> _challengeTicketsCountBehaviour;
    bool _purchaseButtonClicked = false;
};

/// For a training run. Without training tickets its button greys and a press only says so.
class TrainingContinuePopup : public ContinuePopup {
public:
    Ref<ClipPlayer> _continueButtonPulsationScaleAnim;
    Ref<Text> _continueButtonTextLabel;
    Color _continueTextGreyedOutColor = Color::Hex(0x9A93B8);
    Ref<SceneObject> _continueBoosterParticlesContainer;
    Ref<MBTweenAnimation> _showNotEnoughTicketsAnimation;
    Ref<Text> _showNotEnoughTicketsText;
    Ref<Image> _continueButtonImage;

    using ContinuePopup::ShowPopup;
    void ShowPopup() override;
    void HidePopup() override;

protected:
    void OnAdditionalApplyFinalStateImmediately() override;
    void OnAdditionalShown() override;
    void DependancyInitializeAdditional(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnContinueClickedNoTickets() override;

private:
    void SetContinueButtonBasedOnHasTicket();

    Ref<TrainingTicketsCountBehaviour> _trainingTicketsCountBehaviour;
    Color _continueButtonColor = Color::White;
    Subscription _deaths;
};
