/// The premium wheel, which costs one spin from the wallet.
#pragma once

#include "lobby/controllers/RouletteController.h"

namespace Lobby::Controller {

class PremiumRouletteController final : public RouletteController {
public:
    PremiumRouletteController(const RouletteServices& services, Lots lots);

    std::string RouletteName() const override;
    void RequestReward(Ref<IRouletteWheel> wheel) override;

protected:
    AnalyticsEvent GetCollectRewardAnalyticsEvent(const std::string& rewardType, int rewardAmount,
                                                  bool isBoosted) override;

private:
    const Property<int>& Spins() const;
    /// A spin can start while one is left, or while a spent one has not been spun.
    void UpdateSpinAvailability();
    Task<> Spin(Ref<IRouletteWheel> wheel);
    void FailSpin(const Ref<IRouletteWheel>& wheel, const char* messageKey);
};

}  // namespace Lobby::Controller
