/*
 * Follows a ticket from the lobby's counter into a run and on to the server. PlayChallenge asks
 * the spend controller for a run and notes which callback answered, and the tests then compare the
 * launch arguments, the wallet and the server's journal. The server can be told to fail, which
 * shows that input, tickets and scores survive a refusal. Each test starts signed in, in a lobby
 * whose schedule holds a single game.
 */
#include "app/wiring/SceneWiring.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "lobby/competition/results/ChallengeResultPopup.h"
#include "lobby/competition/results/TrainingChallengeResultPopup.h"
#include "lobby/controllers/MinigameAdsBanner.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "minigames/framework/MinigameManager.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using namespace testing;

class Spend : public LobbyPlaythrough {
protected:
    void SetUp() override {
        // Must come before the sign-in, so that the lobby already reads a schedule with Zavrik
        // alone. GameId relies on that when it takes the first entry.
        server.Command("versionFile",
                       {{"ScheduledGamesConfig", {{"OverrideScheduledGames", true}, {"GameOverrides", {"Zavrik"}}}}});
        EnterLobby();
    }

    // Adds the spend controller during the sign-in, as the bare lobby has none. A test may call it
    // again to sign in anew.
    void EnterLobby() {
        SignInToBareLobby([] { CreateObject("Spend").AddComponent<ResourceSpendViewController>(); });
    }

    static int GameId() { return Get<ScheduledGamesController>().ScheduledGames()[0]->Id().Value(); }
    static int Tickets() { return Get<UserController>().User.Balance.Ticket().Value(); }

    // Starts a spend and returns before the server has replied. The scene name is deliberately one
    // that does not exist: the tests still arrive in Zavrik, so the run's scene does not come from
    // this argument.
    void PlayChallenge(int gameId) {
        FindComponent<ResourceSpendViewController>()->SpentTicketAndPlayMinigame(
            gameId, "Nowhere", [this] { outcomes.push_back("launched"); },
            [this](bool offer) { outcomes.push_back(offer ? "offer" : "failed"); }, "main_screen");
    }

    void ExpectFailure() {
        ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        // Takes the outcomes and leaves the list empty, so the next attempt starts from nothing.
        // Exactly one callback may have come.
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("failed"));
        EXPECT_TRUE(EventSystem::Current().IsEnabled());
    }

    std::vector<std::string> outcomes;
};

TEST_F(Spend, ATicketBuysARunThatCarriesItsProof) {
    const int tickets = Tickets();
    PlayChallenge(GameId());
    // Input is off from the press until the spend is settled, so a second tap cannot spend another
    // ticket.
    EXPECT_FALSE(EventSystem::Current().IsEnabled());
    WaitForScene(SceneNames::ZavrikSceneName);

    const auto challenge = FindRootContainer()->GetService<MinigameLaunchArgs>();
    EXPECT_EQ(challenge->Mode(), MinigameMode::Challenge);
    EXPECT_EQ(challenge->ScheduledGameId(), GameId());
    // The proof that came with the spent ticket has to reach the run unchanged, since the score is
    // later sent with it.
    EXPECT_THAT(challenge->TicketHash(),
                Optional(AllOf(Not(IsEmpty()), Get<UserController>().UseChallengeTicketHash())));
    EXPECT_THAT(outcomes, ElementsAre("launched"));
    EXPECT_EQ(Events("minigame_start_button_click").at(0)["token"], "ticket");
    EXPECT_EQ(Tickets(), tickets - 1);
    EXPECT_TRUE(EventSystem::Current().IsEnabled());

    Flow().ReturnToLobby();
    WaitForScene(SceneNames::DefaultSceneName);
    // Empty callbacks are allowed here, as the test watches only the change of scene.
    FindComponent<ResourceSpendViewController>()->SpentTrainingTicketAndPlayMinigame(GameId(), "", {}, {}, "");
    WaitForScene(SceneNames::ZavrikSceneName);
    const auto training = FindRootContainer()->GetService<MinigameLaunchArgs>();
    EXPECT_EQ(training->Mode(), MinigameMode::Training);
    EXPECT_THAT(training->TicketHash(), Optional(Not(IsEmpty())));
    ExpectWalletMatchesServer();

    // The result popup is inactive during the run, so it is found only with Include::Inactive.
    // Playing again starts a new run straight from the run's scene.
    FindComponent<TrainingChallengeResultPopup>(Include::Inactive)->OnPlayAgainButtonClick();
    WaitForScene(SceneNames::ZavrikSceneName);
    EXPECT_TRUE(FindRootContainer()->GetService<GameFlowController>()) << "the way back to the lobby";
    // The challenge, the training and its replay make three.
    EXPECT_EQ(StoredSettings::GetInt(MinigameAdsBanner::CurrentMinigamesCountParam), 3);

    ExpectNoSecretInLog({*challenge->TicketHash(), *training->TicketHash()});
}

TEST_F(Spend, AChallengeRunEndsInItsOwnResultAndItsScoreReachesTheServerWithTheTicketsProof) {
    const auto scores = [this] { return server.Command("player")["scores"]; };
    for (const bool refusedAtFirst : {false, true}) {
        SCOPED_TRACE(refusedAtFirst ? "refused at first" : "taken");
        // The player's scores add up over both passes, so each pass counts from where it began.
        const std::size_t scored = scores().size();
        PlayChallenge(GameId());
        WaitForScene(SceneNames::ZavrikSceneName);
        const std::string proof = *FindRootContainer()->GetService<MinigameLaunchArgs>()->TicketHash();
        const auto run = FindComponent<MinigameManager>();
        run->AddScores(40, nullptr);
        // Set only now, after the ticket was spent, so that the three failures fall on the sending
        // of the score.
        if (refusedAtFirst) server.Command("fault", {{"kind", "reply"}, {"status", 500}, {"body", "{}"}, {"count", 3}});
        run->FinishGame();

        // The popup has to appear in both passes, so the result does not wait for the server to
        // take the score.
        const auto result = FindComponent<ChallengeResultPopup>(Include::Inactive);
        ASSERT_TRUE(StepUntil([&] { return result->State().Value() == PopupState::Appeared; }, 5));
        EXPECT_EQ(Events("minigame_finish").back()["token"], "ticket");
        if (refusedAtFirst) {
            ASSERT_TRUE(StepUntil([&] { return Shows("Your score did not reach the challenge."); }, 10));
            // All three tries were refused, so nothing is stored yet. Closing the box sends the
            // score once more, and by then the failures are used up.
            EXPECT_EQ(scores().size(), scored);
            Tap("MessageOK");
        }
        ASSERT_TRUE(StepUntil([&] { return scores().size() == scored + 1; }, 10));
        const Json score = scores().back();
        // 40 points doubled make 80.
        EXPECT_EQ(score["points"], 80) << "a challenge counts double, on the board as on its result";
        EXPECT_EQ(score["kind"], "ticket");
        EXPECT_EQ(score["minigameKey"], "Zavrik");
        EXPECT_TRUE(StepUntil([&] { return !Shows("did not reach"); }, 2)) << "the box has gone";
        // The journal goes back over earlier runs as well, so only requests with this run's proof
        // are counted.
        int sent = 0;
        for (const Json& request : server.Journal("requests")) {
            const std::string body = request["body"];
            sent += Strings::Contains(body, "updateRecord") && Strings::Contains(body, proof);
        }
        EXPECT_EQ(sent, refusedAtFirst ? 4 : 1) << "three tries, and the player's one more";

        Flow().ReturnToLobby();
        WaitForScene(SceneNames::DefaultSceneName);
    }
}

TEST_F(Spend, EveryFailureGivesInputBack) {
    // No scheduled game has this id, so the attempt fails before a run can start.
    PlayChallenge(-5);
    ExpectFailure();

    // A refusal, and replies without a valid proof: none is a spend, so the ticket stays on the counter.
    const int tickets = Tickets();
    // The three are a refusal with null data, a reply without a ticket, and a ticket marked
    // invalid although it has a hash. All come with status 200, so only the content tells them
    // from a spend.
    for (const std::string reply :
         {R"({"data": {"reduceBalance": null}, "errors": [{"message": "no"}]})", R"({"data": {"reduceBalance": {}}})",
          R"({"data": {"reduceBalance": {"ticket": {"valid": false, "hash": "h"}}}})"}) {
        Await(Get<UserController>().GetAllFriends());
        server.Command("fault", {{"kind", "reply"}, {"status", 200}, {"body", reply}});
        PlayChallenge(GameId());
        ExpectFailure();
        EXPECT_TRUE(StepUntil([&] { return Shows("could not be used"); }));
        Tap("MessageOK");
        EXPECT_EQ(Tickets(), tickets) << reply;
    }
    ExpectWalletMatchesServer();

    // The wallet is emptied on the server, so it takes a new sign-in for the lobby to learn of the
    // zero.
    server.Command("wallet", {{"ticket", 0}});
    EnterLobby();
    PlayChallenge(GameId());
    EXPECT_THAT(outcomes, SizeIs(1)) << "an empty wallet needs no request";
    ExpectFailure();
}

}  // namespace
