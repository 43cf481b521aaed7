/// Adverts on a desktop: a dialog takes the place of each video and interstitial, and banners stay unseen.
#pragma once

#include "platform/StandInDialog.h"
#include "platform/adverts/IAdvertService.h"

class StandInAdverts : public IAdvertService, public Tracked {
public:
    // None covers both never loaded and destroyed; displaying or hiding does nothing in that
    // state.
    enum class Banner { None, Shown, Hidden };

    /// Without fill there is no video, and every load fails.
    bool hasFill = true;
    // Gives the same answer for each placement, and does not stop ShowRewardedVideo from playing.
    bool capped = false;

    bool IsInterstitialLoaded() const { return _interstitialLoaded; }
    Banner BannerState() const { return _banner; }

    // The arguments are not used. The availability event carries the value that hasFill has a
    // frame later.
    void Init(const std::string&, const std::vector<std::string>&) override { AnnounceVideos(); }
    void SetUserId(const std::string&) override {}
    void ShouldTrackNetworkState(bool) override {}
    void OnApplicationPause(bool) override {}
    void ValidateIntegration() override;

    void SetRewardedVideoServerParams(AdvertParameters parameters) override { _parameters = std::move(parameters); }
    bool IsRewardedVideoPlacementCapped(const std::string&) const override { return capped; }
    // Hands over the parameters as they stand now, so setting others while the video plays affects
    // only later ones.
    void ShowRewardedVideo(const std::string& placementName) override { PlayVideo(placementName, _parameters); }

    void LoadInterstitial() override;
    void ShowInterstitial() override { PlayInterstitial(); }

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { _banner = Banner::None; }

private:
    Task<> AnnounceVideos();
    // Both are taken by value because the coroutine outlives the call that starts it, and a
    // reference could dangle across the dialog.
    Task<> PlayVideo(std::string placementName, AdvertParameters parameters);
    Task<> PlayInterstitial();

    AdvertParameters _parameters;
    bool _interstitialLoaded = false;
    Banner _banner = Banner::None;
};
