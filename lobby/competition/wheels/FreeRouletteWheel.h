/// The prize wheel that the player spins by watching a rewarded video. Its timer lots turn into skip arrows while
/// the free-ticket timer has nothing to cut.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "lobby/competition/wheels/RouletteWheel.h"

class IronSourceManager;
namespace Lobby::Controller {
class AdsRouletteController;
}

class FreeRouletteWheel : public RouletteWheel, public MinigameCommons::ITypeProvider {
public:
    float _arrowEffectChance = 0.5f;
    Property<bool> AdPlaying{false};

    std::string WheelName() const override;
    void StartButtonPressed() override;
    /// The first-time tip's free spin.
    void FTUEFreeSpin();
    void CutTimersAsArrows(bool isArrows);
    bool CanPlayArrowStopEffect(int posIndex) const;
    void OnIronSourceVideo(bool openState);
    /// The video could not be shown, so the spin it was to pay for fails.
    void OnIronSourceVideoFailed();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

protected:
    void SetRouletteController(Ref<Lobby::Controller::RouletteController> controller) override;
    void OnWheelItemsCreated() override;
    void SetErrorFreeSpin() override;
    StopEffectTypes RandomizeStopEffect(int stopIndex) override;
    void OnRewardsReceived(Schema::RewardPtr reward) override;

private:
    Ref<Lobby::Controller::AdsRouletteController> _adsRouletteController;
    Ref<IronSourceManager> _ironSourceManager;
    bool _awaitingVideoReward = false;  ///< A video is open that the service has not yet counted as watched.
};
