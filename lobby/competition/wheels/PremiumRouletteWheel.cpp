/*
 * Adapts the shared wheel to premium spins by giving it a name, a way to the shop, a first-spin
 * event and a filter on rewards. The spin itself is left to the base class.
 */
#include "lobby/competition/wheels/PremiumRouletteWheel.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/Consts.h"
#include "app/wiring/MainEventHandler.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "server/model/Reward.h"

using namespace Lobby::Controller;

std::string PremiumRouletteWheel::WheelName() const { return Consts::RouletteType_Premium; }

void PremiumRouletteWheel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    RouletteWheel::DependencyInitialize(container, lifetime);
    _switchMainViewStatesBar = container.GetService<SwitchMainViewStatesBar>();
}

void PremiumRouletteWheel::UnavailableButtonPressed() {
    // Analytics and navigation are checked separately, so the player still reaches the shop when
    // there is no analytics.
    if (_analytics) _analytics->GetEvent("premium_roulette_no_spin").Send();
    if (_switchMainViewStatesBar) _switchMainViewStatesBar->SetState(PartTypes::Shop, "premium_spin_button");
}

// Puts the event on the shared stream instead of sending it through _analytics, passing on the id
// and the boost flag unchanged.
void PremiumRouletteWheel::FirstTimeSpinAnalyticsCheck(int id, bool isBoosted) {
    MainEventHandler::AddToEventStream(
        Ftue::FtueAnalyticsSpinData(id, true, Ftue::FtueAnalyticsEvent::AnalyticsEvent::FirstPremiumSpin, isBoosted));
}

void PremiumRouletteWheel::OnRewardsReceived(Schema::RewardPtr reward) {
    // Drops an empty reward or one from another source, so a prize won on the ads wheel is not
    // handled here as well.
    if (reward && reward->Source == EnumName(RewardSource::premium_roulette)) {
        RouletteWheel::OnRewardsReceived(std::move(reward));
    }
}
