/*
 * Shows on an info bar how long a challenge still runs, and opens its prize popup on a click. The
 * label is refreshed by a repeating timer that lives as long as the bar's dependencies, while the
 * popup's closing callback carries all it needs and does not depend on the bar.
 */
#include "lobby/competition/challenges/ChallengeInfoBar.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/text/StringHelper.h"
#include "app/text/TextProvider.h"
#include "engine/time/Timers.h"
#include "engine/ui/Text.h"
#include "lobby/competition/prizes/RealGoldPopup.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"

using namespace Lobby::Controller;

namespace {

// Half a second between refreshes keeps the label at most about that far behind when its text
// changes.
constexpr double TimerPeriodSeconds = 0.5;

}  // namespace

void ChallengeInfoBar::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    BaseInfoBar::DependencyInitialize(container, lifetime);
    _serverTimeController = container.GetService<ServerTimeController>();
    if (const auto challenges = container.GetService<ChallengesController>())
        _challengeController = challenges->GetChallengeController(_challengeType);
    if (!_timerText) return;
    // Fills the label at once; the timer's first tick comes only after a full period. The timer
    // holds `this`, so it is tied to the lifetime.
    UpdateTimerLabel();
    Every(TimerPeriodSeconds, Clock::Real).Subscribe([this] { UpdateTimerLabel(); }).AddTo(lifetime);
}

void ChallengeInfoBar::UpdateTimerLabel() {
    // When a service is absent the label keeps the text it has.
    if (!_serverTimeController || !_challengeController || !_timerText) return;
    // Measured against the server's clock, so a wrong clock on the device does not matter: an end
    // at 12:00 and a server time of 11:15 leave 45 minutes. The end is read anew at each tick, so
    // a change to it shows.
    const TimeSpan remaining = _challengeController->EndTime().Value() - _serverTimeController->Now();
    _timerText->SetText(
        StringHelper::TranslateSafeFormat("Inforbar_ChallengeEndsInTimeMins", TextProvider::ConvertTime(remaining)));
}

void ChallengeInfoBar::ProcessClick() {
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
    if (!_popupTemplate) return;
    const Ref<RealGoldPopup> popup = Instantiate(*_popupTemplate, _popupParent).GetComponent<RealGoldPopup>();
    // Locked before the popup is shown, with the popup as key; the callback removes the lock by
    // the address of the popup that closed.
    if (_partsGestureSwitcher) _partsGestureSwitcher->AddLocker(popup.Get());
    popup->ShowPopup(_challengeType, [switcher = _partsGestureSwitcher, analytics = _analyticsAdapter,
                                      type = _challengeType](RealGoldPopup& closed) {
        if (switcher) switcher->RemoveLocker(&closed);
        if (analytics) analytics->GetEvent("tobbin_closed").AddParam("challenge_type", type).Send();
    });
}
