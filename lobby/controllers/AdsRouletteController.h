/// The free wheel, which the player spins by watching a rewarded video.
#pragma once

#include "lobby/controllers/RouletteController.h"

namespace Lobby::Controller {

class AdsRouletteController final : public RouletteController {
public:
    AdsRouletteController(const RouletteServices& services, Lots lots);

    /// The next spin pays without a video.
    bool SkipAd = false;

    std::string RouletteName() const override;
    /// The free-ticket timer is running, so a lot that cuts it has an effect.
    const Property<bool>& IsCutTimeAvailable() const { return _isCutTimeAvailable; }

    void RequestReward(Ref<IRouletteWheel> wheel) override;
    void UpdateSpinAvailability();

protected:
    AnalyticsEvent GetCollectRewardAnalyticsEvent(const std::string& rewardType, int rewardAmount,
                                                  bool isBoosted) override;
    void OnReward(const Schema::RewardPtr& reward) override;

private:
    void OnReconnected();

    Property<bool> _isCutTimeAvailable;
    std::string _presentedBoost;  ///< The training proof that went with the last video, until its prize comes.
};

}  // namespace Lobby::Controller
