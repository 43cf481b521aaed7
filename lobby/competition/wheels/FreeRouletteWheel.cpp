/*
 * Lets a rewarded video decide whether a spin of this wheel goes ahead. During StartSpin, a close
 * after the reward lets the spin go on, while a close without it or a failure to show makes the
 * spin fail. AdPlaying holds prizes back until the video is gone. Separately, the ads controller's
 * cut-time state turns timer items into arrows and permits the stop effect that moves on by arrow.
 */
#include "lobby/competition/wheels/FreeRouletteWheel.h"

#include "app/audio/SoundManager.h"
#include "app/text/Consts.h"
#include "engine/core/Random.h"
#include "lobby/competition/wheels/RouletteWheelItem.h"
#include "lobby/controllers/AdsRouletteController.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/screens/main/MainUIView.h"
#include "server/model/Reward.h"

using namespace Lobby::Controller;

std::string FreeRouletteWheel::WheelName() const { return Consts::RouletteType_Ads; }

void FreeRouletteWheel::SetRouletteController(Ref<RouletteController> controller) {
    RouletteWheel::SetRouletteController(controller);
    // May end up null, so each use of it checks first.
    _adsRouletteController = controller.As<AdsRouletteController>();
}

void FreeRouletteWheel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    RouletteWheel::DependencyInitialize(container, lifetime);
    if (_adsRouletteController) {
        _adsRouletteController->IsCutTimeAvailable()
            .Subscribe([this](bool available) { CutTimersAsArrows(!available); })
            .AddTo(lifetime);
    }
    _ironSourceManager = container.GetService<IronSourceManager>();
    if (!_ironSourceManager) return;
    _ironSourceManager->OnRewardedVideoAdOpened().Subscribe([this] { OnIronSourceVideo(true); }).AddTo(lifetime);
    // Only clears the mark; the spin goes on when the video closes, so this event has to come
    // before the close.
    _ironSourceManager->OnRewardedVideoAdRewarded()
        .Subscribe([this](const auto&) { _awaitingVideoReward = false; })
        .AddTo(lifetime);
    _ironSourceManager->OnRewardedVideoAdClosed().Subscribe([this] { OnIronSourceVideo(false); }).AddTo(lifetime);
    _ironSourceManager->OnRewardedVideoAdShowFailed()
        .Subscribe([this](const auto&) { OnIronSourceVideoFailed(); })
        .AddTo(lifetime);
}

void FreeRouletteWheel::OnWheelItemsCreated() {
    RouletteWheel::OnWheelItemsCreated();
    // The subscription reaches only the items present when the value changes, so newly made ones
    // take the current state here.
    if (_adsRouletteController) CutTimersAsArrows(!_adsRouletteController->IsCutTimeAvailable().Value());
}

void FreeRouletteWheel::StartButtonPressed() {
    if (_adsRouletteController) _adsRouletteController->UpdateSpinAvailability();
    RouletteWheel::StartButtonPressed();
}

void FreeRouletteWheel::FTUEFreeSpin() {
    // Set before the press, because the press is what starts the spin.
    if (_adsRouletteController) _adsRouletteController->SkipAd = true;
    StartButtonPressed();
}

void FreeRouletteWheel::SetErrorFreeSpin() {
    if (_adsRouletteController) _adsRouletteController->SkipAd = true;
}

void FreeRouletteWheel::CutTimersAsArrows(bool isArrows) {
    for (const auto& item : RouletteWheelItems()) {
        // Written to each item, not just to timers, so a call with false also takes back arrows
        // set earlier.
        if (item) item->SetIsSkip(isArrows && item->Category() == "timer");
    }
}

bool FreeRouletteWheel::CanPlayArrowStopEffect(int posIndex) const {
    // Timers act as arrows only while there is no time to cut, so the effect is refused at other
    // times.
    if (!_adsRouletteController || _adsRouletteController->IsCutTimeAvailable().Value()) return false;
    const auto before = ItemBefore(posIndex);
    return before && before->MaterialName() == RouletteWheelItem::CutTimerMaterial;
}

RouletteWheel::StopEffectTypes FreeRouletteWheel::RandomizeStopEffect(int stopIndex) {
    // At the default chance of 0.5, a draw of 0.3 moves by arrow and 0.7 leaves the choice to the
    // base. The position is tested first, so no number is drawn where no arrow can act.
    if (CanPlayArrowStopEffect(stopIndex) && Random::Value() <= _arrowEffectChance) {
        return StopEffectTypes::MoveByArrow;
    }
    return RouletteWheel::RandomizeStopEffect(stopIndex);
}

void FreeRouletteWheel::OnRewardsReceived(Schema::RewardPtr reward) {
    if (!reward || reward->Source != EnumName(RewardSource::ads_roulette)) return;
    if (!AdPlaying.Value()) return RouletteWheel::OnRewardsReceived(std::move(reward));
    // Waits for the first false and then calls this method again, which now passes the reward to
    // the base. Taking just the first keeps it from being delivered again after a later video.
    AdPlaying.First([](bool playing) { return !playing; })
        .Subscribe([this, reward] { OnRewardsReceived(reward); })
        .AddTo(_lifetime);
}

void FreeRouletteWheel::OnIronSourceVideo(bool openState) {
    // While another page is active the event is ignored whole: sound, AdPlaying and the mark stay
    // as they are.
    if (!_mainUIView || _mainUIView->ActivePartType() != PartTypes::Spin) return;
    if (_soundManager) _soundManager->PauseAllSound(openState);
    // A video that closes before the service has counted it as watched earns nothing, so its spin fails. A skipped
    // video opens nothing and closes at once, and the server is told of it all the same.
    if (openState) _awaitingVideoReward = true;
    // Reads and clears the mark in one step. Open sets it and a reward clears it, so a close then
    // gives false; without the reward it gives true. A skipped video never sets it.
    const bool cutShort = !openState && std::exchange(_awaitingVideoReward, false);
    // Only a video that this wheel asked for may start it.
    const bool wasSpinning = RotationState().Value() == RotationStates::StartSpin;
    // The rotation state is read before this, since subscribers, such as a prize held in
    // OnRewardsReceived, may act on the change.
    AdPlaying.Set(openState);
    if (openState || !wasSpinning) return;
    if (cutShort) return SpinFailed();
    SpinRequestSucceeded();
}

void FreeRouletteWheel::OnIronSourceVideoFailed() {
    if (RotationState().Value() == RotationStates::StartSpin) SpinFailed();
}
