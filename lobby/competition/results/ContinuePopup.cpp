/*
 * Runs the offer to continue after a death, from the trigger to the answer given to the minigame
 * manager. OnTrigger copies the scores and opens the popup, ScoreAnimCorr counts them up, and
 * ContinueAnimCorr then counts down and closes at the end. A press on continue spends a ticket
 * through Continue; success hides the popup, plays the spend view and reports true, while failure
 * goes the way of closing and reports false. The routines live in subscriptions that StopRoutines
 * ends together, so anything that must outlast hiding has to start after it. The two mode popups
 * add their trigger, their ticket counter and their answer to an empty purse.
 */
#include "lobby/competition/results/ContinuePopup.h"

#include <cmath>

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/loading/LoadingManager.h"
#include "app/loading/SpendResourceLoadingView.h"
#include "app/text/Consts.h"
#include "app/wiring/MainEventHandler.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/competition/results/RunTickets.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/shop/StoreItemView.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace {
// In seconds of game time left; below this an open offer is withdrawn.
constexpr int LeastTimeForAContinue = MinigameManager::MAX_TIME_LEFT_TO_SHOW_CONTINUE;
}  // namespace

void ContinuePopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _userController = container.GetService<Lobby::Controller::UserController>();
    _soundManager = container.GetService<SoundManager>();
    _analyticsAdapter = container.GetService<Analytics::AnalyticsAggregator>();
    _minigameManager = container.GetService<IMinigameManager>();
    // A view found here, even an inactive one, goes before the loader's; with neither, the spend
    // animation is skipped.
    _spendLoadingView = FindComponent<SpendResourceLoadingView>(Include::Inactive);
    if (!_spendLoadingView) {
        if (const auto loader = container.GetService<LoadingManager>())
            _spendLoadingView = loader->GetViewByType(LoadingViewTypes::ResourceSpend).As<SpendResourceLoadingView>();
    }

    _quickShowButton->Object().SetActive(true);
    _quickShowButton->onClick.Subscribe([this] { OnQuickShowButtonClicked(); }).AddTo(lifetime);
    _closeButton->onClick.Subscribe([this] { OnCloseClicked(); }).AddTo(lifetime);
    _continueButton->onClick.Subscribe([this] { OnContinueButtonClick(); }).AddTo(lifetime);
    if (_raycastBlocker) _raycastBlocker->SetActive(false);
    // Comes last because the mode popups use the services fetched above, the minigame manager
    // first of all.
    DependancyInitializeAdditional(container, lifetime);
}

void ContinuePopup::Dispose() { StopRoutines(); }

// Without a result there are no scores to show, so the popup stays closed.
void ContinuePopup::OnTrigger() {
    const auto result = Result();
    if (!result) return;
    _currentScore = result->TokensCollected();
    _bestScore = result->TokensBest();
    ShowNumber(_currentScoreText, 0);
    ShowNumber(_bestScoreText, 0);
    ++_continueAppearedCountThisSession;
    // The token fields are set before the appear event, which reads them through ContinueEvent.
    tokenTypeStringParam = IsChallenge() ? AnalyticsConsts::TICKET : AnalyticsConsts::TRAINING;
    if (_userController) tokenCount = RunTickets::Count(*_userController, result->Mode());
    if (_analyticsAdapter) ContinueEvent(AnalyticsConsts::MINIGAME_CONTINUE_POPUP_APPEAR).Send();
    ShowPopup();
}

void ContinuePopup::ShowPopup() {
    if (_soundManager) _soundManager->FadeMusic(false, _musicFadeOutTimeOnContinue);
    GUIPopup::ShowPopup();
    _isTimerPause = false;
    // Reset here so that closing during the count-up reports the full time, not what the last
    // opening left.
    _currentCountDownTimeLeft = _countdownTimer;
    // Each opening counts up anew, and may be skipped.
    _countdownStarted = false;
    _quickShowButton->Object().SetActive(true);
    ToggleButtonClicks(true);
    // Taken once for each opening. A ticket bought later does not change it; the purchase path
    // starts the continue itself.
    _hasTickets = UserHasTicket();
    // Set back before the score routine starts, since that routine ends by moving them to their
    // end states.
    for (const auto& animation : {_moveScoreAnimation, _moveContinueAnimation, _confirmButtonShowAnimation})
        animation->SetBeginStateImmediately();
    StartScoreRoutine();
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::minigame_win_jingle);
}

void ContinuePopup::OnShown() {
    GUIPopup::OnShown();
    // A new opening takes a new press; the flag otherwise stays set after the first one.
    _continueClicked = false;
    OnAdditionalShown();
    if (!_minigameManager) return;
    const auto timeIsShort = [this] {
        // Strictly less: with exactly the limit left, the offer stays.
        return _minigameManager && _minigameManager->GameTimeSecondsLeft().Value() < LeastTimeForAContinue;
    };
    // Checked each frame and acted on once; HidePopup drops the listener.
    _timecheckListener = EveryFrame().First(timeIsShort).Subscribe([this] { HidePopup(); });
}

// Every way out passes through here. The closed event carries the last countdown second shown, so
// closing while 07 is on show reports 7.
void ContinuePopup::HidePopup() {
    _timecheckListener.Dispose();
    if (_soundManager) _soundManager->FadeMusic(true, _musicFadeOutTimeOnContinue);
    if (_analyticsAdapter) {
        ContinueEvent(AnalyticsConsts::MINIGAME_CONTINUE_POPUP_CLOSED)
            .AddParam(AnalyticsConsts::MINIGAME_CONTINUE_COUNT_DOWN_TIMER, _currentCountDownTimeLeft)
            .Send();
    }
    ToggleButtonClicks(false);
    GUIPopup::HidePopup();
    // Ends the spend view's routine as well, so Continue must start that one only after hiding.
    StopRoutines();
}

// Counts in unscaled time, so a game scaled to a standstill does not hold it up. The loop leaves
// before the fraction reaches 1, hence the exact figures written after it.
Routine ContinuePopup::ScoreAnimCorr() {
    co_await RealSeconds(1);
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::trommel_result_score_counting, PlayModes::Loop);
    ShowNumber(_bestScoreText, _bestScore);
    for (float elapsed = 0; elapsed < _scoreAnimTime; elapsed += Time::UnscaledDelta()) {
        const double t = Clamp01(elapsed / _scoreAnimTime);
        ShowNumber(_currentScoreText, std::ceil(t * _currentScore));
        // The best score moves only when beaten, and from its old value: with best 80 and score
        // 100, half way shows 50 and 90. With a score of 60 it stays at 80.
        if (_bestScore < _currentScore)
            ShowNumber(_bestScoreText, std::ceil(t * (_currentScore - _bestScore)) + _bestScore);
        co_await NextFrame();
    }
    if (_soundManager) _soundManager->StopSound(SoundsEnum::trommel_result_score_counting);
    ShowNumber(_currentScoreText, _currentScore);
    if (_bestScore < _currentScore) ShowNumber(_bestScoreText, _currentScore);
    co_await RealSeconds(1);

    // The skip button goes before the countdown starts, as there is nothing left to skip.
    _quickShowButton->Object().SetActive(false);
    for (const auto& animation :
         {_confirmButtonShowAnimation, _cancelButtonShowAnimation, _moveScoreAnimation, _moveContinueAnimation})
        animation->SetEndState();
    StartCountdown();
}

Routine ContinuePopup::ContinueAnimCorr() {
    // From 10 it shows 10 down to 00, eleven steps of a real second each, and closes on the step
    // after 00.
    for (int i = _countdownTimer;; --i) {
        if (i < 0) {
            _timerOutOfTime = true;
            OnCloseClicked();
            // Closing has just disposed this routine's own subscription, so it must do nothing
            // more.
            co_return;
        }
        while (_isTimerPause) co_await NextFrame();
        // Reached only once any pause is over; a held countdown keeps the last number and makes no
        // sound.
        _continueCountdownText->SetText(fmt::format("{:02}", i));
        _currentCountDownTimeLeft = i;
        if (_soundManager) _soundManager->PlaySound(SoundsEnum::farm_gold_count);
        co_await RealSeconds(1);
    }
}

void ContinuePopup::OnContinueButtonClick() {
    // A press counts only while the popup is open: after it hides, a late purchase must not spend a ticket.
    if (_timerOutOfTime || _continueClicked || !IsVisible()) return;
    // Set whether or not there is a ticket: it blocks a second press, and the challenge popup's
    // claim listener acts only after a press.
    _continueClicked = true;
    if (_hasTickets) {
        // Stops the countdown and the buttons while the spend is pending, so neither running out
        // nor a tap on close can finish the run meanwhile.
        _continueAnimCorrDisposable.Dispose();
        ToggleButtonClicks(false);
        StartContinue();
    } else {
        // Releases the countdown first; the mode's answer may hold it again, as the challenge
        // popup does for its purchase.
        _isTimerPause = false;
        OnContinueClickedNoTickets();
    }
}

// Waits for the spend and turns its outcome into one of two ends. An exception counts as a
// refusal, so the run is not left waiting.
Task<> ContinuePopup::Continue() {
    bool ok = false;
    try {
        ok = co_await OnConsumeTicketToContinue();
    } catch (const std::exception& error) {
        // A spend that breaks off or is cancelled gives the run nothing to go on with: the run finishes.
        Log::Warning("The continue's spend failed: {}", error.what());
    }
    const auto result = Result();
    if (ok) {
        MainEventHandler::AddToEventStream(
            Ftue::FtueAnalyticsGameData(result ? result->Mode() : MinigameMode::Training, _currentScore,
                                        Ftue::FtueAnalyticsEvent::AnalyticsEvent::FirstTicketToContinue));
        if (_analyticsAdapter)
            _analyticsAdapter->GetEvent(AnalyticsConsts::MINIGAME_CONTINUE_BUTTON_CLICKED_SUCCESS).Send();
        // Hiding stops all routines, so the spend view starts after it; the other way round it
        // would be ended at once.
        HidePopup();
        _continueSpendViewCorr = RunRoutine(ContinueSpendViewCorr());
    } else {
        if (_analyticsAdapter)
            _analyticsAdapter->GetEvent(AnalyticsConsts::MINIGAME_CONTINUE_BUTTON_CLICKED_FAILED).Send();
        // By default this closes the popup, which tells the manager that the run is over.
        OnContinueClickedTicketsSpendFailed();
    }
    // Sent for both outcomes, with the result as a parameter, in addition to the success or
    // failure event above.
    if (_analyticsAdapter) {
        _analyticsAdapter->GetEvent(AnalyticsConsts::MINIGAME_CONTINUE_BUTTON_CLICKED)
            .AddParam(AnalyticsConsts::MINIGAME_NAME, _minigameManager ? _minigameManager->MinigameName() : "")
            .AddParam(AnalyticsConsts::TOKEN_FIELD, tokenTypeStringParam)
            .AddParam(AnalyticsConsts::TOKEN_COUNT, tokenCount)
            .AddParam(AnalyticsConsts::MINIGAME_SCORE, _currentScore)
            .AddParam(AnalyticsConsts::MINIGAME_CONTINUE_RESULT, ok)
            .AddParam(AnalyticsConsts::MINIGAME_CONTINUE_APPEARED_COUNT, _continueAppearedCountThisSession)
            .Send();
    }
}

Task<bool> ContinuePopup::OnConsumeTicketToContinue() {
    // No user controller means no spend, and the caller then finishes the run.
    if (!_userController) co_return false;
    // Any proof will do, valid or not: the server has taken the ticket.
    if (IsChallenge()) co_return static_cast<bool>(co_await _userController->SpentTicket());
    co_return static_cast<bool>(co_await _userController->SpentTrainingTicket());
}

// Plays the ticket's flight and only then reports success, so the run resumes after the view is
// hidden. Without a view it reports at once.
Routine ContinuePopup::ContinueSpendViewCorr() {
    if (_spendLoadingView) {
        auto view =
            std::make_shared<ResourceLoadingViewData>(IsChallenge() ? "ticket" : "trainingTicket", Vec3(0, 5, 0));
        view->IsInstantShow = true;
        _spendLoadingView->Show(view, false);
        const SpendResourceLoadingView::ResourceConfig* config = _spendLoadingView->CurrentResourceConfig();
        if (config) {
            // The flight time plus one real second, then on until neither the spin nor the break
            // clip is playing.
            co_await RealSeconds(config->FlyingDuration + 1);
            const auto playing = [](const Ref<ClipPlayer>& clip) { return clip && clip->IsPlaying(); };
            while (playing(config->SpinAnimation) || playing(config->BreakAnimation)) co_await NextFrame();
        }
        co_await RealSeconds(1);
        _spendLoadingView->Hide();
        if (config && config->BackShowAnimation) co_await RealSeconds(config->BackShowAnimation->TotalDuration());
    }
    OnContinueClickedTicketsSpendSuccess();
}

void ContinuePopup::StartScoreRoutine() { _scoreAnimCorrDisposable = RunRoutine(ScoreAnimCorr()); }

// No caller awaits this task; Continue reports its outcome through the popup and the manager
// itself.
void ContinuePopup::StartContinue() { _continuing = Continue(); }

void ContinuePopup::OnContinueClickedTicketsSpendSuccess() {
    if (_minigameManager) _minigameManager->OnContinueTicketSuccess(true);
}

// Serves the close button, the end of the countdown and, by default, a failed spend. The false
// tells the manager that no continue was bought.
void ContinuePopup::OnCloseClicked() {
    HidePopup();
    ToggleButtonClicks(false);
    if (_minigameManager) _minigameManager->OnContinueTicketSuccess(false);
}

void ContinuePopup::OnQuickShowButtonClicked() {
    // During the count-up a tap skips to the offer, whose countdown then starts at once.
    const bool duringCountUp = !_countdownStarted;
    _quickShowButton->Object().SetActive(false);
    // The count-up must stop before the final numbers are written, or its next frame would
    // overwrite them.
    StopRoutines();
    showHideAnimation->SetEndStateImmediately();
    ShowNumber(_currentScoreText, _currentScore);
    // Matches where the count-up would have ended: best 80 with score 100 gives 100, with score 60
    // gives 80.
    ShowNumber(_bestScoreText, std::max(_bestScore, _currentScore));
    for (const auto& animation :
         {_confirmButtonShowAnimation, _cancelButtonShowAnimation, _moveScoreAnimation, _moveContinueAnimation})
        animation->SetEndStateImmediately();
    OnAdditionalApplyFinalStateImmediately();
    // Stopping the score routine also cut off the countdown it would have started, so it is
    // started here.
    if (duringCountUp) StartCountdown();
}

void ContinuePopup::StartCountdown() {
    // Tells a later quick-show tap that the count-up is over.
    _countdownStarted = true;
    _continueAnimCorrDisposable = RunRoutine(ContinueAnimCorr());
}

void ContinuePopup::StopRoutines() {
    // The counting sound loops, and a routine cut off midway never reaches its own stop call.
    if (_scoreAnimCorrDisposable && _soundManager) _soundManager->StopSound(SoundsEnum::trommel_result_score_counting);
    _scoreAnimCorrDisposable.Dispose();
    _continueAnimCorrDisposable.Dispose();
    _continueSpendViewCorr.Dispose();
}

void ContinuePopup::ToggleButtonClicks(bool isActivated) {
    // Gathered on the first call and kept, inactive buttons included; a button added afterwards is
    // not switched.
    if (_allButtons.empty()) _allButtons = Object().GetComponentsInChildren<Button>(Include::Inactive);
    for (const auto& button : _allButtons) {
        if (button) button->interactable = isActivated;
    }
}

bool ContinuePopup::UserHasTicket() const {
    const auto result = Result();
    // Without a result the training tickets are counted; without a user controller the answer is
    // no.
    return _userController && RunTickets::Count(*_userController, result ? result->Mode() : MinigameMode::Training) > 0;
}

std::shared_ptr<IMinigameResult> ContinuePopup::Result() const {
    return _minigameManager ? _minigameManager->MinigameResults().Value() : nullptr;
}

bool ContinuePopup::IsChallenge() const {
    const auto result = Result();
    return result && result->Mode() == MinigameMode::Challenge;
}

// Uses the analytics adapter unchecked, so callers must test it first, as both the appear and the
// closed event do.
Analytics::AnalyticsAggregator::AnalyticsIntermediateEvent ContinuePopup::ContinueEvent(const char* name) const {
    return _analyticsAdapter->GetEvent(name)
        .AddParam(AnalyticsConsts::MINIGAME_NAME, _minigameManager ? _minigameManager->MinigameName() : "")
        .AddParam(AnalyticsConsts::TOKEN_FIELD, tokenTypeStringParam)
        .AddParam(AnalyticsConsts::TOKEN_COUNT, tokenCount)
        .AddParam(AnalyticsConsts::MINIGAME_SCORE, _currentScore)
        .AddParam(AnalyticsConsts::MINIGAME_CONTINUE_APPEARED_COUNT, _continueAppearedCountThisSession);
}

void ContinuePopup::ShowNumber(const Ref<Text>& label, double value) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 shows as 3.
    label->SetText(std::to_string(std::llround(value)));
}

// The challenge popup.

void ChallengeContinuePopup::DependancyInitializeAdditional(IDependencyContainer& container, const Lifetime& lifetime) {
    _challengeTicketsCountBehaviour = container.GetService<TicketsCountBehaviour>();
    _storeController = container.GetService<Lobby::Controller::StoreController>();
    if (_purchaseButton) {
        // The button gets its services before it is filled with an item.
        _purchaseButton->DependencyInitialize(container, lifetime);
        if (_storeController) {
            const auto items = _storeController->Items().Snapshot();
            const auto ticket = std::ranges::find_if(items, [](const auto& item) {
                return item->ShopItem && item->ShopItem->Name == Consts::SHOP_CONTINUE_TICKET;
            });
            // Filled only if the store's items at this moment include the continue ticket; the
            // list is not watched for later changes.
            if (ticket != items.end()) _purchaseButton->Populate(*ticket, true);
        }
    }
    if (_minigameManager) {
        _minigameManager->MinigameState()
            .Filter([this](MinigameStates state) {
                const auto result = Result();
                // A death without a result passes this filter too, but OnTrigger then returns
                // without opening.
                return state == MinigameStates::PlayerDeath && (!result || result->Mode() == MinigameMode::Challenge);
            })
            .Subscribe([this](MinigameStates) { OnTrigger(); })
            .AddTo(lifetime);
    }
    if (!_storeController) return;
    if (const auto store = _storeController->GetIapManager())
        store->OnStoreFailed().Subscribe([](const auto&) {}).AddTo(lifetime);  // The offer stays; the player may close.
    // Finished claims matter only after a press on continue; other purchases pass by here.
    _storeController->IsDoneClaimingItems()
        .Filter([this](bool done) { return done && _continueClicked; })
        .Subscribe([this](bool) { ContinueWrapper(); })
        .AddTo(lifetime);
}

void ChallengeContinuePopup::ShowPopup() {
    ContinuePopup::ShowPopup();
    if (_purchaseButtonAnimation) _purchaseButtonAnimation->SetBeginStateImmediately();
    // Reset after the base has opened the popup; the score routine or a skip brings the button
    // back in.
    _cancelButtonShowAnimation->SetBeginStateImmediately();
    _purchaseButtonClicked = false;
}

void ChallengeContinuePopup::HidePopup() {
    ContinuePopup::HidePopup();
    // Only what is on show is sent back: the purchase button if the offer replaced continue,
    // otherwise continue and its confirm button.
    if (_purchaseButtonClicked && _purchaseButtonAnimation) {
        _purchaseButtonAnimation->SetBeginState();
    } else {
        _moveContinueAnimation->SetBeginState();
        _confirmButtonShowAnimation->SetBeginState();
    }
    if (_challengeTicketsCountBehaviour) _challengeTicketsCountBehaviour->HideDelay();
}

void ChallengeContinuePopup::OnAdditionalShown() {
    if (_challengeTicketsCountBehaviour) _challengeTicketsCountBehaviour->Object().SetActive(true);
}

void ChallengeContinuePopup::OnAdditionalApplyFinalStateImmediately() { OnAdditionalShown(); }

// Swaps the continue button for the purchase button and holds the countdown, so that time does not
// run out while the player buys.
void ChallengeContinuePopup::OnContinueClickedNoTickets() {
    _isTimerPause = true;
    _purchaseButtonClicked = true;
    _moveContinueAnimation->SetBeginState();
    _confirmButtonShowAnimation->SetBeginState();
    if (_purchaseButtonAnimation) _purchaseButtonAnimation->SetEndState();
}

void ChallengeContinuePopup::ContinueWrapper() {
    // Only for the opening in which continue was pressed: a purchase after the popup has gone buys no continue.
    if (State().Value() != PopupState::Appeared) return;
    // From here on it is as with a ticket in hand: no more presses, then the spend. The countdown
    // is still held from the press that led here.
    ToggleButtonClicks(false);
    StartContinue();
}

// The training popup.

void TrainingContinuePopup::DependancyInitializeAdditional(IDependencyContainer& container, const Lifetime&) {
    _trainingTicketsCountBehaviour = container.GetService<TrainingTicketsCountBehaviour>();
    // Read before any tint is applied; read later, it could be the grey, and each opening would
    // darken it further.
    if (_continueButtonImage) _continueButtonColor = _continueButtonImage->GetColor();
    if (!_minigameManager) return;
    _deaths = _minigameManager->MinigameState()
                  .Filter([this](MinigameStates state) {
                      const auto result = Result();
                      // Needs a result, since only that tells a training run from a challenge.
                      return state == MinigameStates::PlayerDeath && result && result->Mode() == MinigameMode::Training;
                  })
                  .Subscribe([this](MinigameStates) { OnTrigger(); });
}

void TrainingContinuePopup::ShowPopup() {
    ContinuePopup::ShowPopup();
    // Must follow the base call, which works out whether there is a ticket.
    SetContinueButtonBasedOnHasTicket();
    if (_showNotEnoughTicketsAnimation) _showNotEnoughTicketsAnimation->SetBeginStateImmediately();
}

void TrainingContinuePopup::HidePopup() {
    ContinuePopup::HidePopup();
    _moveContinueAnimation->SetBeginState();
    _confirmButtonShowAnimation->SetBeginState();
    // The notice belongs to an opening without tickets, so it is sent back only then.
    if (!_hasTickets && _showNotEnoughTicketsAnimation) _showNotEnoughTicketsAnimation->SetBeginState();
    if (_trainingTicketsCountBehaviour) _trainingTicketsCountBehaviour->HideDelay();
}

void TrainingContinuePopup::OnAdditionalShown() {
    if (_trainingTicketsCountBehaviour) _trainingTicketsCountBehaviour->Object().SetActive(true);
}

void TrainingContinuePopup::OnAdditionalApplyFinalStateImmediately() { OnAdditionalShown(); }

// Shows the notice and leaves the countdown running, as no purchase is offered here.
void TrainingContinuePopup::OnContinueClickedNoTickets() {
    if (_showNotEnoughTicketsText) _showNotEnoughTicketsText->Object().SetActive(true);
    if (_showNotEnoughTicketsAnimation) _showNotEnoughTicketsAnimation->SetEndState();
}

// Sets both looks in full, with and without tickets, because the same button serves opening after
// opening.
void TrainingContinuePopup::SetContinueButtonBasedOnHasTicket() {
    if (_continueButtonPulsationScaleAnim) _continueButtonPulsationScaleAnim->SetEnabled(_hasTickets);
    if (_continueBoosterParticlesContainer) _continueBoosterParticlesContainer->SetActive(_hasTickets);
    if (_showNotEnoughTicketsText) _showNotEnoughTicketsText->Object().SetActive(false);
    if (_continueButtonTextLabel)
        _continueButtonTextLabel->SetColor(_hasTickets ? Color::White : _continueTextGreyedOutColor);
    // The button's own colour is its tint; without tickets it is darkened to half.
    const Color grey = {0.5f * _continueButtonColor.r, 0.5f * _continueButtonColor.g, 0.5f * _continueButtonColor.b, 1};
    // A tint of (1, 0.8, 0.6) greys to (0.5, 0.4, 0.3) with full alpha, and returns unchanged once
    // there is a ticket.
    if (_continueButtonImage) _continueButtonImage->SetColor(_hasTickets ? _continueButtonColor : grey);
}
