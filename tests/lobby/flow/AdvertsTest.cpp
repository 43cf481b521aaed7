#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/AudioResources.h"
#include "app/audio/SoundManager.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/IronSourceManager.h"
#include "lobby/controllers/MinigameAdsBanner.h"
#include "platform/adverts/StandInAdverts.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace testing;

struct HeldDialog : IStandInDialog {
    Task<StandInOutcome> Ask(Kind, std::string) override {
        // A promise can be settled only once, so each question gets a new one. A test must
        // therefore set its answer after the video was asked for; one set earlier would be thrown
        // away here.
        answer = {};
        return answer.GetTask();
    }
    Promise<StandInOutcome> answer;
};

class Adverts : public EngineTest {
protected:
    Adverts() {
        IStandInDialog::Install(dialog);
        RegisterAudioResources();
        sounds->Init();
        watching = AnalyticsAggregator::AllEvents().Subscribe([this](const auto& event) { events.push_back(event); });
        adverts->CallbackUrl = gameServer.Url("/watched");
        adverts->Init({}, sounds, "key", std::make_shared<AnalyticsAggregator>());
        adverts->SetUserId(42);
        Step(2);
    }

    // Shows a video and then settles its dialog. The second argument stands in for the proof that
    // must not turn up in analytics.
    void Watch(StandInOutcome outcome, const std::string& item = "") {
        adverts->ShowRewardedVideo("1,2", "secret", "wheel", item, false);
        dialog->answer.SetResult(outcome);
        Step(2);
    }

    size_t Count(const std::string& name) const {
        return std::ranges::count(events, name, &Analytics::SentEvent::name);
    }
    // The cast to a reference throws if another advert service is in place.
    static StandInAdverts& Service() { return dynamic_cast<StandInAdverts&>(IAdvertService::Current()); }

    LoopbackHttpServer gameServer;
    std::shared_ptr<HeldDialog> dialog = std::make_shared<HeldDialog>();
    ::Ref<SoundManager> sounds = CreateObject("Sounds").AddComponent<SoundManager>();
    ::Ref<IronSourceManager> adverts = CreateObject("Adverts").AddComponent<IronSourceManager>();
    std::vector<Analytics::SentEvent> events;
    // Declared after events, so it is destroyed first and its callback cannot write into a vector
    // that is gone.
    Subscription watching;
};

TEST_F(Adverts, ASkippedVideoClosesAtOnceAndReportsEscapedValues) {
    sounds->MuteMusic(true);
    bool closed = false;
    const Subscription closing = adverts->OnRewardedVideoAdClosed().Subscribe([&] { closed = true; });
    // With the last argument true no dialog is answered and no frame passes, yet the close event
    // has already come when the call returns.
    adverts->ShowRewardedVideo("1,2", "a&b,c", "wheel", "x y#", true);
    EXPECT_TRUE(closed);
    // The player had muted the music, so the end of a video must not turn it on.
    EXPECT_TRUE(sounds->IsMusicMutedMuted());

    ASSERT_TRUE(StepInRealTimeUntil([&] { return !gameServer.Requests().empty(); }));
    // Each value is escaped by itself, so a&b,c becomes a%26b%2Cc and cannot start a new
    // parameter, while the commas between lot ids stay as they are.
    EXPECT_THAT(gameServer.Requests()[0].target,
                MatchesRegex("/watched\\?provider=iron_source&event_id=[-0-9a-f]{36}&custom_user_id=42"
                             "&custom_lot_ids=1,2&custom_boosted_hash=a%26b%2Cc&custom_shop_item_name=x%20y%23"));
}

TEST_F(Adverts, AVideoSilencesTheGameUntilItClosesOrFocusReturns) {
    sounds->MuteSounds(true);
    // Sounds were muted before the video and music was not. Both return to that state, which shows
    // that they are restored rather than simply switched on.
    Watch(StandInOutcome::Cancel);
    EXPECT_TRUE(sounds->IsSoundMutedMuted());
    EXPECT_FALSE(sounds->IsMusicMutedMuted());

    // This dialog is never answered, so only the return of focus can end the silence.
    adverts->ShowRewardedVideo("", "", "wheel", "", false);
    EXPECT_TRUE(sounds->IsMusicMutedMuted());
    world->SetFocus(false);
    world->SetFocus(true);
    Step(4);
    EXPECT_FALSE(sounds->IsMusicMutedMuted());
}

TEST_F(Adverts, ARewardThatNeverComesIsReportedWithoutTheProof) {
    EXPECT_TRUE(adverts->RewardedVideoIsAvailable().Value());
    // Neither of these two videos counts as missed: the first has its reward logged, and the
    // second was shown for an item. The third, further down, has neither, and 31 seconds are
    // enough for it to be reported.
    Watch(StandInOutcome::Succeed);
    adverts->LogRewardReceivedAnalytics(nullptr);
    Watch(StandInOutcome::Succeed, "AdsOffer1");
    StepSeconds(31);
    EXPECT_EQ(Count("debug_IronSourceRewardMissed"), 0);

    Watch(StandInOutcome::Succeed);
    StepSeconds(31);
    EXPECT_EQ(Count("debug_IronSourceRewardMissed"), 1);
    for (const auto& event : events) {
        for (const auto& [name, value] : event.parameters) EXPECT_THAT(value, Not(HasSubstr("secret"))) << event.name;
    }
}

TEST_F(Adverts, EachFailureIsReported) {
    // Drops the events of the fixture's start, leaving only the failures caused below.
    events.clear();
    Watch(StandInOutcome::Fail);
    // From here the service has no advert to give, so the interstitial fails at loading and again
    // at showing. The video above failed through its dialog instead.
    Service().hasFill = false;
    adverts->LoadInterstitial();
    adverts->ShowInterstitial("end");
    adverts->LoadBanner(BannerSize::Standard, BannerPosition::Bottom, "minigame");

    std::vector<std::string> failures;
    for (auto& [name, parameters] : events) {
        if (name == "ads_unavailable") failures.push_back(parameters["type_of_ads"] + " " + parameters["type_of_fail"]);
    }
    EXPECT_THAT(failures, ElementsAre("video show_failed", "interstitial load_failed", "interstitial show_failed",
                                      "banner load_failed"));
}

TEST_F(Adverts, ABannerFollowsTheRunAndEndsWithItsScene) {
    auto& container = CreateObject("Scene").AddComponent<DependancyContainer>();
    container.Bind(adverts);
    auto& banner = CreateObject("Banner").AddComponent<MinigameAdsBanner>();
    container.Initialize(banner);
    EXPECT_FALSE(StoredSettings::Has(MinigameAdsBanner::CurrentMinigamesCountParam)) << "nobody is signed in";

    banner.OnMinigameStateChanged(MinigameStates::Active);
    EXPECT_EQ(Service().BannerState(), StandInAdverts::Banner::Shown);
    banner.OnMinigameStateChanged(MinigameStates::Results);
    EXPECT_EQ(Service().BannerState(), StandInAdverts::Banner::Hidden);
    // Leaving the run only hides the banner. It takes the disposal of the container to remove it.
    container.Dispose();
    EXPECT_EQ(Service().BannerState(), StandInAdverts::Banner::None);
}

}  // namespace
