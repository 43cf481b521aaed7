/// The game's only contact with the advert service. It also silences the game during a video, and counts adverts.
#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "platform/adverts/IAdvertService.h"
#include "server/model/Names.h"

class IronSourceManager : public Component, public IDisposable {
public:
    static constexpr auto CallbackProvider = "iron_source";
    static constexpr auto RewardedVideoPlacementName = "DefaultRewardedVideo";

    /// Where the game's server hears of watched videos.
    std::string CallbackUrl;
    bool IsInitialized = false;

    /// Any of the three services may be empty.
    void Init(Ref<Lobby::Controller::GameFlowController> gameFlowController, Ref<Audio::SoundManager> soundManager,
              const std::string& ironSourceKey, Ref<Analytics::AnalyticsAggregator> analyticsAdapter);
    void InitIronSourceAgent(const std::string& ironSourceKey);
    void SetUserId(int userId);

    const Property<bool>& RewardedVideoIsAvailable() const { return _rewardedVideoIsAvailable; }
    bool IsRewardedVideoCapped() const;
    /// The videos asked for in this process.
    int RewardableVideoCount() const { return _rewardableVideoCount; }
    /// The reward comes from the server, by push. With `skipAd` the video closes at once and counts as watched.
    void ShowRewardedVideo(const std::string& lotIdsString, const std::string& hash,
                           const std::string& analyticsContext, const std::string& itemName, bool skipAd);
    /// For the advert wheel, when its reward has arrived.
    void LogRewardReceivedAnalytics(const Schema::RewardPtr& reward);

    void LoadInterstitial();
    void ShowInterstitial(const std::string& analyticsContext);

    void LoadBanner(BannerSize size, BannerPosition position, const std::string& analyticsContext);
    void HideBanner();
    void ShowBanner();
    void DestroyBanner();

    const Observable<>& OnRewardedVideoAdOpened() const { return _streams.rewardedVideoOpened; }
    const Observable<>& OnRewardedVideoAdClosed() const { return _streams.rewardedVideoClosed; }
    const Observable<>& OnRewardedVideoAdStarted() const { return _streams.rewardedVideoStarted; }
    const Observable<>& OnRewardedVideoAdEnded() const { return _streams.rewardedVideoEnded; }
    const Observable<AdvertPlacement>& OnRewardedVideoAdRewarded() const { return _streams.rewardedVideoRewarded; }
    const Observable<AdvertError>& OnRewardedVideoAdShowFailed() const { return _streams.rewardedVideoShowFailed; }
    const Observable<>& OnInterstitialAdOpened() const { return _streams.interstitialOpened; }
    const Observable<>& OnInterstitialAdClosed() const { return _streams.interstitialClosed; }
    const Observable<>& OnInterstitialAdRewarded() const { return _streams.interstitialRewarded; }
    const Observable<AdvertError>& OnInterstitialAdShowFailed() const { return _streams.interstitialShowFailed; }
    const Observable<>& OnBannerAdLoadedEvent() const { return _streams.bannerLoaded; }

    void OnFocus(bool focused) override;
    void OnQuit() override { Dispose(); }
    void Dispose() override;

private:
    void FollowUser();
    void AttachToRewardedVideos(const AdvertEvents& service);
    void AttachToOtherAdverts(const AdvertEvents& service);
    void OnRewarded(const AdvertPlacement& placement);
    void OnAppIsActive(bool isActive);
    Task<> SendRewardCallback(AdvertParameters parameters);

    using EventParameters = std::vector<std::pair<std::string, std::string>>;
    void Report(const std::string& eventName, const EventParameters& parameters);
    void ReportVideo(const std::string& eventName, const EventParameters& further = {});
    void ReportUnavailable(const std::string& type, const std::string& failure);

    Ref<Lobby::Controller::GameFlowController> _gameFlowController;
    Ref<Audio::SoundManager> _soundManager;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    Lifetime _lifetime;
    AdvertEvents _streams;
    Property<bool> _rewardedVideoIsAvailable{false};
    std::string _userId;

    bool _isAdShowing = false;
    bool _isMusicMutedSaved = false;
    bool _isSoundMutedSaved = false;
    Subscription _adViewWaitObservable;

    /// The last video was for a special offer.
    bool _accountForFreeTicket = false;
    int _rewardableVideoCount = 0;
    int _bannersCount = 0;
    int _interstitialsCount = 0;
    int _receivedRewardsCount = 0;
    /// For analytics, so without the spend proof.
    std::string _lastRewardableVideoParameters;
};
