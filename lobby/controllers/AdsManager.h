/// The advert policy of a signed-in player: whoever has bought something sees none.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Property.h"
#include "lobby/controllers/Names.h"
#include "minigames/framework/IInterstitialAdverts.h"

namespace Lobby::Controller {

class AdsManager : public Tracked, public IInterstitialAdverts, public ITypeProvider, public IDisposable {
public:
    static constexpr auto MiniGamePlayedCountKey = "minigame_played_{0}";

    AdsManager(Ref<IronSourceManager> ironSourceManager, Ref<RemoteConfigController> remoteConfigController,
               const Ref<UserController>& userController);

    const Property<bool>& IsAdsDisabled() const { return _isAdsDisabled; }

    void LoadInterstitial() override;
    /// No run ends in an advert.
    void TryShowInterstitial(MinigameMode /*mode*/, const std::string& /*analyticsContext*/) override {}

    TypeList GetTypes() const override { return OwnTypeAnd<IInterstitialAdverts>(); }
    void Dispose() override { _lifeTime.Dispose(); }

private:
    Ref<RemoteConfigController> _remoteConfigController;
    Ref<IronSourceManager> _ironSourceManager;
    Property<bool> _isAdsDisabled{false};
    Lifetime _lifeTime;
};

}  // namespace Lobby::Controller
