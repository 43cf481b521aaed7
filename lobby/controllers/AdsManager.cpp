/*
 * Follows the player's purchase count and lets an interstitial load only while that count is not
 * above zero.
 */
#include "lobby/controllers/AdsManager.h"

#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/UserController.h"

namespace Lobby::Controller {

AdsManager::AdsManager(Ref<IronSourceManager> ironSourceManager, Ref<RemoteConfigController> remoteConfigController,
                       const Ref<UserController>& userController)
    : _remoteConfigController(std::move(remoteConfigController)), _ironSourceManager(std::move(ironSourceManager)) {
    // One purchase is enough to disable adverts; until a count arrives, the flag keeps its initial
    // false and loading is allowed.
    userController->User.PurchasesCount()
        .Subscribe([this](int purchases) { _isAdsDisabled.Set(purchases > 0); })
        .AddTo(_lifeTime);
}

void AdsManager::LoadInterstitial() {
    if (!_isAdsDisabled.Value()) _ironSourceManager->LoadInterstitial();
}

}  // namespace Lobby::Controller
