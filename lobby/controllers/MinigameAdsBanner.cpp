/*
 * Ties one banner to the states of a minigame run and keeps a stored count of minigames. Setup
 * fetches the services and raises the count; state changes then load or hide the banner, and
 * disposal destroys it. The loaded flag, set by the service's event and not by the request, links
 * these steps.
 */
#include "lobby/controllers/MinigameAdsBanner.h"

#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/AdsManager.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/RemoteConfigController.h"

using namespace Lobby::Controller;

void MinigameAdsBanner::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _lifeTime = lifetime;
    _ironSourceManager = container.GetService<IronSourceManager>();
    _minigameManager = container.GetService<IMinigameManager>();
    const Ref<AdsManager> policy = container.GetService<AdsManager>();
    // A missing policy is treated like disabled adverts: nothing is counted.
    if (!policy || policy->IsAdsDisabled().Value()) return;

    StoredSettings::SetInt(CurrentMinigamesCountParam, StoredSettings::GetInt(CurrentMinigamesCountParam) + 1);
    // Asking registers the name. Its value decides nothing.
    if (const auto remote = container.GetService<RemoteConfigController>()) {
        remote->GetConfigParam(RemoteConfigParams::BannerMinigamesCount);
    }
}

void MinigameAdsBanner::OnMinigameStateChanged(MinigameStates state) {
    if (!_ironSourceManager) return;
    if (state == MinigameStates::Active && !_isBannerLoaded) {
        // Subscribes before loading, so an event raised during the load is not missed.
        _ironSourceManager->OnBannerAdLoadedEvent().Subscribe([this] { _isBannerLoaded = true; }).AddTo(_lifeTime);
        _ironSourceManager->LoadBanner(BannerSize::Standard, BannerPosition::Bottom, "minigame");
    } else if (state == MinigameStates::Results && _isBannerLoaded) {
        _ironSourceManager->HideBanner();
    }
}

void MinigameAdsBanner::Dispose() {
    // The exchange clears the flag, so a second call does not destroy the banner again.
    if (std::exchange(_isBannerLoaded, false) && _ironSourceManager) _ironSourceManager->DestroyBanner();
}
