/*
 * Switches a label and a text between the number of gifts left and a countdown to the next.
 * UpdateCounter brings the count, and a positive one takes precedence: OnTimerChanged and the
 * writer of the countdown both return while it lasts. At zero the path runs from the friend gift
 * timer to its finish time, from there to a tick each second, and through _timeLeft to the text.
 */
#include "lobby/screens/social/FriendGiftCounter.h"

#include <algorithm>

#include "app/text/TextProvider.h"
#include "engine/time/Timers.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "platform/localization/Localization.h"

using namespace Lobby::Controller;

namespace {

constexpr auto GiftKey = "SocialTab_Social_Gift";
constexpr auto GiftTimerKey = "SocialTab_Social_GiftTimer";

}  // namespace

void FriendGiftCounter::UpdateCounter(int count) {
    _count = count;
    if (count > 0) return ShowCount();
    // The last gift has gone: on to the time until the next.
    if (_timersController) OnTimerChanged(_timersController->FriendGiftTimer().Value());
}

void FriendGiftCounter::ShowCount() {
    if (_labelText) _labelText->SetText(TextProvider::Translate(GiftKey));
    // The clamp bounds what is shown, not _count: 150 gifts appear as 99.
    if (_counterText) _counterText->SetText(std::to_string(std::clamp(_count, 0, MaxShown)));
}

void FriendGiftCounter::OnTimerChanged(const TimersController::RunningTimer& timer) {
    if (_count > 0) return;
    // With no timer there is nothing to count down to, so a plain 0 is shown.
    if (!timer) return ShowCount();
    // Both old subscriptions end before another timer is followed, or two ticks would write
    // different times.
    _timerFinishAtDisposable->Dispose();
    _timerDisposable->Dispose();
    if (!_timerInProgress && _labelText) _labelText->SetText(TextProvider::Translate(GiftTimerKey));
    if (!_timersController || _timersController->GetTimerTimeLeft(timer) <= TimeSpan::zero()) return;
    _timerInProgress = true;
    *_timerFinishAtDisposable =
        timer->FinishAt().Subscribe([this](const std::optional<DateTime>& finishAt) { OnFinishAtChanged(finishAt); });
}

void FriendGiftCounter::OnFinishAtChanged(const std::optional<DateTime>& finishAt) {
    _timerDisposable->Dispose();
    if (!finishAt || !_serverTimeController) return;
    // The time left is worked out afresh from server time at each tick, so late ticks do not add
    // up to an error. With 90 seconds left it sets 90, and 89 a second later; below zero it leaves
    // _timeLeft as it was.
    const auto tick = [this, finishAt] {
        const TimeSpan remaining = *finishAt - _serverTimeController->Now();
        _timerInProgress = remaining >= TimeSpan::zero();
        if (_timerInProgress) _timeLeft->Set(remaining);
    };
    // Run at once, so that the first text does not depend on the tick.
    tick();
    *_timerDisposable = Every(1).Subscribe(tick);
}

void FriendGiftCounter::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _serverTimeController = container.GetService<ServerTimeController>();
    _timersController = container.GetService<TimersController>();
    _rewardController = container.GetService<RewardController>();
    if (_rewardController) {
        // The gifts that the timer brings are the player's at once.
        _rewardController
            ->ObserveRewards([](const Schema::RewardPtr& reward) {
                return RewardController::IsTimerReward(reward, RewardSourceType::friend_gift);
            })
            .Subscribe([this](const Schema::RewardPtr& reward) { _rewardController->CollectNoAwait(reward->Id, true); })
            .AddTo(lifetime);
    }
    if (_timersController) {
        _timersController->FriendGiftTimer()
            .Subscribe([this](const TimersController::RunningTimer& timer) { OnTimerChanged(timer); })
            .AddTo(lifetime);
    }
    Localization::Current()
        .LanguageChanged()
        .Subscribe([this] {
            if (_count > 0) return ShowCount();
            if (_labelText) _labelText->SetText(TextProvider::Translate(GiftTimerKey));
        })
        .AddTo(lifetime);
    *_timeLeftFollower = _timeLeft->Subscribe([this](TimeSpan span) {
        // A tick may still be running when gifts arrive; the count then keeps the text.
        if (_count > 0 || span <= TimeSpan::zero() || !_counterText) return;
        _counterText->SetText(TextProvider::ConvertTime(span));
    });
}

// These three are held in members and not tied to the lifetime, so they have to be ended here.
void FriendGiftCounter::Dispose() {
    _timeLeftFollower->Dispose();
    _timerDisposable->Dispose();
    _timerFinishAtDisposable->Dispose();
}
