/*
 * Looks up the services that the info bars share and answers a tap on the store bar with a click
 * sound, a move to the shop and an analytics event, each skipped when its service is absent.
 */
#include "lobby/screens/info/InfoBars.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"

void BaseInfoBar::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();
    _partsGestureSwitcher = container.GetService<PartsGestureSwitcher>();
    _soundManager = container.GetService<SoundManager>();
}

void StoreInfoBar::ProcessClick() {
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
    if (_partsSwitcher) _partsSwitcher->SetActivePart(PartTypes::Shop, "info_bar");
    // The switcher may have refused the move, for instance during another one; the event is sent
    // even then, so it counts taps.
    if (_analyticsAdapter) {
        _analyticsAdapter->GetEvent(AnalyticsConsts::TOBBIN_OPEN).AddParam("challenge_type", "store").Send();
    }
}

void StoreInfoBar::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    BaseInfoBar::DependencyInitialize(container, lifetime);
    _partsSwitcher = container.GetService<MainUIViewPartsSwitcher>();
}
