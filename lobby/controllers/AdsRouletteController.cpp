/*
 * Runs a wheel whose spins are paid for by a rewarded video. Video availability, reconnection and
 * SkipAd feed _isSpinAvailable; RequestReward shows the video with the lots and the boost, and
 * OnReward settles that boost before the base class handles the prize.
 */
#include "lobby/controllers/AdsRouletteController.h"

#include "app/text/Consts.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"

namespace Lobby::Controller {

AdsRouletteController::AdsRouletteController(const RouletteServices& services, Lots lots)
    : RouletteController(services) {
    // Called from this body because virtual calls made in the base constructor would not yet reach
    // this class's overrides.
    Initialize(std::move(lots));

    IronSourceManager->RewardedVideoIsAvailable().Subscribe([this] { UpdateSpinAvailability(); }).AddTo(_lifetime);
    _timersController->FreeTicketTimer()
        .Subscribe([this](const TimersController::RunningTimer& timer) {
            _isCutTimeAvailable.Set(_timersController->GetTimerTimeLeft(timer) > TimeSpan::zero());
        })
        .AddTo(_lifetime);
    if (const auto bus = MainEventHandler::Instance()) {
        bus->EventStream<Connection::NetworkConnectionEvent>()
            .Filter([](const auto& event) { return event->connected; })
            .Subscribe([this] { OnReconnected(); })
            .AddTo(_lifetime);
    }
}

std::string AdsRouletteController::RouletteName() const { return Consts::RouletteType_Ads; }

void AdsRouletteController::OnReconnected() {
    UpdateSpinAvailability();
    if (IronSourceManager) IronSourceManager->LoadInterstitial();
}

void AdsRouletteController::UpdateSpinAvailability() {
    const bool hasVideo = IronSourceManager && IronSourceManager->RewardedVideoIsAvailable().Value() &&
                          !IronSourceManager->IsRewardedVideoCapped();
    // SkipAd is a plain field that notifies nobody, so after changing it UpdateSpinAvailability
    // has to run before the new value shows here.
    _isSpinAvailable.Set(SkipAd || hasVideo);
}

void AdsRouletteController::RequestReward(Ref<IRouletteWheel> /*wheel*/) {
    GetSpinAnalyticsEvent().Send();
    const std::string lotIds = LotIdsStringConverter(WheelsSelectedLots().Snapshot()).AsString();
    // The boost goes with the video, and is used only once the spin that it paid for has brought its prize.
    _presentedBoost = _userController->PeekTrainingTicketHash(RouletteName());
    IronSourceManager->ShowRewardedVideo(lotIds, _presentedBoost, RewardSourceName(), /*itemName=*/"", SkipAd);
    // Cleared once it has been passed on, so one skip covers one spin.
    SkipAd = false;
}

void AdsRouletteController::OnReward(const Schema::RewardPtr& reward) {
    // The boost is used up only if the stored hash is still the one that was presented. If "a"
    // went with the video and "b" is stored now, "b" is kept for a later spin. The exchange
    // empties _presentedBoost either way, so a second reward cannot use a boost on the strength of
    // the same video.
    if (!_presentedBoost.empty() &&
        _userController->PeekTrainingTicketHash(RouletteName()) == std::exchange(_presentedBoost, "")) {
        _userController->UseTrainingTicketHash(RouletteName());
    }
    RouletteController::OnReward(reward);
    IronSourceManager->LogRewardReceivedAnalytics(reward);
}

RouletteController::AnalyticsEvent AdsRouletteController::GetCollectRewardAnalyticsEvent(const std::string& rewardType,
                                                                                         int rewardAmount,
                                                                                         bool isBoosted) {
    return RouletteController::GetCollectRewardAnalyticsEvent(rewardType, rewardAmount, isBoosted)
        .AddParam("ads_count", IronSourceManager->RewardableVideoCount());
}

}  // namespace Lobby::Controller
