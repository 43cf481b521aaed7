/// The service that mediates adverts: rewarded videos, interstitials and banners.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Subject.h"
#include "platform/PlatformService.h"

struct AdvertPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;

    std::string ToString() const;
};

struct AdvertError {
    int code = 0;
    std::string description;
};

enum class BannerSize { Standard, Large, Rectangle };
enum class BannerPosition { Top, Bottom };

/// Names and values, in order, that the service reports to the game's server with a watched video.
using AdvertParameters = std::vector<std::pair<std::string, std::string>>;

/// Raised by the service, on the main thread.
struct AdvertEvents {
    Subject<bool> rewardedVideoAvailabilityChanged;
    Subject<> rewardedVideoOpened, rewardedVideoStarted, rewardedVideoEnded, rewardedVideoClosed;
    Subject<AdvertPlacement> rewardedVideoRewarded;
    Subject<AdvertError> rewardedVideoShowFailed;

    Subject<> interstitialOpened, interstitialClosed, interstitialRewarded;
    Subject<AdvertError> interstitialLoadFailed, interstitialShowFailed;

    Subject<> bannerLoaded, bannerClicked, bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;
    Subject<AdvertError> bannerLoadFailed;
};

class IAdvertService : public PlatformService<IAdvertService> {
public:
    static std::shared_ptr<IAdvertService> MakeStandIn();

    AdvertEvents events;

    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    /// For testers: the service checks its own set-up, and logs what it finds.
    virtual void ValidateIntegration() = 0;

    virtual void SetRewardedVideoServerParams(AdvertParameters parameters) = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placementName) const = 0;
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// A real service reports a watched video from its own servers. One that has none calls this instead.
    std::function<void(const AdvertParameters&)> reportWatchedVideo;
};
