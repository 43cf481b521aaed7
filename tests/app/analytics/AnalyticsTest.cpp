/*
 * Tests how events travel from the aggregator to the services. The fixture's tap collects the
 * events that a hub publishes, while two fake services record what the adapters pass on. The tests
 * compare those records with the expected names, parameters and order. The session number grows
 * with the aggregators created, so the hub that the fixture makes counts as the first.
 */
#include "app/analytics/Adapters.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/analytics/SessionTracker.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Analytics;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

// Keeps the calls in order; "started" is stored as an event of its own, so that a test can see
// what came after it.
struct Attribution : IAttributionService {
    void SetDeveloperKey(const std::string&) override {}
    void SetCustomerUserId(const std::string&) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override { events.push_back({"started", {}}); }
    void TrackEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<SentEvent> events;
};

struct ProductAnalytics : IProductAnalyticsService {
    void Initialize() override {}
    void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names) override {
        // A status other than `Start` is written as "complete".
        events.push_back((status == ProgressionStatus::Start ? "start " : "complete ") + Strings::Join(names, "/"));
    }
    std::vector<std::string> events;
};

template <class Container>
auto Listed(const Container& container) {
    return std::vector(container.begin(), container.end());
}

class Hub : public EngineTest {
protected:
    std::vector<SentEvent> sent;
    // Declared after `sent`, so it is destroyed before the list that its callback writes to.
    const Subscription tap =
        AnalyticsAggregator::AllEvents().Subscribe([this](const SentEvent& it) { sent.push_back(it); });
    const std::shared_ptr<AnalyticsAggregator> hub = std::make_shared<AnalyticsAggregator>();
};

TEST_F(Hub, AddsTheCommonParametersThatAreKnown) {
    // The expected "00:00:05" shows that the fraction is cut, not rounded.
    StepSeconds(5.9);
    AnalyticsAggregator second;
    // The second score replaces the first but keeps its place before `won`; an empty optional is
    // written as "null".
    second.GetEvent("a").AddParam("score", 1).AddParam("won", true).AddParam("score", std::optional<int>()).Send();
    EXPECT_THAT(Listed(sent.at(0).parameters),
                ElementsAre(Pair("in_game_time", "00:00:05"), Pair("session_count", "2"),
                            Pair("timestamp", testing::MatchesRegex("../../.... ..:..:..")), Pair("score", "null"),
                            Pair("won", "True")));

    hub->SetUserId("42");
    hub->ChangeSessionMinigameID(true);
    hub->GetEvent("b").Send();
    hub->SetUserId("43");
    hub->ChangeSessionMinigameID(false);
    hub->GetEvent("c").Send();
    const AnalyticsParameters& playing = sent.at(1).parameters;
    const AnalyticsParameters& after = sent.at(2).parameters;
    EXPECT_EQ(playing.At("user_id"), "42");
    EXPECT_THAT(playing.At("session_play_minigame_id"),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(playing.At("whole_session_id"), after.At("whole_session_id"));
    EXPECT_FALSE(after.Contains("session_play_minigame_id"));

    // 25 hours carry into a day: 1 day, 1 hour, 1 minute and 1.7 seconds, with seven decimals.
    EXPECT_EQ(ParameterText(25h + 1min + 1700ms), "1.01:01:01.7000000");
}

TEST_F(Hub, AdaptersHoldEventsBackUntilTheUserIsKnown) {
    const auto attribution = std::make_shared<Attribution>();
    const auto product = std::make_shared<ProductAnalytics>();
    IAttributionService::Install(attribution);
    IProductAnalyticsService::Install(product);
    hub->WithAdapter(std::make_shared<Adapters::AppsFlyer>())
        .WithAdapter(std::make_shared<Adapters::GameAnalyticsAdapter>());

    hub->GetEvent("minigame_start").Send();
    hub->LogPayment("Tickets", 4.99, "USD", "t1");
    hub->GetEvent("minigame_level_start").AddParam("level", 3).Send();
    hub->GetEvent("minigame_level_finish").AddParam("app_version", "1.2").AddParam("level", 3).Send();
    EXPECT_TRUE(attribution->events.empty());
    // An empty id does not count as a known user, so nothing is released yet.
    hub->SetUserId("");
    EXPECT_TRUE(product->events.empty());
    hub->SetUserId("42");
    hub->GetEvent("minigame_level_finish").AddParam("score", 9).Send();

    // The held events come first, in the order sent. Without a version and a level the text is
    // "game", and a missing score leaves the last part of "complete 1.2/3/" empty;
    // `minigame_level_start` adds no entry.
    EXPECT_THAT(product->events, ElementsAre("start game", "complete 1.2/3/", "complete game/9"));
    // The service starts once the user is known, ahead of the held events: `minigame_start` is at
    // 1 and the payment at 2.
    EXPECT_EQ(attribution->events.at(0).name, "started");
    EXPECT_EQ(attribution->events.at(1).parameters.At("session_count"), "1");
    EXPECT_THAT(Listed(attribution->events.at(2).parameters),
                ElementsAre(Pair("af_price", "4.99"), Pair("af_content_id", "Tickets"), Pair("af_currency", "USD"),
                            Pair("transactionId", "t1"), Pair("devBuild", "False")));
}

TEST_F(Hub, TheSessionEndsWithItsTimeInAndOutOfFocus) {
    CreateObject("SessionTracker").AddComponent<SessionTracker>().Init(hub);
    SessionTracker::onlineNotificationsShown = 2;
    // Each pair is a stretch of time and the focus set after it: 10 s in focus, 3 s out and 6 s
    // in, which gives 16 and 3.
    for (const auto& [seconds, focused] : {std::pair(10, false), {3, true}, {6, false}}) {
        StepSeconds(seconds);
        world->SetFocus(focused);
    }
    // This last second is out of focus, but the expected 3 leaves it out, as focus does not return
    // before the end.
    StepSeconds(1);
    // Ends the session, which makes the tracker send the event read below.
    Restart();

    const AnalyticsParameters& parameters = sent.at(0).parameters;
    EXPECT_NEAR(std::stod(parameters.At("session_play_time")), 16, 0.1);
    EXPECT_NEAR(std::stod(parameters.At("session_out_of_focus_time")), 3, 0.1);
    EXPECT_EQ(parameters.At("online_notification_count"), "2");
}

}  // namespace
