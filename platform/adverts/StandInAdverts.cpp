/*
 * Plays out the events of an advert service, with a dialog's outcome in place of a real advert.
 * The interstitial flag and the banner state carry results from one call to the next. An
 * interstitial must be loaded before each showing, while a video needs no load, only fill at the
 * moment it is asked for.
 */
#include "platform/adverts/StandInAdverts.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

AdvertError NoFill() { return {1, "There is no advert to show"}; }
AdvertError Broken() { return {2, "The advert could not be played"}; }

}  // namespace

std::string AdvertPlacement::ToString() const {
    return fmt::format("{} : {} : {}", placementName, rewardName, rewardAmount);
}

std::shared_ptr<IAdvertService> IAdvertService::MakeStandIn() { return std::make_shared<StandInAdverts>(); }

void StandInAdverts::ValidateIntegration() { Log::Info("Adverts come from a stand-in, which needs no set-up"); }

Task<> StandInAdverts::AnnounceVideos() {
    // The wait lets whoever called Init subscribe before the event is raised.
    co_await NextFrame();
    events.rewardedVideoAvailabilityChanged.Emit(hasFill);
}

Task<> StandInAdverts::PlayVideo(std::string placementName, AdvertParameters parameters) {
    if (!hasFill) {
        events.rewardedVideoShowFailed.Emit(NoFill());
        co_return;
    }
    events.rewardedVideoOpened.Emit();
    events.rewardedVideoStarted.Emit();
    // Cancel matches neither branch below, so only the closing event follows. A failure raises the
    // error and then the closing event; success raises ended, rewarded, the report if one is set,
    // and closed.
    const StandInOutcome outcome = co_await IStandInDialog::Current().Ask(IStandInDialog::Kind::RewardedVideo, {});
    if (outcome == StandInOutcome::Fail) events.rewardedVideoShowFailed.Emit(Broken());
    if (outcome == StandInOutcome::Succeed) {
        events.rewardedVideoEnded.Emit();
        events.rewardedVideoRewarded.Emit({placementName, "Reward", 1});
        if (reportWatchedVideo) reportWatchedVideo(parameters);
    }
    events.rewardedVideoClosed.Emit();
}

void StandInAdverts::LoadInterstitial() {
    _interstitialLoaded = hasFill;
    if (!hasFill) events.interstitialLoadFailed.Emit(NoFill());
}

Task<> StandInAdverts::PlayInterstitial() {
    // The load is used up before the dialog is awaited, so a second showing fails until
    // LoadInterstitial has run again, even while the first is open.
    if (!std::exchange(_interstitialLoaded, false)) {
        events.interstitialShowFailed.Emit(NoFill());
        co_return;
    }
    events.interstitialOpened.Emit();
    const StandInOutcome outcome = co_await IStandInDialog::Current().Ask(IStandInDialog::Kind::Interstitial, {});
    if (outcome == StandInOutcome::Fail) events.interstitialShowFailed.Emit(Broken());
    events.interstitialClosed.Emit();
}

void StandInAdverts::LoadBanner(BannerSize, BannerPosition) {
    // A failed load leaves an earlier banner as it was.
    if (!hasFill) return events.bannerLoadFailed.Emit(NoFill());
    _banner = Banner::Shown;
    events.bannerLoaded.Emit();
}

void StandInAdverts::DisplayBanner() {
    if (_banner != Banner::None) _banner = Banner::Shown;
}

void StandInAdverts::HideBanner() {
    if (_banner != Banner::None) _banner = Banner::Hidden;
}
