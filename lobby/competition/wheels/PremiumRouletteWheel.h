/// The prize wheel that costs one spin from the wallet, and sends the player to the shop when none is left.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "lobby/competition/wheels/RouletteWheel.h"

class SwitchMainViewStatesBar;

class PremiumRouletteWheel : public RouletteWheel, public MinigameCommons::ITypeProvider {
public:
    std::string WheelName() const override;
    void UnavailableButtonPressed() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void FirstTimeSpinAnalyticsCheck(int id, bool isBoosted) override;
    void OnRewardsReceived(Schema::RewardPtr reward) override;

private:
    Ref<SwitchMainViewStatesBar> _switchMainViewStatesBar;
};
