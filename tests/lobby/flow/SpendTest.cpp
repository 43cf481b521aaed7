#include "app/wiring/SceneWiring.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "lobby/competition/results/TrainingChallengeResultPopup.h"
#include "lobby/controllers/MinigameAdsBanner.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using namespace testing;

class Spend : public LobbyPlaythrough {
protected:
    void SetUp() override {
        server.Command("versionFile",
                       {{"ScheduledGamesConfig", {{"OverrideScheduledGames", true}, {"GameOverrides", {"Zavrik"}}}}});
        EnterLobby();
    }

    void EnterLobby() {
        SignInToBareLobby([] { CreateObject("Spend").AddComponent<ResourceSpendViewController>(); });
    }

    static int GameId() { return Get<ScheduledGamesController>().ScheduledGames()[0]->Id().Value(); }
    static int Tickets() { return Get<UserController>().User.Balance.Ticket().Value(); }

    void PlayChallenge(int gameId) {
        FindComponent<ResourceSpendViewController>()->SpentTicketAndPlayMinigame(
            gameId, "Nowhere", [this] { outcomes.push_back("launched"); },
            [this](bool offer) { outcomes.push_back(offer ? "offer" : "failed"); }, "main_screen");
    }

    void ExpectFailure() {
        ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("failed"));
        EXPECT_TRUE(EventSystem::Current().IsEnabled());
    }

    std::vector<std::string> outcomes;
};

TEST_F(Spend, ATicketBuysARunThatCarriesItsProof) {
    const int tickets = Tickets();
    PlayChallenge(GameId());
    EXPECT_FALSE(EventSystem::Current().IsEnabled());
    WaitForScene(SceneNames::ZavrikSceneName);

    const auto challenge = FindRootContainer()->GetService<MinigameLaunchArgs>();
    EXPECT_EQ(challenge->Mode(), MinigameMode::Challenge);
    EXPECT_EQ(challenge->ScheduledGameId(), GameId());
    EXPECT_THAT(challenge->TicketHash(),
                Optional(AllOf(Not(IsEmpty()), Get<UserController>().UseChallengeTicketHash())));
    EXPECT_THAT(outcomes, ElementsAre("launched"));
    EXPECT_EQ(Events("minigame_start_button_click").at(0)["token"], "ticket");
    EXPECT_EQ(Tickets(), tickets - 1);
    EXPECT_TRUE(EventSystem::Current().IsEnabled());

    Flow().ReturnToLobby();
    WaitForScene(SceneNames::DefaultSceneName);
    FindComponent<ResourceSpendViewController>()->SpentTrainingTicketAndPlayMinigame(GameId(), "", {}, {}, "");
    WaitForScene(SceneNames::ZavrikSceneName);
    const auto training = FindRootContainer()->GetService<MinigameLaunchArgs>();
    EXPECT_EQ(training->Mode(), MinigameMode::Training);
    EXPECT_THAT(training->TicketHash(), Optional(Not(IsEmpty())));
    ExpectWalletMatchesServer();

    FindComponent<TrainingChallengeResultPopup>(Include::Inactive)->OnPlayAgainButtonClick();
    WaitForScene(SceneNames::ZavrikSceneName);
    EXPECT_TRUE(FindRootContainer()->GetService<GameFlowController>()) << "the way back to the lobby";
    EXPECT_EQ(StoredSettings::GetInt(MinigameAdsBanner::CurrentMinigamesCountParam), 3);

    ExpectNoSecretInLog({*challenge->TicketHash(), *training->TicketHash()});
}

TEST_F(Spend, EveryFailureGivesInputBack) {
    PlayChallenge(-5);
    ExpectFailure();

    // A refusal, and replies without a valid proof: none is a spend, so the ticket stays on the counter.
    const int tickets = Tickets();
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

    server.Command("wallet", {{"ticket", 0}});
    EnterLobby();
    PlayChallenge(GameId());
    EXPECT_THAT(outcomes, SizeIs(1)) << "an empty wallet needs no request";
    ExpectFailure();
}

}  // namespace
