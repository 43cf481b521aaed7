/// Decides which special offer to present at a trigger place, and keeps the active one until it expires or is bought.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Property.h"
#include "engine/reactive/Subject.h"
#include "lobby/controllers/Names.h"
#include "lobby/controllers/SpecialOffer.h"
#include "server/model/Names.h"

namespace Lobby::Controller {

class SpecialOffersController : public Tracked, public IDisposable {
public:
    // Prefixes of the remote parameters that define offers.
    static constexpr auto SpecialOfferPrefix = "so_";
    static constexpr auto OneTimeOffersPrefix = "oneTime_";

    // Keys of the stored settings.
    static constexpr auto ActiveSpecialOfferPrefsKey = "specialOfferPrefsKey";
    static constexpr auto SpecialOfferTimeoutPrefix = "so_timeout";

    // Trigger places.
    static constexpr auto TrainingMiniGameEnd = "TrainingMiniGameEnd";
    static constexpr auto MiniGameEnd = "MiniGameEnd";
    static constexpr auto StartTrainingMiniGameButton = "TrainingMinigameButton";
    static constexpr auto StartMiniGameButton = "MinigameButton";
    static constexpr auto RouletteReturnToMinigameButton = "RouletteReturnToMinigameButton";
    static constexpr auto MainScene = "MainScene";

    SpecialOffersController(Ref<UserController> userController, Ref<RemoteConfigController> remoteConfigController,
                            Ref<ServerTimeController> timeController, Ref<StoreController> storeController,
                            Ref<GameFlowController> gameFlowController);

    /// Null while there is none. To set it is to present an offer.
    Property<ActiveSpecialOfferPtr>& ActiveSpecialOffer() { return _activeSpecialOffer; }
    /// Each one-time offer that is to be shown now.
    const Observable<ActiveSpecialOfferPtr>& OneTimeOffer() const { return _oneTimeOffer; }

    /// True when it presented an offer.
    bool ProcessLogic(const std::string& place);
    bool CheckConditions(const SpecialOffer& offer, const std::string& place) const;
    /// Also starts the offer's cooldown.
    void EndActiveSpecialOffer();
    /// Restores the active offer from the stored settings.
    void Load();

    void Dispose() override;

private:
    void ReadDefinitions();
    const SpecialOffer* ChooseOffer(const std::vector<SpecialOffer>& offers, const std::string& place) const;
    bool IsConditionMet(std::string condition) const;
    bool IsCoolingDown(const SpecialOffer& offer) const;
    void OnActiveOfferChanged(const ActiveSpecialOfferPtr& active);
    void OnShopReward(const Schema::RewardPtr& reward);

    Property<ActiveSpecialOfferPtr> _activeSpecialOffer;
    Subject<ActiveSpecialOfferPtr> _oneTimeOffer;
    std::vector<SpecialOffer> _specialOffers;
    std::vector<SpecialOffer> _oneTimeOffers;
    Ref<UserController> _userController;
    Ref<RemoteConfigController> _remoteConfigController;
    Lifetime _disposable;
    Ref<ServerTimeController> _timeController;
    Ref<StoreController> _storeController;
    Subscription _scheduledDisposable;
};

}  // namespace Lobby::Controller
