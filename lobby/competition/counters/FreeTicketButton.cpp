/*
 * Runs a button that either collects a free ticket or shows the time until the next one. The
 * ticket timer drives a countdown on server time, the reward list tells whether a ticket waits,
 * and several flags keep the button visible while an animation plays. UpdateButtonState derives
 * all visibility from these, so it must follow every change to them. Collecting sends a flight to
 * the ticket counter, while a flight that lands on this button uses up the remaining time and
 * rolls the label down to zero.
 */
#include "lobby/competition/counters/FreeTicketButton.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"
#include "server/model/Balance.h"
#include "ui/flights/MovingPoint.h"
#include "ui/tweens/MBTweenAnimation.h"

using namespace Lobby::Controller;

namespace {

// Added to the start position of the ticket's flight.
constexpr Vec3 TowardsCamera{0, 0, -10};

}  // namespace

void FreeTicketButton::OnButtonClicked() {
    // Kept for the whole click, since CollectReward may change the answer before the sound is
    // chosen.
    const bool collects = IsRewardExists();
    if (collects) {
        CollectReward();
        if (_analyticsAdapter) _analyticsAdapter->GetEvent(AnalyticsConsts::FREE_TICKET_GET).Send();
        _collectParticlesRoot->SetActive(false);
        // Switching the root off and on again restarts what is under it, even if it was still
        // active from the last click.
        _collectParticlesRoot->SetActive(true);
    } else if (_timerInProgress) {
        _switchMainViewStatesBar->SetState(PartTypes::Spin, "free_ticket_button");
    }
    if (_soundManager && (collects || _timerInProgress)) {
        _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
    }
    UpdateButtonState();
}

bool FreeTicketButton::IsRewardExists() const {
    return _rewardController && _rewardController->FindTimerRewardBySource(RewardSourceType::ticket);
}

// The timer takes precedence over the collect state. If a ticket arrives while the label still
// rolls, the button shows the timer and the glow, and the collect state appears only when the roll
// ends. While a collect animation plays, the root stays on even if the reward is already gone.
void FreeTicketButton::UpdateButtonState() {
    const bool hasReward = IsRewardExists();
    const bool showsTimer = _timerInProgress || _timerRollAnimIsPlaying;
    _buttonRoot->SetActive(hasReward || showsTimer || _collectAnimIsPlaying || _cutTimerAnimIsPlaying);
    _timerStateRoot->SetActive(showsTimer);
    _collectStateRoot->SetActive(hasReward && !showsTimer);
    _freeTicketOnButton->SetActive(!_collectAnimIsPlaying);
    _collectGlowRoot->SetActive(hasReward && !_collectAnimIsPlaying);
}

void FreeTicketButton::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MovingPointsReceptacle::DependencyInitialize(container, lifetime);
    _timersController = container.GetService<TimersController>();
    _rewardController = container.GetService<RewardController>();
    _serverTimeController = container.GetService<ServerTimeController>();
    _ticketsCountBehaviour = container.GetService<TicketsCountBehaviour>();
    _switchMainViewStatesBar = container.GetService<SwitchMainViewStatesBar>();
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();

    const auto isFreeTicket = [](const Schema::RewardPtr& reward) {
        return RewardController::IsTimerReward(reward, RewardSourceType::ticket);
    };
    _rewardController->ObserveRewards(isFreeTicket).Subscribe([this] { OnFreeTicketRewardAdded(); }).AddTo(lifetime);
    _timersController->FreeTicketTimer()
        .Subscribe([this](const TimersController::RunningTimer& timer) { OnFreeTimerChanged(timer); })
        .AddTo(lifetime);
    _timeLeft.Subscribe([this](TimeSpan left) { UpdateTimerLabel(left); }).AddTo(lifetime);
    _button->onClick.Subscribe([this] { OnButtonClicked(); }).AddTo(lifetime);
    // Sets the first state, whether or not the subscriptions above have reported anything.
    UpdateButtonState();
}

void FreeTicketButton::Dispose() {
    _timeLeft.Dispose();
    _timerFinishAtDisposable.Dispose();
    _freeTicketTimerDisposable.Dispose();
    MovingPointsReceptacle::Dispose();
}

// A flight has landed on this button. The time left is read before the timer is used up, so the
// roll starts from what the label showed.
void FreeTicketButton::OnSubmitComplete(MovingPoint& flight) {
    _ticketBounceAnim->Play();
    PlayCollectCutTimeAnim(static_cast<int>(TotalSeconds(_timeLeft.Value())));
    MovingPointsReceptacle::OnSubmitComplete(flight);
}

// Requires a waiting ticket, which OnButtonClicked has checked: the reward found is used without a
// null test.
Task<> FreeTicketButton::CollectReward() {
    if (const auto prompt = RatingPrompt::Instance()) prompt->IncrementCustomCounter();
    // Keeps the button visible after the reward has left the list.
    Hold(&FreeTicketButton::_collectAnimIsPlaying, _collectTicketDuration);
    UpdateButtonState();
    const Schema::RewardPtr reward = _rewardController->FindTimerRewardBySource(RewardSourceType::ticket);
    // A true result ends the method without a flight.
    if (co_await _rewardController->CollectOrKeep(reward->Id)) co_return;
    PlayTicketCollect(reward->Balance ? reward->Balance->Ticket : 0);
}

void FreeTicketButton::PlayTicketCollect(int collectCount) {
    // The flight is created as a child of this button, at the ticket's place but shifted by the
    // offset.
    MovingPoint& flight =
        Instantiate(*_ticketFlightTemplate, _freeTicketOnButton->Position() + TowardsCamera, NoRotation, Ref(Object()));
    flight.Object().SetLocalScale(1);
    Container->Appropriate(flight.Object());
    flight.CountDelta = collectCount;
    // Subscribed before Submit, so the landing can't be missed, and First limits the reaction to
    // one.
    flight.OnMovingCompleteObservable()
        .First()
        .Subscribe([] {
            if (RatingPrompt::Instance()) RateUsBehaviour::ShowDialog();
        })
        .AddTo(_lifetime);
    _ticketsCountBehaviour->Submit(flight);
}

// The roll takes half of the held time, so the button stays up for a while after the label has
// reached zero.
void FreeTicketButton::PlayCollectCutTimeAnim(int rollSeconds) {
    Hold(&FreeTicketButton::_cutTimerAnimIsPlaying, _collectTimerDuration);
    if (_timersController) _timersController->ConsumeAllTime(Schema::TimerType::Ticket);
    PlayTimerRollAnim(rollSeconds, _collectTimerDuration / 2);
}

// Counts the label down linearly. With 60 seconds to roll and a duration of 2, the label shows 45
// after half a second and 30 after one.
void FreeTicketButton::PlayTimerRollAnim(int rollSeconds, float duration) {
    _timerBounceTweenAnim->SetBeginStateImmediately();
    _timerBounceTweenAnim->SetEndState();
    // From here the timer stays visible even if _timerInProgress turns false, as it may once its
    // time is consumed.
    _timerRollAnimIsPlaying = true;
    UpdateButtonState();

    const auto progress = [start = Time::Now(), duration] {
        return static_cast<float>(Time::Now() - start) / duration;
    };
    const auto roll = [this, progress, rollSeconds] {
        UpdateTimerLabel(SpanOfSeconds(rollSeconds * (1 - progress())));
    };
    const auto finish = [this] {
        // The last frame within the duration seldom hits progress 1 exactly, so zero is written
        // explicitly.
        UpdateTimerLabel(TimeSpan::zero());
        _timerRollAnimIsPlaying = false;
        UpdateButtonState();
    };
    // Ends before progress exceeds 1, so the label never gets a negative time from the roll.
    EveryFrame().TakeWhile([progress] { return progress() <= 1; }).Subscribe(roll, finish).AddTo(_lifetime);
}

// Sets one of the animation flags and clears it after the given seconds. Both changes need a state
// update: the later one is made here, the first is left to the caller.
void FreeTicketButton::Hold(bool FreeTicketButton::* flag, float seconds) {
    this->*flag = true;
    After(seconds)
        .Subscribe([this, flag] {
            this->*flag = false;
            UpdateButtonState();
        })
        .AddTo(_lifetime);
}

void FreeTicketButton::OnFreeTimerChanged(const std::shared_ptr<Schema::TimerReactive>& timer) {
    // The countdown of the timer that this one replaces ends with it, and a timer that is already over counts no
    // more: its ticket is on its way.
    _freeTicketTimerDisposable.Dispose();
    _timerFinishAtDisposable.Dispose();
    _timerInProgress = timer && _timersController->GetTimerTimeLeft(timer) > TimeSpan::zero();
    if (_timerInProgress) {
        _freeTicketTimerDisposable =
            timer->FinishAt().Subscribe([this](std::optional<DateTime> finishAt) { TimerFinishAtChanged(finishAt); });
    }
    UpdateButtonState();
}

void FreeTicketButton::TimerFinishAtChanged(std::optional<DateTime> finishAt) {
    // Comes before the test for a missing time, so a timer that loses its finish time also loses
    // its countdown.
    _timerFinishAtDisposable.Dispose();
    if (!finishAt) return;
    // Shows the right time at once; the repeating tick first comes a second later.
    Tick(*finishAt);
    _timerFinishAtDisposable = Every(1).Subscribe([this, finishAt] { Tick(*finishAt); });
}

// The time left is computed anew from the server's clock on each tick, so errors don't add up.
// With a finish 3 seconds ahead it sets 3; one second past the finish it gets -1, ends the
// countdown and leaves _timeLeft at its last value.
void FreeTicketButton::Tick(DateTime finishAt) {
    if (!_serverTimeController) return;
    const TimeSpan left = finishAt - _serverTimeController->Now();
    _timerInProgress = left >= TimeSpan::zero();
    if (_timerInProgress) _timeLeft.Set(left);
    UpdateButtonState();
}

void FreeTicketButton::OnFreeTicketRewardAdded() {
    // During a roll the update can wait, since the end of the roll makes it.
    if (!_timerRollAnimIsPlaying) UpdateButtonState();
}

// Serves both the countdown and the roll.
void FreeTicketButton::UpdateTimerLabel(TimeSpan timeLeft) {
    _timeLeftLabel->SetText(TextProvider::ConvertTime(timeLeft));
}
