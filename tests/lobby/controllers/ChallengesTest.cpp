/*
 * Drives the challenge and scheduled-game controllers against a scripted server and checks what
 * they send, keep and announce. A test builds the lobby from a JSON state with Build, puts replies
 * into server->answers under the name of the request, and then moves time on with StepSeconds or
 * runs a task to its end with Await. What went out is read back from server->Sent under the same
 * name. A reply has to be in place before the step that triggers its request.
 */
#include "app/Settings.h"
#include "app/text/TextProvider.h"
#include "engine/crypto/Crypto.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "tests/lobby/controllers/ScriptedLobby.h"

using namespace Lobby::Controller;
using namespace testing;
using namespace std::chrono_literals;
using Lobby::Connection::GameScheduleConfig;

namespace {

class ChallengesTest : public ScriptedLobby {
protected:
    ChallengeController& Daily() { return *challenges->GetChallengeController("daily"); }

    /// The next leaderboards hold these players, in this order.
    void Rank(const std::vector<int>& ids) {
        Json rows = Json::array();
        for (const int id : ids) {
            // The position is taken before the row is added, so the first id gets 1: in {1, 3, 2},
            // player 3 is at position 2.
            rows.push_back({{"id", id}, {"nickname", fmt::format("P{}", id)}, {"position", rows.size() + 1}});
        }
        server->answers["challenge"] = {{"leaderboard", rows}};
    }
    // Returns the message left after one refresh, or an empty string if there is none. As it reads
    // the controller's last notification, an empty result also shows that the message of an
    // earlier refresh is gone.
    std::string NewsAfter(const std::vector<int>& ids, bool friends = false) {
        Rank(ids);
        Await(Daily().RequestLeaderboardHelper(friends, false));
        const auto news = Daily().LastOnlineNotification;
        if (!news) return "";
        return Strings::Replace(TextProvider::GetOnlineMessage(news->MessageType), "{USERNAME1}",
                                news->Args.At("USERNAME1"));
    }
};

TEST_F(ChallengesTest, FindsThePeriodAndTheOneBefore) {
    // Periods change at 07:00, and that instant belongs to the new one: 06:59 on 5 March still
    // falls in the period from the 4th, 07:00 in the one from the 5th. The first case lies before
    // its period has begun and gets the coming one, from 1 March, not one from 29 February.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T20:00:00Z", "2024-03-01 07:00/2024-03-02 07:00"},
        {"2024-03-05T06:59:00Z", "2024-03-04 07:00/2024-03-05 07:00"},
        {"2024-03-05T07:00:00Z", "2024-03-05 07:00/2024-03-06 07:00"},
    };
    for (const auto& [now, key] : cases) {
        Build(Json{{"currentTime", now}}.dump());
        EXPECT_EQ(Daily().PeriodKey().Value(), key);
    }
    // The clock still stands at the last case, in the period from 5 March, so the one before it
    // starts on the 4th.
    challenges->GetChallengeLeaderboard("daily", false, true);
    EXPECT_THAT(server->Sent("challenge").back(), HasSubstr("2024-03-04 07:00/2024-03-05 07:00"));
}

TEST_F(ChallengesTest, ListsThePlayableOnesByLengthAndComplainsOfNone) {
    const auto record = [](const char* type, int duration, bool enabled = true) {
        return Json{{"type", type}, {"duration", duration}, {"enabled", enabled}, {"startPoint", "2024-03-01"}};
    };
    // Out of order, with a null, a second daily, a disabled record and one of zero length. What
    // remains is each playable type once, sorted by duration.
    Build(Json{{"challenges",
                {record("monthly", 40320), nullptr, record("weekly", 10080), record("daily", 1440),
                 record("daily", 1440), record("hourly", 60, false), record("endless", 0)}}}
              .dump());
    EXPECT_THAT(challenges->ChallengeTypes().Snapshot(), ElementsAre("daily", "weekly", "monthly"));
    // False leads to the weekly challenge here: 10080 minutes are 7 days of 1440, where the
    // monthly one would give 28.
    EXPECT_EQ(challenges->GetChallengeController(false)->GetDaysCount(), 7);
    EXPECT_THAT(boxes, IsEmpty());

    Build(R"({"challenges": []})");
    EXPECT_THAT(boxes.at(0)->text, StartsWith("No challenges"));
    // With no challenge to take the score, the task still has to finish, and with false.
    EXPECT_FALSE(Await(challenges->SubmitScore(MinigameLaunchArgs(), "Zavrik", 1)));
}

TEST_F(ChallengesTest, AnUnforcedRequestWaitsFiveMinutesEvenAfterAFailure) {
    Build();
    // The entry is stored a minute before the time that is passed in.
    challenges->SaveEnterMinigameTime(*state.CurrentTime);
    EXPECT_EQ(Daily().GetEnterMinigameTime(), *state.CurrentTime - 1min);

    // Build has already sent one request. At 299 seconds the five minutes are not over and the
    // call sends nothing; one second later it goes through.
    StepSeconds(299);
    Daily().RequestLeaderboard();
    EXPECT_EQ(server->Sent("challenge").size(), 1u);
    StepSeconds(1);
    Daily().RequestLeaderboard();
    EXPECT_EQ(server->Sent("challenge").size(), 2u);
    EXPECT_EQ(Daily().GetEnterMinigameTime(), state.CurrentTime);
}

TEST_F(ChallengesTest, TellsOfChangesAtTheTopButNotAcrossViews) {
    // Ranked before Build, whose own first request picks up this list and puts the player fourth.
    Rank({1, 2, 3, PlayerId});
    Build();
    EXPECT_EQ(Daily().CurrentUserRecord().Value()->Position, 4);
    // The same three with the same leader are no news, even though 2 and 3 swap places. The player
    // is no longer listed, so their record has to go too.
    EXPECT_EQ(NewsAfter({1, 3, 2}), "");
    EXPECT_FALSE(Daily().CurrentUserRecord().Value());
    EXPECT_EQ(NewsAfter({1, 2, 4}), "P4 has climbed into the top three!");
    // Two things happen at once: 2 takes first place and 5 enters the top three. The new lead
    // wins, and only that is told.
    EXPECT_EQ(NewsAfter({2, 5, 1}), "P2 has taken the lead!");
    // The friends list has a new leader, 8, and going back brings 2 on top again. Neither is news,
    // because the lists before and after belong to different views.
    EXPECT_EQ(NewsAfter({8, 9}, /*friends=*/true), "");
    EXPECT_EQ(NewsAfter({2, 5, 1}), "");
}

TEST_F(ChallengesTest, ARefusedScoreIsAFailure) {
    Settings::Current().scoreKey = Crypto::ToBase64(Crypto::Bytes(32, 1));
    Build();
    EXPECT_FALSE(Await(Daily().SubmitScore(MinigameLaunchArgs(MinigameMode::Challenge, 1), "Zavrik", 10)));
    // One request did go out, so the false result does not come from giving up before sending, and
    // the refused score was not sent a second time.
    EXPECT_EQ(server->Sent("updateRecord").size(), 1u);

    // Only a better score replaces the stored one: 90 gives way to 150, and 120 changes nothing.
    for (const int points : {90, 150, 120}) ChallengesController::SubmitLocalScore("Zavrik", points);
    EXPECT_EQ(StoredSettings::GetInt("Zavrik_HighestScore"), 150);
}

TEST_F(ChallengesTest, AFailedPrizeCollectionIsSentAgainButCreditedOnce) {
    Build(R"({"rewards": [{"id": 1, "source": "daily_gold", "balance": {"ticket": 20}},
                          {"id": 2, "source": "daily_gold", "balance": {"ticket": 100}}]})");
    const auto prizesLeftAfterTrying = [&] {
        const bool done = Await(challenges->SubmitEmail("goose@example.org", "daily"));
        int prizes = 0;
        // A prize that is already waiting is reported during Subscribe itself, so disposing at
        // once still counts it and keeps later ones out.
        challenges->ObserveGoldRewards().Subscribe([&] { ++prizes; }).Dispose();
        EXPECT_EQ(done, prizes == 0) << "it says whether the prize is still waiting";
        return prizes;
    };
    EXPECT_EQ(prizesLeftAfterTrying(), 1);
    EXPECT_EQ(Tickets(), 5);

    server->answers["updateUser"] = Json::object();
    // Not awaited, so the answer to collectReward can be supplied while the task is still trying.
    const Task<bool> submitting = challenges->SubmitEmail("goose@example.org", "daily");
    StepSeconds(6);
    EXPECT_FALSE(submitting.IsDone());
    server->answers["collectReward"] = Json::object();
    EXPECT_TRUE(Await(submitting));
    EXPECT_EQ(prizesLeftAfterTrying(), 0);
    // Three requests were sent, all for prize 1, yet it is credited once: 5 + 20 = 25. The 100
    // tickets of prize 2 stay out of the wallet.
    EXPECT_THAT(server->Sent("collectReward"), AllOf(SizeIs(3), Each(HasSubstr("id: 1"))));
    EXPECT_EQ(Tickets(), 25);
}

class ScheduledGamesTest : public ScriptedLobby {
protected:
    ScheduledGamesTest() {
        // Games 1 and 2 lie an hour apart, on either side of the cut: at 10:00 on the 5th the one
        // from 03:00 the day before is dropped and the one from 04:00 is still listed. Game 3 has
        // no date and stays.
        Build(R"({"currentTime": "2024-03-05T10:00:00Z",
                  "minigames": [{"key": "RollJump", "enabled": true}, {"key": "DropDown", "enabled": true},
                                {"key": "Retired"}],
                  "scheduledGames": [{"id": 1, "minigame": {"key": "Old"}, "scheduledDate": "2024-03-04T03:00:00Z"},
                                     {"id": 2, "minigame": {"key": "A"}, "scheduledDate": "2024-03-04T04:00:00Z"},
                                     {"id": 3, "minigame": {"key": "B"}}]})");
    }

    ::Ref<ScheduledGamesController> Schedule(std::optional<GameScheduleConfig> config = {}) {
        return Make<ScheduledGamesController>(protocol, state.Configuration, state.Minigames, state.ScheduledGames,
                                              clock, challenges, config);
    }
};

TEST_F(ScheduledGamesTest, DropsPastDaysAndAppliesOverrides) {
    // Retired is not enabled and Unknown is not a minigame, so neither shows up. A usable override
    // either replaces the game of a listed entry, as RollJump does under id 2, or comes in as a
    // new entry with id 4.
    const std::pair<std::optional<GameScheduleConfig>, const char*> cases[] = {
        {std::nullopt, "2A 3B "},
        {{{.GameOverrides = {"Retired", "DropDown"}}}, "2A 3B 4DropDown "},
        {{{true, 7, {"DropDown", "RollJump", "Unknown", "DropDown"}}}, "2RollJump 3B 4DropDown "},
    };
    for (const auto& [config, expected] : cases) {
        const auto schedule = Schedule(config);
        std::string listed;
        for (const auto& game : schedule->ScheduledGames()) {
            listed += fmt::format("{}{} ", game->Id().Value(), game->Minigame.Key().Value());
        }
        EXPECT_EQ(listed, expected);
        if (config) EXPECT_EQ(schedule->GetByID(4)->ScheduledDate().Value(), clock->Now() + 48h);
    }
}

TEST_F(ScheduledGamesTest, RetriesEverMoreSlowlyAndKeepsTheOldList) {
    const auto schedule = Schedule();
    schedule->RefreshScheduledGames();
    // The wait doubles after each failure up to a cap: 64 is followed by 120, not 128.
    for (const double wait : {1, 2, 4, 8, 16, 32, 64, 120}) {
        const double start = Time::RealNow();
        // Emptied in each round, so that the wait below ends on the next request and not on an
        // earlier one.
        server->Sent("scheduledGames").clear();
        ASSERT_TRUE(StepUntil([&] { return !server->Sent("scheduledGames").empty(); }, 200));
        EXPECT_THAT(Time::RealNow() - start, AllOf(Ge(wait), Le(wait + 1.1)));
    }
    // Seventy more failures may neither empty the list nor move the wait off its cap; doubling
    // that often without one would outgrow 64 bits.
    for (int attempt = 0; attempt < 70; ++attempt) Await(schedule->RefreshScheduledGames());
    EXPECT_EQ(schedule->ScheduledGames().size(), 2u);

    server->answers["scheduledGames"] = Json::parse(R"([{"id": 9, "minigame": {"name": "New"}}])");
    // At 119 seconds the old list still stands, and at 121 the retry has brought the new one.
    StepSeconds(119);
    EXPECT_FALSE(schedule->GetByID(9));
    StepSeconds(2);
    EXPECT_EQ(schedule->CurrentMinigameName(), "New");
}

}  // namespace
