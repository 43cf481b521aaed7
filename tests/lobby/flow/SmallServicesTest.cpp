#include <sys/stat.h>

#include "app/Settings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/ContactUsProcessor.h"
#include "lobby/controllers/GamesLauncher.h"
#include "lobby/controllers/MinigameRulesSwitch.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "lobby/controllers/RemoteConfigController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/SocialManager.h"
#include "lobby/controllers/UserController.h"
#include "platform/rating/StandInRating.h"
#include "platform/remote/IRemoteParameters.h"
#include "platform/social/StandInSocial.h"
#include "server/model/User.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using namespace Lobby::Controller;
using namespace std::chrono_literals;
using namespace testing;

using SmallServices = EngineTest;

TEST_F(SmallServices, ARemoteParameterCanBeWatchedBeforeItArrives) {
    RemoteConfigController remote;
    std::vector<std::string> seen;
    // The subscriber is called at once with an empty text, then for each change. The number 3
    // arrives as the text "3", the same form as the "4" sent as a string.
    const Subscription value = remote.GetConfigParam("n").Subscribe([&](const auto& text) { seen.push_back(text); });
    // Skip drops the state replayed on subscribing. The event follows the values of the first
    // update and does not come again with the second.
    const Subscription arrival = remote.Synchronized().Skip(1).Subscribe([&] { seen.push_back("synchronized"); });
    remote.UpdateParams({{"so_1", {{"a", 1}}}, {"n", 3}});
    remote.UpdateParams({{"n", "4"}});
    EXPECT_THAT(seen, ElementsAre("", "3", "synchronized", "4"));
    // A parameter that is an object is kept as its JSON text.
    EXPECT_EQ(remote.GetEnumerator().back().Value.Value(), R"({"a":1})");
}

TEST_F(SmallServices, TheRemoteParametersAreTakenOnlyFromAWholeFileOfThem) {
    namespace fs = std::filesystem;
    const fs::path file = dataFolder.Path() / "remote-parameters.json";
    const auto fetch = [&] {
        // Opening a pipe that nobody writes to blocks, and /dev/zero has no end, so a plain read
        // could wait forever. The limit bounds each fetch.
        const TimeLimit limit(20s, "Reading the remote parameters");
        return Await(IRemoteParameters::MakeStandIn()->Fetch(file, {}));
    };
    ASSERT_TRUE(Files::Write(file, R"({"n": 3})"));
    EXPECT_EQ(fetch(), Json({{"n", 3}}));
    fs::remove(file);
    // The large file holds 8 MiB of x within valid JSON, so its size is the only reason to turn it
    // down.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a file larger than they grow",
         [&] { ASSERT_TRUE(Files::Write(file, R"({"n": ")" + std::string(8 << 20, 'x') + "\"}")); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        plant();
        EXPECT_EQ(fetch(), std::nullopt);
        EXPECT_THAT(LogLines(), Contains(HasSubstr("No remote parameters")));
        // The path must be free for the next case, because neither mkfifo nor create_symlink
        // replaces an existing file. Removing the link leaves the device alone.
        fs::remove(file);
    }
}

TEST_F(SmallServices, TheRatingPromptShowsOncePerStartUntilAccepted) {
    CreateObject("Prompt").AddComponent<RatingPrompt>();
    auto& rating = dynamic_cast<StandInRating&>(IRatingService::Current());
    using enum IRatingService::Answer;
    // Each reset stands for a new start, and the second ShowDialog within it must not ask again.
    // The first start asks and is put off, the second asks and is accepted, and the third no
    // longer asks: two questions and one store page.
    for (const auto answer : {Later, Rate, Later}) {
        rating.answer = answer;
        RateUsBehaviour::ResetRateUsLater();
        RateUsBehaviour::ShowDialog();
        RateUsBehaviour::ShowDialog();
        Step(3);
    }
    EXPECT_EQ(rating.timesAsked, 2);
    EXPECT_EQ(rating.storePagesOpened, 1);
}

TEST_F(SmallServices, OnlyAnAccountOfUnderTwoMinutesIsNew) {
    std::vector<std::string> reported;
    // The event is taken by value, because looking up a parameter with [] needs a map that may be
    // changed.
    const Subscription watching = AnalyticsAggregator::AllEvents().Subscribe([&](Analytics::SentEvent event) {
        if (event.name == "install_day") reported.push_back(event.parameters["is_new_user"]);
    });
    // The server's clock runs 100 hours ahead of the device's, so an age worked out from the
    // device's time would be far off and give a wrong answer.
    const auto clock = std::make_shared<ServerTimeController>(Time::UtcNow() + 100h);
    for (const TimeSpan age : std::initializer_list<TimeSpan>{30s, 5min, 61min}) {
        const auto user = std::make_shared<Schema::User>();
        user->InsertedAt = clock->Now() - age;
        auto& container = CreateObject("Scene").AddComponent<DependancyContainer>();
        container.Bind(clock);
        container.Bind(std::make_shared<AnalyticsAggregator>());
        // Built with new, since the empty braces for the unused parts cannot be passed through
        // make_shared.
        container.Bind(std::shared_ptr<UserController>(new UserController({}, {}, user, clock, {}, {})));
        // Makes the next launcher the first one again. The second launcher of each pass finds the
        // key set and reports nothing, so six launchers give three reports.
        StoredSettings::Delete(GamesLauncher::FirstLaunchKey);
        container.Initialize(CreateObject("First").AddComponent<GamesLauncher>());
        container.Initialize(CreateObject("Second").AddComponent<GamesLauncher>());
    }
    EXPECT_THAT(reported, ElementsAre("True", "False", "False"));
}

TEST_F(SmallServices, ASignatureNeedsASignedInPlayer) {
    auto& social = dynamic_cast<StandInSocial&>(ISocialService::Current());
    GameCenterManager manager;
    // A failure that arrives while no request is waiting must do no harm.
    GameCenterManager::OnFailed("nobody asked");
    EXPECT_FALSE(Await(manager.GetAuthData()));

    social.signedInAs = "Ann";
    EXPECT_EQ(Await(manager.GetAuthData())->Alias, "Ann");
    social.outcome = StandInOutcome::Cancel;
    // A cancelled request still yields data, with an error and no signature, unlike the missing
    // player above, who yields nothing at all.
    const SocialAuthData refused = Await(manager.GetAuthData()).value();
    EXPECT_NE(refused.Error, "");
    EXPECT_EQ(refused.Signature, "");
}

TEST_F(SmallServices, TheRulesSwitchIsOnAfterARestartUntilItIsLoaded) {
    // Turns the switch off and stores that. After the restart it reads as on until Load brings the
    // stored value back.
    MinigameRulesSwitch::Toggle();
    Restart();
    EXPECT_TRUE(MinigameRulesSwitch::IsMinigameTutorialEnabled());
    MinigameRulesSwitch::Load();
    EXPECT_FALSE(MinigameRulesSwitch::IsMinigameTutorialEnabled());
}

TEST_F(SmallServices, SupportTicketsNameThePlayerAndNeedA200Or201) {
    LoopbackHttpServer desk;
    Settings::Current().supportDeskHost = desk.Url();
    // Waits in real time, because the request travels over a socket that the virtual clock does
    // not move. Returns the body of the latest request, so it suits one ticket at a time.
    const auto filed = [&](Task<bool> ticket, bool accepted) {
        EXPECT_TRUE(StepInRealTimeUntil([&] { return ticket.IsDone(); }));
        EXPECT_EQ(ticket.Result(), accepted);
        return Json::parse(desk.Requests().back().body)["request"];
    };

    desk.Serve("/api/v2/requests", {.status = 201});
    // Twenty characters but 21 bytes, as the last letter takes two in UTF-8. The subject is cut by
    // characters: with "!" added there are 21, so twenty and an ellipsis remain, while exactly
    // twenty go out whole.
    const std::string twenty = "0123456789012345678é";
    Json request = filed(ContactUsProcessor::StartContactRequestProcess("a@b.c", "", twenty + "!", 42, "device"), true);
    EXPECT_EQ(request["subject"], "Player #42 " + twenty + "...");
    EXPECT_EQ(request["requester"], Json({{"name", "Player #42"}, {"email", "a@b.c"}}));
    EXPECT_EQ(request["fields"]["114095574333"], "device");
    request = filed(ContactUsProcessor::StartContactRequestProcess("a@b.c", "Ann", twenty, 42, "device"), true);
    EXPECT_EQ(request["subject"], "Ann #42 " + twenty);

    // A 204 is a success in HTTP but not for a ticket, so the result is false although the desk
    // did receive the request.
    desk.Serve("/api/v2/requests", {.status = 204});
    request = filed(ContactUsProcessor::StartPrizeEmailProcess("a@b.c", "Ann", 42, "daily", "key", "device"), false);
    EXPECT_EQ(request["subject"], "[Challenge Winner] daily - Ann #42");
    EXPECT_EQ(request["comment"]["body"], "ChallengeType: daily\nPeriodKey: key");
}

}  // namespace
