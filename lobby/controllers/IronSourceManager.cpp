/*
 * Stands between the game and the advert service: it passes on requests to show adverts, and
 * relays the service's events to its own streams, which the game listens to. Along the way it
 * counts videos, interstitials and banners and reports them to analytics. Sound is muted while a
 * video is open and put back afterwards. Init connects all this, and Dispose cuts the service off
 * before it completes the streams.
 */
#include "lobby/controllers/IronSourceManager.h"

#include <fmt/format.h>

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/wiring/PauseManager.h"
#include "engine/core/Uuid.h"
#include "engine/network/Http.h"
#include "engine/network/Url.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/ServerContext.h"
#include "lobby/controllers/UserController.h"

using namespace Lobby::Controller;
using std::to_string;

namespace {

constexpr double RewardCheckSeconds = 30;
constexpr float CallbackTimeoutSeconds = 30;
constexpr int FramesAfterFocus = 3;

// These names key the parameters given to the advert service as well as the callback's query,
// where each gets the prefix "custom_".
constexpr auto LotIds = "lot_ids";
constexpr auto UserId = "user_id";
constexpr auto BoostedHash = "boosted_hash";
constexpr auto ShopItemName = "shop_item_name";

IAdvertService& Adverts() { return IAdvertService::Current(); }

// Writes the parameters as JSON for analytics. The hash keeps its name but loses its value, so the
// proof does not end up in the reports.
std::string TextWithoutProof(const AdvertParameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters) object[name] = name == BoostedHash ? "" : value;
    return ToJsonText(object);
}

// Builds the query of the reward callback, with a fresh event id on each call. All four names must
// be among the parameters, as at() throws for a missing one. Values are escaped, but the commas
// between lot ids are put back: "12,15" becomes "12%2C15" and then "12,15" again.
std::string CallbackQuery(const AdvertParameters& parameters) {
    const std::map<std::string, std::string> values(parameters.begin(), parameters.end());
    std::string query = fmt::format("?provider={}&event_id={}", IronSourceManager::CallbackProvider, NewUuid());
    for (const std::string name : {UserId, LotIds, BoostedHash, ShopItemName}) {
        const std::string value = Url::Escape(values.at(name));
        query += fmt::format("&custom_{}={}", name, name == LotIds ? Strings::Replace(value, "%2C", ",") : value);
    }
    return query;
}

// Passes each event on to the game's listeners first and calls `then` after them. `to` is captured
// by reference, so it has to live until `lifetime` ends the subscription.
template <class T>
void Relay(const Subject<T>& from, const Subject<T>& to, const Lifetime& lifetime, std::function<void()> then = {}) {
    const auto pass = [&to, then](const T& value) {
        to.Emit(value);
        if (then) then();
    };
    from.Subscribe(pass).AddTo(lifetime);
}

template <class... Streams>
void Complete(const Streams&... streams) {
    (streams.Complete(), ...);
}

}  // namespace

void IronSourceManager::Init(Ref<GameFlowController> gameFlowController, Ref<SoundManager> soundManager,
                             const std::string& ironSourceKey, Ref<AnalyticsAggregator> analyticsAdapter) {
    _gameFlowController = std::move(gameFlowController);
    _soundManager = std::move(soundManager);
    _analyticsAdapter = std::move(analyticsAdapter);
    if (_gameFlowController) FollowUser();
    // A repeated call takes over the new references above and stops here. Going on would subscribe
    // to the service again and report each event twice.
    if (std::exchange(IsInitialized, true)) return;

    InitIronSourceAgent(ironSourceKey);
    Adverts().ShouldTrackNetworkState(true);
    // The service keeps this function, so it checks that the manager still exists before using it.
    Adverts().reportWatchedVideo = [self = Ref(this)](const AdvertParameters& parameters) {
        if (self) self->SendRewardCallback(parameters);
    };
    AttachToRewardedVideos(Adverts().events);
    AttachToOtherAdverts(Adverts().events);

    OnRewardedVideoAdOpened().Subscribe([this] { OnAppIsActive(false); }).AddTo(_lifetime);
    OnRewardedVideoAdClosed().Subscribe([this] { OnAppIsActive(true); }).AddTo(_lifetime);
    if (const Ref<PauseManager> pause = PauseManager::Instance()) {
        pause->Paused().Subscribe([](bool paused) { Adverts().OnApplicationPause(paused); }).AddTo(_lifetime);
    }
}

void IronSourceManager::InitIronSourceAgent(const std::string& ironSourceKey) {
    Adverts().Init(ironSourceKey, {"rewardedvideo", "interstitial", "banner"});
}

// Follows a chain in which each link may still be empty: the flow's context, the context's user,
// the user's id. Empty links are skipped until a value arrives, so this can be called before the
// connection is made.
void IronSourceManager::FollowUser() {
    const auto onUser = [this](const Ref<UserController>& user) {
        if (user) user->User.Id().Subscribe([this](int id) { SetUserId(id); }).AddTo(_lifetime);
    };
    const auto onContext = [this, onUser](const Ref<ServerContext>& context) {
        if (context) context->UserController().Subscribe(onUser).AddTo(_lifetime);
    };
    _gameFlowController->CurrentContext().Subscribe(onContext).AddTo(_lifetime);
}

void IronSourceManager::SetUserId(int userId) {
    // Kept as text because ShowRewardedVideo puts it among the parameters of each video.
    _userId = to_string(userId);
    Adverts().SetUserId(_userId);
}

void IronSourceManager::AttachToRewardedVideos(const AdvertEvents& service) {
    Relay(service.rewardedVideoOpened, _streams.rewardedVideoOpened, _lifetime,
          [this] { ReportVideo("debug_RewardedVideoAdOpenedEvent"); });
    Relay(service.rewardedVideoClosed, _streams.rewardedVideoClosed, _lifetime, [this] {
        ReportVideo("debug_RewardedVideoAdClosedEvent");
        Report("rewardable_video_shown", {{"video_ad_count", to_string(_rewardableVideoCount)}});
    });
    Relay(service.rewardedVideoStarted, _streams.rewardedVideoStarted, _lifetime,
          [this] { ReportVideo("debug_RewardedVideoAdStartedEvent"); });
    Relay(service.rewardedVideoEnded, _streams.rewardedVideoEnded, _lifetime,
          [this] { ReportVideo("debug_RewardedVideoAdEndedEvent"); });
    Relay(service.rewardedVideoShowFailed, _streams.rewardedVideoShowFailed, _lifetime,
          [this] { ReportUnavailable("video", "show_failed"); });
    // Not relayed like the others, since OnRewarded passes the event on itself and also does the
    // counting.
    service.rewardedVideoRewarded.Subscribe([this](const auto& placement) { OnRewarded(placement); }).AddTo(_lifetime);

    const auto onAvailability = [this](bool available) {
        _rewardedVideoIsAvailable.Set(available);
        ReportUnavailable("video", "fillrate");
    };
    service.rewardedVideoAvailabilityChanged.Subscribe(onAvailability).AddTo(_lifetime);
}

void IronSourceManager::AttachToOtherAdverts(const AdvertEvents& service) {
    Relay(service.interstitialOpened, _streams.interstitialOpened, _lifetime);
    Relay(service.interstitialClosed, _streams.interstitialClosed, _lifetime,
          [this] { Report("interstitial_shown", {{"interstitial_ad_count", to_string(_interstitialsCount)}}); });
    Relay(service.interstitialRewarded, _streams.interstitialRewarded, _lifetime);
    Relay(service.interstitialShowFailed, _streams.interstitialShowFailed, _lifetime,
          [this] { ReportUnavailable("interstitial", "show_failed"); });
    // A failed load has no stream of its own for the game; it is just reported. The same goes for
    // banners below.
    service.interstitialLoadFailed.Subscribe([this] { ReportUnavailable("interstitial", "load_failed"); })
        .AddTo(_lifetime);
    Relay(service.bannerLoaded, _streams.bannerLoaded, _lifetime);
    service.bannerLoadFailed.Subscribe([this] { ReportUnavailable("banner", "load_failed"); }).AddTo(_lifetime);
}

bool IronSourceManager::IsRewardedVideoCapped() const {
    return Adverts().IsRewardedVideoPlacementCapped(RewardedVideoPlacementName);
}

void IronSourceManager::ShowRewardedVideo(const std::string& lotIdsString, const std::string& hash,
                                          const std::string& analyticsContext, const std::string& itemName,
                                          bool skipAd) {
    // Tells OnRewarded whether it has to count this video's reward itself.
    _accountForFreeTicket = Strings::Contains(itemName, "AdsOffer");
    // Raised when the video is asked for, so skipped videos and those that fail to show are
    // counted too.
    ++_rewardableVideoCount;

    const AdvertParameters parameters{
        {LotIds, lotIdsString}, {UserId, _userId}, {BoostedHash, hash}, {ShopItemName, itemName}};
    if (skipAd) {
        // Lets listeners that wait for the end of the video go on. It goes straight to the game's
        // stream, past the relay, so no "rewardable_video_shown" is reported for a skipped video.
        _streams.rewardedVideoClosed.Emit();
        // No video is played, so the manager sends the callback itself, with the same parameters a
        // played video would have.
        SendRewardCallback(parameters);
    } else {
        // Set before the report below, which sends this text along.
        _lastRewardableVideoParameters = TextWithoutProof(parameters);
        ReportVideo("debug_ShowRewardedVideo");
        // The parameters have to be with the service before the video is shown, as they belong to
        // that showing.
        Adverts().SetRewardedVideoServerParams(parameters);
        Adverts().ShowRewardedVideo(RewardedVideoPlacementName);
    }
    Report("rewardable_video_appear",
           {{"screen_name", analyticsContext}, {"video_ad_count", to_string(_rewardableVideoCount)}});
}

// Takes the parameters by value because callers do not wait for it; a reference could dangle once
// the request suspends. CallbackUrl must be set by then, which the flow does before it connects.
Task<> IronSourceManager::SendRewardCallback(AdvertParameters parameters) {
    co_await Http::Send({.url = CallbackUrl + CallbackQuery(parameters), .timeoutSeconds = CallbackTimeoutSeconds});
}

void IronSourceManager::OnRewarded(const AdvertPlacement& placement) {
    _streams.rewardedVideoRewarded.Emit(placement);
    // A wheel's video is counted when its reward arrives.
    if (_accountForFreeTicket) ++_receivedRewardsCount;
    const auto check = [this] {
        if (_receivedRewardsCount < _rewardableVideoCount) ReportVideo("debug_IronSourceRewardMissed");
    };
    // Gives the reward 30 seconds of real time to arrive. With two videos asked for and one reward
    // counted, 1 < 2 reports a miss; once the second is counted, 2 < 2 reports nothing.
    After(RewardCheckSeconds, Clock::Real).Subscribe(check).AddTo(_lifetime);
    ReportVideo("debug_RewardedVideoAdRewardedEvent", {{"placement", placement.ToString()}});
}

// Counts towards the total that OnRewarded checks later. The reward itself is not looked at; its
// arrival is what matters.
void IronSourceManager::LogRewardReceivedAnalytics(const Schema::RewardPtr&) {
    if (_receivedRewardsCount <= _rewardableVideoCount) ++_receivedRewardsCount;
}

void IronSourceManager::LoadInterstitial() { Adverts().LoadInterstitial(); }

void IronSourceManager::ShowInterstitial(const std::string& analyticsContext) {
    Adverts().ShowInterstitial();
    // Counts requests, and the same number goes with the "interstitial_shown" report when the
    // advert closes.
    ++_interstitialsCount;
    Report("interstitial_appear",
           {{"screen_name", analyticsContext}, {"interstitial_ad_count", to_string(_interstitialsCount)}});
}

void IronSourceManager::LoadBanner(BannerSize size, BannerPosition position, const std::string& analyticsContext) {
    Adverts().LoadBanner(size, position);
    ++_bannersCount;
    Report("banner_ad_shown", {{"screen_name", analyticsContext}, {"banner_ad_count", to_string(_bannersCount)}});
}

void IronSourceManager::HideBanner() { Adverts().HideBanner(); }

void IronSourceManager::ShowBanner() { Adverts().DisplayBanner(); }

void IronSourceManager::DestroyBanner() { Adverts().DestroyBanner(); }

// Opening a video saves both mute settings and mutes everything; closing restores them. If the
// player had muted just the music, sounds come back on and the music stays off. A second opening
// in a row returns early, as it would otherwise save the advert's own muting as the player's
// choice. The flag is updated even without a sound manager.
void IronSourceManager::OnAppIsActive(bool isActive) {
    // A close that no opening came before, as of a skipped video, has nothing to restore.
    if (std::exchange(_isAdShowing, !isActive) == !isActive || !_soundManager) return;
    if (!isActive) {
        _isSoundMutedSaved = _soundManager->IsSoundMutedMuted();
        _isMusicMutedSaved = _soundManager->IsMusicMutedMuted();
    }
    _soundManager->MuteSounds(!isActive || _isSoundMutedSaved);
    _soundManager->MuteMusic(!isActive || _isMusicMutedSaved);
}

void IronSourceManager::OnFocus(bool focused) {
    // Restores the sound a few frames after the app regains focus, in case no close event came. If
    // one did, OnAppIsActive finds nothing to change.
    if (focused) _adViewWaitObservable = AfterFrames(FramesAfterFocus).Subscribe([this] { OnAppIsActive(true); });
}

void IronSourceManager::Dispose() {
    // Ends the subscriptions first, so that no service event is relayed into a stream that is
    // already completed.
    _lifetime.Dispose();
    _adViewWaitObservable.Dispose();
    _rewardedVideoIsAvailable.Dispose();
    Complete(_streams.rewardedVideoOpened, _streams.rewardedVideoClosed, _streams.rewardedVideoStarted,
             _streams.rewardedVideoEnded, _streams.rewardedVideoRewarded, _streams.rewardedVideoShowFailed,
             _streams.interstitialOpened, _streams.interstitialClosed, _streams.interstitialRewarded,
             _streams.interstitialShowFailed, _streams.bannerLoaded);
}

void IronSourceManager::Report(const std::string& eventName, const EventParameters& parameters) {
    // Without analytics the event is dropped, and callers need no check of their own.
    if (!_analyticsAdapter) return;
    auto event = _analyticsAdapter->GetEvent(eventName);
    for (const auto& [name, value] : parameters) event.AddParam(name, value);
    event.Send();
}

// Adds the video count and the last played video's parameters to each video event, followed by the
// event's own parameters.
void IronSourceManager::ReportVideo(const std::string& eventName, const EventParameters& further) {
    EventParameters parameters{{"rewardable_video_count", to_string(_rewardableVideoCount)},
                               {"parameters", _lastRewardableVideoParameters}};
    parameters.insert(parameters.end(), further.begin(), further.end());
    Report(eventName, parameters);
}

void IronSourceManager::ReportUnavailable(const std::string& type, const std::string& failure) {
    Report("ads_unavailable", {{"type_of_ads", type}, {"type_of_fail", failure}});
}
