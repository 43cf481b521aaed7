// The challenges' terms, the daily challenge's banner and the winner's popup, by touch against the stand-in server.
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeInboxViewController.h"
#include "lobby/competition/challenges/ChallengeInfoBar.h"
#include "lobby/competition/challenges/ChallengeTermsPopup.h"
#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/screens/games/GamePartTournamentBanner.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "ui/popups/UIManager.h"

namespace {

using namespace Lobby::Controller;

// Prepares challenges on the server, signs in and follows the winner's popup by its state. A prize
// waits in the client until an address has been sent from the popup, so most tests compare three
// things: the popup, the waiting prizes and the player as the server has it.
class ChallengePopups : public LobbyPlaythrough {
protected:
    static Ref<ChallengeWinnerRewardPopup> Winner() {
        // Inactive objects are included because the popup is also asked for its state while it is
        // hidden.
        return FindComponent<ChallengeWinnerRewardPopup>(Include::Inactive);
    }
    static bool IsLocked() { return FindComponent<PartsGestureSwitcher>()->IsLocked(); }
    static int WaitingPrizes() {
        int count = 0;
        // Subscribing hands over the prizes that already wait, and disposing at once keeps later
        // ones out, so the result is a count for this moment.
        Get<ChallengesController>().ObserveGoldRewards().Subscribe([&] { ++count; }).Dispose();
        return count;
    }
    /// Signs in as the winner of these challenges, and closes their results screen, which covers the popup.
    void Win(std::initializer_list<const char*> types) {
        // The challenges finish before the sign-in, so their results are already there when the
        // lobby opens.
        for (const char* type : types) server.Command("finishChallenge", {{"type", type}, {"position", 1}});
        SignIn();
        Tap("ChallengeResultsOK");
        ASSERT_TRUE(StepUntil([] { return !FindComponent<ChallengeInboxViewController>()->CurrentView(); }, 5));
        ASSERT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Appeared; }, 10));
    }
    void WinDaily() { Win({"daily"}); }
    /// Waits for the winner's popup of this challenge, and sends an address for its prize from it.
    void SendAddressFor(const std::string& type) {
        // With several prizes the same popup comes up again, so the wait is for its next
        // appearance and the type tells whose turn it is.
        ASSERT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Appeared; }, 10)) << type;
        ASSERT_EQ(Winner()->CastedArgs()->Type, type);
        Shot("challenge-winner-" + type);
        Winner()->_mailField->SetText("goose@example.org");
        Winner()->_confirmMailField->SetText("goose@example.org");
        Tap("SendMail");
        ASSERT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Hided; }, 5)) << type;
    }
    // Looks at both sides: no prize waits in the client, and the server lists no reward whose
    // source ends in "_gold", such as "weekly_gold".
    void ExpectEveryPrizeCollected() {
        EXPECT_TRUE(StepUntil([] { return WaitingPrizes() == 0; }, 10));
        const Json player = server.Command("player");
        for (const Json& reward : player["rewards"])
            EXPECT_FALSE(reward["source"].get<std::string>().ends_with("_gold")) << reward.dump();
        ExpectWalletMatchesServer();
    }
};

TEST_F(ChallengePopups, TheWinnerIsNamedAsTypedAndTheirAddressGoesToTheServerWithThePrize) {
    // The nickname contains markup, which must come out as plain characters and not turn the name
    // italic.
    server.Command("player", {{"nickname", "<i>Gus</i>"}});
    bool fanfare = false;
    server.Command("finishChallenge", {{"type", "daily"}, {"position", 1}});
    SignIn();
    ASSERT_TRUE(StepUntil([&] {
        const Json report = Report();
        // The sounds are gathered on every poll, as the fanfare may start before the popup has
        // fully appeared.
        for (const std::string sound : report["sounds"]) fanfare |= sound == "tournament_win";
        return Winner()->State().Value() == PopupState::Appeared;
    }));
    EXPECT_TRUE(fanfare);
    ASSERT_TRUE(Winner()->CastedArgs());
    EXPECT_EQ(Winner()->CastedArgs()->Type, "daily");
    EXPECT_EQ(Winner()->_winnerText->ShownText(), "Well played, <i>Gus</i>! You won today's challenge.");
    EXPECT_TRUE(IsLocked());
    EXPECT_EQ(WaitingPrizes(), 1);
    // The results screen still lies over the popup and has to go before the fields can be tapped.
    Tap("ChallengeResultsOK");

    Tap("WinnerMail");
    Input::Type("goose@example.org");
    Step(2);
    EXPECT_TRUE(Winner()->_mailSuccessIndicator->ActiveSelf());
    EXPECT_FALSE(HasButton("SendMail")) << "the address is typed twice";
    Tap("WinnerMailAgain");
    Input::Type("goose@example.org");
    Step(2);
    Shot("challenge-winner");
    Tap("SendMail");
    EXPECT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Hided; }, 5));
    EXPECT_TRUE(StepUntil([] { return WaitingPrizes() == 0; }, 10)) << "the prize is collected";
    EXPECT_EQ(server.Command("player")["email"], "goose@example.org");
    EXPECT_FALSE(IsLocked());
    ExpectWalletMatchesServer();
}

TEST_F(ChallengePopups, AnAddressThatDoesNotReachTheServerIsToldOfAndThePopupStaysForAnotherTry) {
    WinDaily();
    for (const char* field : {"WinnerMail", "WinnerMailAgain"}) {
        Tap(field);
        Input::Type("goose@example.org");
    }
    Step(2);
    // The fault is set for three replies. They must be used up before the second tap on SendMail
    // for that one to get through.
    server.Command("fault", {{"kind", "reply"}, {"status", 500}, {"body", "{}"}, {"count", 3}});
    Tap("SendMail");
    EXPECT_FALSE(HasButton("SendMail")) << "one address goes at a time";
    ASSERT_TRUE(StepUntil([&] { return Shows("Your address did not reach us"); }, 10));
    Shot("challenge-winner-not-sent");
    EXPECT_EQ(Winner()->State().Value(), PopupState::Appeared);
    // The prize is not collected ahead of the address: after the failed send it still waits, and
    // the server has no address.
    EXPECT_EQ(WaitingPrizes(), 1);
    EXPECT_FALSE(server.Command("player")["email"].is_string());
    Tap("MessageOK");

    // Nothing is typed again, so the fields must have kept the address through the failure.
    Tap("SendMail");
    EXPECT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Hided; }, 5));
    EXPECT_TRUE(StepUntil([] { return WaitingPrizes() == 0; }, 10));
    EXPECT_EQ(server.Command("player")["email"], "goose@example.org");
    ExpectWalletMatchesServer();
}

TEST_F(ChallengePopups, TheSendButtonWaitsForTheSameValidAddressInBothFields) {
    WinDaily();
    // Each field has a mark for right and one for wrong. An empty field shows neither, which is
    // why both can be false, and sending needs both fields right.
    struct Case {
        const char* mail;
        const char* confirmation;
        bool mailRight, mailWrong, confirmationRight, confirmationWrong, send;
    };
    // The confirmation is right only if it equals the first field, letter case included, and the
    // address is itself valid. A domain without a dot, typed twice, is therefore wrong in both
    // fields, as is a domain that starts with a hyphen. Dots and a plus before the @ are fine.
    const Case cases[] = {
        {"", "", false, false, false, false, false},
        {"goose@", "", false, true, false, false, false},
        {"goose@example.org", "", true, false, false, false, false},
        {"goose@example.org", "goose@example.orc", true, false, false, true, false},
        {"goose@example.org", "Goose@example.org", true, false, false, true, false},
        {"goose@example", "goose@example", false, true, false, true, false},
        {"g.o+ose@pond-1.example.org", "g.o+ose@pond-1.example.org", true, false, true, false, true},
        {"goose@-pond.org", "goose@-pond.org", false, true, false, true, false},
    };
    for (const Case& each : cases) {
        // All cases go through one open popup, so each also checks that the marks of the case
        // before are cleared.
        Winner()->_mailField->SetText(each.mail);
        Winner()->_confirmMailField->SetText(each.confirmation);
        Step(2);
        const std::string at = std::string(each.mail) + " / " + each.confirmation;
        EXPECT_EQ(Winner()->_mailSuccessIndicator->ActiveSelf(), each.mailRight) << at;
        EXPECT_EQ(Winner()->_mailFailIndicator->ActiveSelf(), each.mailWrong) << at;
        EXPECT_EQ(Winner()->_confirmSuccessIndicator->ActiveSelf(), each.confirmationRight) << at;
        EXPECT_EQ(Winner()->_confirmFailIndicator->ActiveSelf(), each.confirmationWrong) << at;
        EXPECT_EQ(HasButton("SendMail"), each.send) << at;
        // Exactly one of the two buttons shows at a time: the look-alike stands in while the real
        // one is missing.
        EXPECT_EQ(Winner()->_fakeSendButton->ActiveSelf(), !each.send) << at;
        EXPECT_FALSE(HasButton("SendMailOff")) << "the look-alike takes no touch";
    }
    Shot("challenge-winner-wrong");
}

TEST_F(ChallengePopups, APrizeThatIsNotSentForWaitsForTheNextVisitToTheLobby) {
    WinDaily();
    UIManager& stack = *FindComponent<UIManager>();
    // Going back hides the popup without an address, and that must not use up the prize.
    stack.Back();
    EXPECT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Hided; }, 5));
    EXPECT_EQ(WaitingPrizes(), 1);
    // The server may leave the address out or hold a null; either way nothing was sent.
    EXPECT_FALSE(server.Command("player").contains("email") && server.Command("player")["email"].is_string());

    // A new session starts from what the server holds, so the popup can only return if the prize
    // is still open there.
    Quit();
    SignIn();
    EXPECT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Appeared; }, 10));
    EXPECT_EQ(Winner()->CastedArgs()->Type, "daily");
}

TEST_F(ChallengePopups, APrizeThatArrivesInTheLobbyOpensThePopupForItsOwnChallenge) {
    SignIn();
    server.Command("grant", {{"source", "weekly_gold"}, {"sourceData", Json::object()}, {"balance", {{"ticket", 10}}}});
    ASSERT_TRUE(StepUntil([] { return Winner()->State().Value() == PopupState::Appeared; }, 10));
    // The source data is empty, so the type can only come from the source: "weekly_gold" leads to
    // "weekly".
    EXPECT_EQ(Winner()->CastedArgs()->Type, "weekly");
    EXPECT_TRUE(Shows("You won this week's challenge."));
}

// The popup stack turns down a request while it shows or hides a popup, so each prize waits its turn.
TEST_F(ChallengePopups, PrizesWonTogetherAreAnnouncedOneAfterTheOther) {
    // Both prizes wait from the start, and the daily one is expected first, in the order in which
    // the challenges were finished.
    Win({"daily", "weekly"});
    SendAddressFor("daily");
    SendAddressFor("weekly");
    ExpectEveryPrizeCollected();
}

TEST_F(ChallengePopups, APrizeThatArrivesWhileAnotherIsAnnouncedWaitsForIt) {
    WinDaily();
    server.Command("grant", {{"source", "weekly_gold"}, {"sourceData", Json::object()}, {"balance", {{"ticket", 10}}}});
    // Two seconds give the new prize time to arrive and, if it were not held back, to replace the
    // daily one in the open popup.
    StepSeconds(2);
    EXPECT_EQ(Winner()->CastedArgs()->Type, "daily") << "the open popup keeps its prize";
    SendAddressFor("daily");
    SendAddressFor("weekly");
    ExpectEveryPrizeCollected();
}

TEST_F(ChallengePopups, TheTermsOpenFromTheSettingsOverThemAndHoldTheSwipes) {
    SignIn();
    Tap("Settings");
    Tap("Terms");
    const auto terms = FindComponent<ChallengeTermsPopup>(Include::Inactive);
    ASSERT_TRUE(StepUntil([&] { return terms->State().Value() == PopupState::Appeared; }, 5));
    EXPECT_TRUE(Shows("Your account"));
    EXPECT_TRUE(Shows("not sponsored or run by the store that you got the game from"));
    // A placeholder left in the text would mean that its value was never filled in.
    EXPECT_FALSE(Shows("{0}"));
    Shot("challenge-terms");
    Tap("TermsClose");
    EXPECT_TRUE(StepUntil([&] { return terms->State().Value() == PopupState::Hided; }, 5));
    EXPECT_EQ(Events("info_closed").size(), 1u);
    EXPECT_TRUE(HasButton("Done")) << "the settings stay open below";
    // Closing the terms must not free the swipes while the settings below still hold them; only
    // Done does that.
    EXPECT_TRUE(IsLocked()) << "by the settings";
    Tap("Done");
    EXPECT_TRUE(StepUntil([] { return !IsLocked(); }, 5));
}

TEST_F(ChallengePopups, TheDailyBannerCountsDownTheTimeThatTheChallengeHasLeft) {
    // The clock is set to 240 s before the end, and signing in uses up some of that. The label may
    // thus read 4 m or 3 m: after 10 s, for example, it stands at 3 m 50 s.
    server.Command("clock", {{"seconds", 240}, {"beforeEndOf", "daily"}});
    SignIn();
    const auto bar = FindComponent<ChallengeInfoBar>(Include::Inactive);
    const std::string first = bar->_timerText->GetText();
    EXPECT_THAT(first, testing::MatchesRegex("Ends in  [34] m [0-9]+ s")) << first;
    // More than a second passes, so the seconds in the label must have changed at least once.
    StepSeconds(1.5);
    EXPECT_NE(bar->_timerText->GetText(), first) << "the label is recomputed";
}

}  // namespace
