/*
 * Plays a ticket-paid run to the player's death and then answers the offer to continue it in
 * different ways. Play does the shared work: it signs in, fills the wallet, enters the game and
 * returns in the "PlayerDeath" state, with the scene's manager kept in run for the tests that need
 * a second death. Each test then presses, skips, closes or waits, and judges the outcome by the
 * reported state, the balance and the analytics events. Tests that loop over cases call Quit at
 * the end of a pass, because Play begins again from sign-in.
 */
#include "app/wiring/SceneWiring.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scenes.h"
#include "lobby/competition/results/ContinuePopup.h"
#include "lobby/controllers/ResourceSpendViewController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/shop/StoreProceedingsView.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameManager.h"
#include "scenes/overlay/Overlay.h"
#include "tests/scenes/overlay/TestGames.h"
#include "tests/support/game/LobbyPlaythrough.h"

namespace {

using namespace Lobby::Controller;
using namespace testing;

// Play registers this under the game's scene name for challenge mode, so the run takes place in a
// small scene around IdleGame. The manager is handed to WireScene last, once the game, camera and
// overlay exist.
void BuildChallenge() {
    auto& manager = CreateObject("Run").AddComponent<ChallengeRun>();
    CreateObject("Game").AddComponent<IdleGame>();
    CreateMainCamera({0, 2, -5}, {});
    BuildOverlay({.gameKey = "Zavrik"});
    WireScene({manager});
}

/// A signed-in player in the runner, who dies with attempts and game time to spare.
class Continue : public LobbyPlaythrough {
protected:
    // Does not sign in, unlike a fixture that starts in the lobby: Play does it, since the wallet
    // differs by case. The override puts the game into the schedule, where Play takes the entry at
    // index 0.
    void SetUp() override {
        server.Command("versionFile",
                       {{"ScheduledGamesConfig", {{"OverrideScheduledGames", true}, {"GameOverrides", {"Zavrik"}}}}});
    }

    // The tickets argument is what remains at the offer, after the entry fee. With 2, the wallet
    // is set to 3, the run takes 1, and the offer finds 2.
    void Play(MinigameMode mode, int tickets) {
        const auto enter = [this] {
            SignInToBareLobby([] { CreateObject("Spend").AddComponent<ResourceSpendViewController>(); });
        };
        enter();
        // One pays for the run.
        server.Command("wallet", {{"ticket", tickets + 1}, {"trainingTicket", tickets + 1}});
        // Signs in again so that the client starts from the balance just set on the server.
        enter();
        const int game = Get<ScheduledGamesController>().ScheduledGames()[0]->Id().Value();
        const auto spend = FindComponent<ResourceSpendViewController>();
        if (mode == MinigameMode::Challenge) {
            Scenes::Register(SceneNames::ZavrikSceneName, BuildChallenge);
            spend->SpentTicketAndPlayMinigame(game, "", {}, {}, "");
        } else {
            spend->SpentTrainingTicketAndPlayMinigame(game, "", {}, {}, "");
        }
        WaitForScene(SceneNames::ZavrikSceneName);
        ASSERT_TRUE(StepUntilState("Rules"));
        Tap("Play");
        ASSERT_TRUE(StepUntilState("Active"));
        StepSeconds(1);
        run = FindComponent<MinigameManager>();
        // These 40 points are the score that the refused case later looks for in the count-up.
        run->AddScores(40, nullptr);
        // The failed attempt comes before the prompt, so the offer appears with one attempt
        // already lost.
        run->AttemptFailed();
        run->ContinueGamePrompt();
        ASSERT_TRUE(StepUntilState("PlayerDeath"));
        Report();
    }

    // Reads the client's own balance, in the currency that the mode spends; agreement with the
    // server is checked separately by ExpectWalletMatchesServer.
    int Tickets(MinigameMode mode) const {
        const auto& wallet = Get<UserController>().User.Balance;
        return (mode == MinigameMode::Challenge ? wallet.Ticket() : wallet.TrainingTicket()).Value();
    }

    ::Ref<MinigameManager> run;
};

TEST_F(Continue, ATicketBuysTheRunBackWithItsAttempts) {
    for (const MinigameMode mode : {MinigameMode::Training, MinigameMode::Challenge}) {
        SCOPED_TRACE(mode == MinigameMode::Challenge ? "challenge" : "training");
        Play(mode, 2);
        // The countdown starts at 10, so "09" shows that it is running and not merely drawn.
        ASSERT_TRUE(StepUntil([&] { return Shows("Keep going?") && HasButton("Continue") && Shows("09"); }));
        Shot(mode == MinigameMode::Challenge ? "continue_challenge" : "continue_training");
        EXPECT_EQ(Report()["attempts"], 2);
        const int before = Tickets(mode);
        Tap("Continue");
        ASSERT_TRUE(StepUntilState("Countdown", 10));
        // The death took the attempts down to 2, and the ticket brings them back to 3.
        EXPECT_EQ(Report()["attempts"], 3);
        EXPECT_EQ(Tickets(mode), before - 1);
        const auto clicked = Events("minigame_continue_clicked");
        ASSERT_THAT(clicked, SizeIs(1));
        // The event carries the balance from before the spend: 2 here, while the wallet already
        // holds 1.
        EXPECT_EQ(clicked[0]["token_count"], "2");
        EXPECT_EQ(clicked[0]["continue_result"], "True");
        EXPECT_EQ(clicked[0]["token"], mode == MinigameMode::Challenge ? "ticket" : "training");
        ASSERT_TRUE(StepUntilState("Active"));
        ExpectWalletMatchesServer();
        Quit();
    }
}

/// A tap on the offer while it still comes in brings it on at once, and it is as open as one that came in by itself:
/// its ticket continues the run, at the next death too.
TEST_F(Continue, ASkipWhileTheOfferComesInLeavesItOpen) {
    for (const MinigameMode mode : {MinigameMode::Training, MinigameMode::Challenge}) {
        SCOPED_TRACE(mode == MinigameMode::Challenge ? "challenge" : "training");
        // Two tickets, one for each of the two deaths below.
        Play(mode, 2);
        // Both branches are converted to the base type because the conditional needs one common
        // type. The search includes inactive objects, so it does not depend on the popup being
        // shown yet.
        const ::Ref<ContinuePopup> popup =
            mode == MinigameMode::Challenge
                ? ::Ref<ContinuePopup>(FindComponent<ChallengeContinuePopup>(Include::Inactive))
                : ::Ref<ContinuePopup>(FindComponent<TrainingContinuePopup>(Include::Inactive));
        for (int death = 1; death <= 2; ++death) {
            SCOPED_TRACE(death);
            // Guards the premise: if the popup had already come in, the tap would not test a skip.
            ASSERT_EQ(popup->State().Value(), PopupState::Appearing);
            Tap("Skip");
            EXPECT_EQ(popup->State().Value(), PopupState::Appeared);
            ASSERT_TRUE(StepUntil([&] { return HasButton("Continue") && Shows("10"); }, 1));
            Tap("Continue");
            ASSERT_TRUE(StepUntilState("Countdown", 10));
            ASSERT_TRUE(StepUntilState("Active"));
            // After the second continue the run is left active, so exactly two successes are
            // expected below.
            if (death == 2) break;
            run->AttemptFailed();
            run->ContinueGamePrompt();
            ASSERT_TRUE(StepUntilState("PlayerDeath"));
        }
        EXPECT_THAT(Events("minigame_continue_success"), SizeIs(2));
        Quit();
    }
}

TEST_F(Continue, ASpendThatTheServerKeepsShowsTheWait) {
    Play(MinigameMode::Training, 1);
    ASSERT_TRUE(StepUntil([&] { return HasButton("Continue") && Shows("09"); }));
    ExpectTheWaitToShow([this] { Tap("Continue"); });
    StepSeconds(0.5);
    Shot("wait-continue");
    // With the spend unanswered, the run must neither resume nor finish.
    EXPECT_EQ(Report()["state"], "PlayerDeath");
}

/// Each way of turning the offer down finishes the run, which ends in its result.
TEST_F(Continue, ARefusedOrTimedOutOrUnpaidContinueFinishesTheRun) {
    struct Case {
        const char* name;
        int tickets;
        bool pressClose;
    };
    // The last case enters with one ticket and pays it for the run, so its press on Continue finds
    // none.
    for (const Case& test : {Case{"refused", 1, true}, Case{"timed out", 1, false}, Case{"no tickets", 0, false}}) {
        SCOPED_TRACE(test.name);
        Play(MinigameMode::Training, test.tickets);
        if (test.pressClose) {
            StepSeconds(1.2);
            Tap("Skip");  // The count-up, which brings the offer on at once.
            EXPECT_TRUE(Shows("40"));
        }
        // After the skip the offer must be there almost at once; otherwise the count-up and the
        // entrance need their full time.
        ASSERT_TRUE(StepUntil([&] { return Shows("10"); }, test.pressClose ? 0.2 : 5));
        if (test.tickets == 0) {
            Tap("Continue");
            EXPECT_TRUE(StepUntil([&] { return Shows("Not enough training tickets"); }, 2));
            Shot("continue_not_enough");
        }
        if (test.pressClose) {
            Tap("Close");
        } else {
            // An unpaid press does not stop the training countdown. It runs from 10 to 0, which
            // fits in the 12 seconds allowed.
            EXPECT_TRUE(StepUntil([&] { return Shows("00"); }, 12));
            EXPECT_EQ(Report()["state"], "PlayerDeath");
        }
        ASSERT_TRUE(StepUntilState("Results", 3));
        // Even the press without tickets sends no click event; all three cases count as one forced
        // close.
        EXPECT_THAT(Events("minigame_continue_clicked"), IsEmpty());
        EXPECT_THAT(Events("minigame_continue_forced_closed"), SizeIs(1));
        EXPECT_TRUE(StepUntil([&] { return HasButton("MainMenu"); }));
        Quit();
    }
}

/// A spend that the server refuses, or whose connection breaks, takes the failed path: the run finishes, and nothing
/// is left switched off or held.
TEST_F(Continue, ARefusedOrBrokenSpendFinishesTheRun) {
    struct Case {
        const char* name;
        Json fault;
    };
    // The refusal comes under status 200, so it can be recognised only from the body: a null
    // result and an error entry.
    const std::string refusal = R"({"data": {"reduceBalance": null}, "errors": [{"message": "no"}]})";
    for (const Case& test : {Case{"refused", {{"kind", "reply"}, {"status", 200}, {"body", refusal}}},
                             Case{"broken", {{"kind", "truncate"}, {"count", 3}}}}) {
        SCOPED_TRACE(test.name);
        Play(MinigameMode::Training, 1);
        ASSERT_TRUE(StepUntil([&] { return HasButton("Continue") && Shows("09"); }));
        // Set once the offer stands, so that the sign-in and the entry fee in Play go through
        // undisturbed.
        server.Command("fault", test.fault);
        Tap("Continue");
        ASSERT_TRUE(StepUntilState("Results", 10));
        EXPECT_THAT(Events("minigame_continue_failed"), SizeIs(1));
        // Unlike a press without tickets, one that reached a failed spend is reported as a click,
        // with a false result.
        EXPECT_EQ(Events("minigame_continue_clicked").at(0)["continue_result"], "False");
        EXPECT_TRUE(StepUntil([&] { return HasButton("MainMenu"); })) << "the result popup takes touches";
        TakeErrors();
        Quit();
    }
}

/// Without a ticket the challenge popup holds its countdown and offers one; a purchase continues the run without a
/// second press, but only while the popup that asked for it is open.
TEST_F(Continue, AChallengeWithoutTicketsSellsOneForTheOpenPopupOnly) {
    Play(MinigameMode::Challenge, 0);
    ASSERT_TRUE(StepUntil([&] { return HasButton("Continue") && Shows("09"); }));
    Tap("Continue");
    ASSERT_TRUE(StepUntil([&] { return HasButton("BuyContinueTicket"); }, 3));
    const auto popup = FindComponent<ChallengeContinuePopup>(Include::Inactive);
    const int held = popup->CountDownTimeLeft();
    // Longer than two ticks, so a countdown still running would show a different number.
    StepSeconds(2.5);
    Shot("continue_purchase");
    EXPECT_EQ(popup->CountDownTimeLeft(), held) << "the countdown is held";
    EXPECT_EQ(Report()["state"], "PlayerDeath");

    const int tickets = Get<UserController>().User.Balance.Ticket().Value();
    Tap("BuyContinueTicket");
    Tap("StandInSucceed");
    const auto presentation = FindComponent<StoreProceedingsView>();
    ASSERT_TRUE(StepUntil([&] { return presentation->IsPresenting(); }, 10));
    Shot("continue_bought");
    // The presentation may need several taps; the limit of five keeps a stuck one from looping
    // forever.
    for (int taps = 0; taps < 5 && presentation->IsPresenting(); ++taps) {
        Tap("CollectReward");
        StepSeconds(1.2);
    }
    // Continue is not tapped again, so leaving "PlayerDeath" proves that the purchase itself
    // resumed the run.
    ASSERT_TRUE(StepUntil([&] { return Report()["state"] != "PlayerDeath"; }, 10));
    EXPECT_EQ(Get<UserController>().User.Balance.Ticket().Value(), tickets) << "one bought, one spent";
    EXPECT_THAT(Events("minigame_continue_success"), SizeIs(1));
    // Lowers the flag so that raising it further down signals a new completion.
    Get<StoreController>().SetIsDoneClaimingItems(false);

    // The second death is turned down after a press; a purchase that completes later buys nothing.
    ASSERT_TRUE(StepUntilState("Active"));
    run->AttemptFailed();
    run->ContinueGamePrompt();
    ASSERT_TRUE(StepUntil([&] { return HasButton("Continue") && Shows("09"); }));
    EXPECT_EQ(Events("minigame_continue_appear").back()["continue_appeared_count"], "2");
    Tap("Continue");
    Tap("Close");
    ASSERT_TRUE(StepUntilState("Results", 3));
    Get<StoreController>().SetIsDoneClaimingItems(true);  // As a purchase's presentation ends.
    // Leaves time for a wrongly triggered spend to show in the balance or the events.
    StepSeconds(3);
    EXPECT_EQ(Get<UserController>().User.Balance.Ticket().Value(), tickets);
    // The one click belongs to the first death; the press before Close had no ticket and added
    // none.
    EXPECT_THAT(Events("minigame_continue_clicked"), SizeIs(1));
}

}  // namespace
