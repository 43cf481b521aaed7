// The lobby's frame and Game page, played by touch against the stand-in server.
#include "app/audio/SoundManager.h"
#include "app/wiring/SceneWiring.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/ScrollView.h"
#include "lobby/competition/challenges/ChallengeMilestoneRewards.h"
#include "lobby/competition/counters/FreeTicketButton.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"
#include "lobby/screens/games/MainViewGamePart.h"
#include "lobby/screens/games/PipButton.h"
#include "lobby/screens/games/StartMinigameButton.h"
#include "lobby/screens/main/MainUIView.h"
#include "lobby/screens/main/MainUIViewPartsSwitcher.h"
#include "lobby/screens/main/PartsGestureSwitcher.h"
#include "lobby/screens/ticker/OnlineNotificationsFaker.h"
#include "lobby/screens/ticker/OnlineNotificationsView.h"
#include "tests/support/game/LobbyPlaythrough.h"
#include "tests/support/game/Monkey.h"
#include "ui/flights/MovingPoint.h"

namespace {

using namespace Lobby::Controller;
using enum PartTypes;
using testing::ElementsAre;

// The helpers look at the same game from two sides: some read the client's own objects, such as
// the wallet and the timers, and others read what the player sees, such as labels and buttons. The
// ones that look up MainUIView use the result unchecked, so the lobby scene must be loaded before
// they are called. A server command sent before SignIn shapes the state that the lobby starts
// with, while one sent afterwards reaches a running lobby.
class LobbyFrame : public LobbyPlaythrough {
protected:
    static const Schema::BalanceReactive& Wallet() { return Get<UserController>().User.Balance; }
    // Climbs from the main view to the top of its hierarchy, so that a search from here also
    // reaches objects that stand beside the view.
    static SceneObject& Canvas() { return FindComponent<MainUIView>()->Object().Root(); }
    // Reads the label on the screen and not the wallet, so a test can tell a counter that still
    // waits for a flying prize from one that has been updated. Counter("Tickets") looks for
    // "TicketsButton", the same object that Tap("TicketsButton") presses.
    static std::string Counter(const std::string& name) {
        return Canvas().FindDescendant(name + "Button")->GetComponentInChildren<Text>()->GetText();
    }

    void ExpectArrivalAt(PartTypes part) {
        EXPECT_TRUE(StepUntil(
            [part] {
                // Both conditions are needed: the target can already be the active page while the
                // switch is still moving, and the next tap or drag would then fall into the
                // transition.
                return FindComponent<MainUIView>()->ActivePartType() == part &&
                       !FindComponent<MainUIViewPartsSwitcher>()->InProgress();
            },
            5))
            << EnumName(part);
    }
    void GoTo(PartTypes part) {
        // The tab's name is built from the enumerator, so Shop becomes "ShopTab". Renaming either
        // side breaks the tap.
        Tap(EnumName(part) + "Tab");
        ExpectArrivalAt(part);
    }
    void ExpectToSee(const std::string& text, double maxSeconds = 15) {
        // The texts after << are gathered only when the wait has failed, because the assertion
        // evaluates its message on failure alone.
        EXPECT_TRUE(StepUntil([&] { return Shows(text); }, maxSeconds)) << text << " in " << Report()["texts"];
    }
    void ExpectNoMissingText() {
        // The report stays in a local for the whole loop, as report["texts"] refers into it.
        const Json report = Report();
        // Matches a bare key between outward brackets, such as ">some_key<". Ordinary markup like
        // "<b>two words</b>" passes, because a space is not in the character set.
        for (const std::string text : report["texts"])
            EXPECT_THAT(text, Not(testing::ContainsRegex(">[A-Za-z_0-9]+<")));
    }
    // Keeps the order in which the events were told, so an ElementsAre on the result checks the
    // number of openings as well as their sequence.
    std::vector<std::string> OpenTypes(const std::string& event) {
        std::vector<std::string> types;
        for (const Json& parameters : Events(event)) types.push_back(parameters["open_type"]);
        return types;
    }
};

TEST_F(LobbyFrame, EveryPageOpensByTabAndBySwipeAndOutlivesTheConnection) {
    SignIn();
    for (const PartTypes part : {Shop, Spin, Game, Leaders, Social}) {
        GoTo(part);
        // Refusing comes before dropping: with the sockets still accepted, the client could be
        // back before the notice is seen.
        server.Command("socketMode", {{"mode", "refuse"}});
        server.Command("dropSockets");
        ExpectToSee("Reconnecting");
        StepSeconds(0.6);  // Pictured once the notice has finished opening.
        Shot("lobby-" + EnumName(part) + "-offline");
        server.Command("socketMode", {{"mode", "accept"}});
        ASSERT_TRUE(StepUntil([this] { return !Shows("Reconnecting"); }));
        // The lost sockets may log errors, but nothing else may. Each also passes on an empty
        // list, so no error is demanded here.
        EXPECT_THAT(TakeErrors(), Each(testing::HasSubstr("WebSocketConnection")));
        Step(20);
        ExpectNoMissingText();
        Shot("lobby-" + EnumName(part));
    }
    // The tabs ended on Social, and a drag from left to right goes one page back, so the pages
    // come in the reverse of the tab order.
    for (const PartTypes part : {Leaders, Game, Spin, Shop}) {
        Drag({0.15f, 0.14f}, {0.9f, 0.14f});
        ExpectArrivalAt(part);
    }
    // The lobby starts on the Game page, which gives "start". The tab loop then gives "tap" and
    // the way back "swipe". The Shop was not the starting page, so it has two entries.
    EXPECT_THAT(OpenTypes("game_open"), ElementsAre("start", "tap", "swipe"));
    EXPECT_THAT(OpenTypes("shop_open"), ElementsAre("tap", "swipe"));
    // The last swipe ended on the Shop, where a tile of the Game page must not be there to press.
    EXPECT_FALSE(HasButton("ZavrikTile"));
}

TEST_F(LobbyFrame, TheFirstTileSpendsATicketAndItsGameLeadsBack) {
    // One ticket pays for exactly one start of the first tile. Having no training ticket matters
    // at the end, where the CitySmash tile has to lead to the wheels instead of its game.
    server.Command("wallet", {{"ticket", 1}, {"trainingTicket", 0}});
    SignIn();
    Tap("ZavrikTile");
    Step(30);
    Shot("lobby-spend");
    WaitForScene("Zavrik");
    EXPECT_EQ(Events("minigame_start_button_click").at(0)["token"], "ticket");
    Tap("Play");
    ASSERT_TRUE(StepUntilState("Active"));
    Tap("Pause");
    Tap("Quit");
    Tap("Skip");
    Tap("MainMenu");
    WaitForScene(SceneNames::DefaultSceneName);
    // The return is told as an opening of its own kind, after the "start" from before the game.
    EXPECT_THAT(OpenTypes("game_open"), ElementsAre("start", "from_minigame"));
    EXPECT_EQ(Counter("Tickets"), "0");
    ExpectWalletMatchesServer();

    Tap("CitySmashTile");
    ExpectArrivalAt(Spin);
    EXPECT_THAT(OpenTypes("spin_open"), ElementsAre("training_play_button"));
}

/// A training result's way to the wheels leaves a way back to its game, for another training ticket.
TEST_F(LobbyFrame, TheWheelsOfferTheGameThatLedToThemAgain) {
    SignIn();
    GoTo(Spin);
    EXPECT_FALSE(HasButton("ReturnToGame")) << "no game led here";
    GoTo(Game);
    Tap("CitySmashTile");
    WaitForScene("CitySmash");
    Tap("Play");
    ASSERT_TRUE(StepUntilState("Active"));
    Tap("Pause");
    Tap("Quit");
    Tap("Skip");
    ASSERT_TRUE(StepUntil([this] { return HasButton("GoToWheel"); }, 5));
    Tap("GoToWheel");
    WaitForScene(SceneNames::DefaultSceneName);
    ExpectArrivalAt(Spin);
    ASSERT_TRUE(HasButton("ReturnToGame"));
    EXPECT_TRUE(Shows("Back to the game"));
    Shot("wheels-return-to-game");

    // Read after the first game, which has had its own price, so the difference below belongs to
    // the return button alone.
    const int trainingTickets = Wallet().TrainingTicket().Value();
    Tap("ReturnToGame");
    WaitForScene("CitySmash");
    const auto clicks = Events("minigame_start_button_click");
    // The first click is the tile's and the second is the return button's. The size is asserted
    // because the lines below read index 1.
    ASSERT_THAT(clicks, testing::SizeIs(2));
    EXPECT_EQ(clicks[1]["button_type"], "back_to_the_game");
    EXPECT_EQ(clicks[1]["token"], "training");
    EXPECT_EQ(clicks[1]["minigamename"], "CitySmash");
    EXPECT_EQ(Wallet().TrainingTicket().Value(), trainingTickets - 1);
    ExpectWalletMatchesServer();
}

TEST_F(LobbyFrame, TheMarkersFollowTheListAndMoveIt) {
    SignIn();
    const auto part = FindComponent<MainViewGamePart>();
    const auto list = part->Object().GetComponentInChildren<ScrollView>();
    const auto pips = part->Object().GetComponentsInChildren<PipButton>();
    // Goes through the markers in their order and keeps the index of each focused game, so
    // ElementsAre(5) means that game 5 has the focus and no other has.
    const auto focused = [&] {
        std::vector<int> indices;
        for (const auto& pip : pips) {
            if (pip->MinigameButton()->IsFocused()) indices.push_back(pip->MinigameButton()->Index());
        }
        return indices;
    };
    // The presses below use indices 7 and 5, so the count has to be asserted first.
    ASSERT_EQ(pips.size(), 8u);
    EXPECT_THAT(focused(), ElementsAre(0));

    // The second press must not leave two scrolls pulling against each other.
    pips[7]->PipButtonPressed(false);
    // Two frames are enough to start the first scroll and too few to finish it, so the second
    // press meets a moving list.
    Step(2);
    pips[5]->PipButtonPressed(false);
    StepSeconds(1.2);
    // The position falls from 1 at the first game, where the list also returns to below. Marker 5
    // of 0 to 7 comes to rest at 0.3.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.3, 0.001);
    EXPECT_THAT(focused(), ElementsAre(5));
    Shot("lobby-games-middle");

    GoTo(Spin);
    Step(10);
    EXPECT_FALSE(part->Object().ActiveSelf());
    GoTo(Game);
    // Coming back to the page starts the list from the top again; the earlier 0.3 must not be
    // kept.
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 0.001);
    EXPECT_THAT(focused(), ElementsAre(0));

    // An empty list has to clear away the old tiles and markers together.
    part->OnListUpdated({});
    Step(10);
    EXPECT_FALSE(HasButton("ZavrikTile") || HasButton("Pip"));
}

TEST_F(LobbyFrame, SettingsAndLanguageSurviveARestart) {
    SignIn();
    Tap("Settings");
    // One tap on each switch leaves its default, and the checks after the restart look for these
    // changed values.
    for (const char* button : {"Sound", "Music", "Rules", "BoosterSide"}) Tap(button);

    Tap("NameField");
    // A name with a space must not be taken: the nickname is still "Goose" after saving.
    Input::Type("two words");
    Tap("SaveName");
    Step(20);
    EXPECT_EQ(Get<UserController>().User.Nickname().Value(), "Goose");
    Tap("Done");
    Tap("Settings");
    Tap("NameField");
    // This name is accepted although it looks like markup. It must later appear letter for letter
    // as "<b>Gus", and not as a bold "Gus".
    Input::Type("<b>Gus");
    Tap("SaveName");
    ExpectToSee("That's you now");
    Shot("lobby-settings");

    Tap("Language");
    Tap("Spanish");
    ExpectToSee("Idioma");
    Tap("Close");
    Tap("Done");
    // The lobby behind the settings has to change its language as well, without being loaded
    // again.
    ExpectToSee("Récord");
    EXPECT_TRUE(Shows("<b>Gus"));
    StepSeconds(0.6);
    Shot("lobby-spanish");

    // What is checked from here on has to come from what was kept across the restart, not from
    // objects of the first run.
    Quit();
    SignIn();
    EXPECT_TRUE(Shows("Tienda"));
    EXPECT_TRUE(SoundManager::Instance()->IsSoundMutedMuted());
    EXPECT_TRUE(SoundManager::Instance()->IsMusicMutedMuted());
    // The default handed in is 1, so a value that was not stored reads as 1 and fails. Only a
    // stored 0 passes.
    EXPECT_EQ(StoredSettings::GetInt("booster_location_left", 1), 0);
    EXPECT_EQ(StoredSettings::GetInt("minigame_rules_enabled", 1), 0);
    Tap("Settings");
    // "Derecha" is Spanish for right, which agrees with booster_location_left being 0.
    ExpectToSee("Derecha");
    StepSeconds(0.6);
    Shot("lobby-settings-restored");
}

TEST_F(LobbyFrame, TheFreeTicketLeadsToTheWheelsUntilACutTimerSetsItFree) {
    SignIn();
    const int tickets = Wallet().Ticket().Value();
    // The timer is still running, so this tap collects nothing and opens the Spin page instead.
    Tap("FreeTicket");
    ExpectArrivalAt(Spin);
    EXPECT_THAT(OpenTypes("spin_open"), ElementsAre("free_ticket_button"));

    const auto button = FindComponent<FreeTicketButton>();
    // The prize is made by hand from the button's own flight template, without a spin. It is given
    // to the root container before the button receives it.
    MovingPoint& prize = Instantiate(*button->_ticketFlightTemplate, Ref(Canvas()));
    FindRootContainer()->Appropriate(prize.Object());
    button->Submit(prize);
    // The timer reaches zero through the prize, well before its own end, and that is the cut under
    // test.
    ASSERT_TRUE(StepUntil([] { return Get<TimersController>().GetFreeTicketTimeLeft() == TimeSpan::zero(); }));
    server.Command("timer", {{"type", "TICKET"}, {"seconds", 1}});
    ExpectToSee("Free ticket!");
    Shot("lobby-free-ticket");

    Tap("FreeTicket");
    Step(20);
    Shot("lobby-free-ticket-flight");
    // The label must wait for the flying ticket to land, so twenty frames after the tap it still
    // shows the old number.
    EXPECT_EQ(Counter("Tickets"), std::to_string(tickets)) << "still in the air";
    EXPECT_TRUE(StepUntil([&] { return Counter("Tickets") == std::to_string(tickets + 1); }));
    EXPECT_EQ(Events("free_ticket_get").size(), 1u);
    ExpectWalletMatchesServer();
}

/// A prize on its way to the free ticket holds the page, and one lands also where the bar hides the button.
TEST_F(LobbyFrame, ATimerCutLandsWhereverTheFreeTicketStands) {
    SignIn();
    GoTo(Spin);
    // Fixes what the wheel will give, so the test does not depend on chance.
    server.Command("nextLot", {{"material", "cut_timer"}});
    Tap("Spin");
    Tap("StandInSucceed");
    ASSERT_TRUE(StepUntil([this] { return HasButton("Collect"); }, 40));
    Tap("Collect");
    Step(10);
    Tap("TicketsButton");
    StepSeconds(0.5);
    EXPECT_EQ(FindComponent<MainUIView>()->ActivePartType(), Spin) << "a counter's link waits as a tab does";
    // Time left of exactly zero is the sign that a prize has landed. The same check serves the
    // wheel's prize and the one made by hand further down.
    const auto cut = [] { return Get<TimersController>().GetFreeTicketTimeLeft() == TimeSpan::zero(); };
    ASSERT_TRUE(StepUntil(cut, 10));
    // The lock may outlast the cut for a moment. Once it is gone, the very tap that was ignored
    // above has to work.
    ASSERT_TRUE(StepUntil([] { return !FindComponent<PartsGestureSwitcher>()->IsLocked(); }, 5));
    Tap("TicketsButton");
    ExpectArrivalAt(Shop);

    GoTo(Game);
    Tap("FreeTicket");
    // Collecting the ticket starts the next countdown, which gives the second prize something to
    // cut.
    ASSERT_TRUE(StepUntil([&] { return !cut(); }, 5)) << "a new timer";
    const auto button = FindComponent<FreeTicketButton>();
    MovingPoint& prize = Instantiate(*button->_ticketFlightTemplate, Ref(Canvas()));
    FindRootContainer()->Appropriate(prize.Object());
    button->Submit(prize);
    // The page is left while the prize is under way, so the landing happens with the button hidden
    // and must still count.
    GoTo(Shop);
    EXPECT_FALSE(button->Object().ActiveInHierarchy());
    EXPECT_TRUE(StepUntil(cut, 5));
    // One more change of page shows that the landing out of sight has left no lock on the pages.
    GoTo(Leaders);
    ExpectWalletMatchesServer();
}

/// The server may not take it: then the counter stays as the server's, and the ticket waits on the button.
TEST_F(LobbyFrame, AFreeTicketThatTheServerDidNotGiveStaysOnTheButton) {
    SignIn();
    server.Command("timer", {{"type", "TICKET"}, {"seconds", 1}});
    ExpectToSee("Free ticket!");
    // Taken after the ticket is on offer and before anything is collected, so both checks below
    // compare with the same number.
    const int tickets = Wallet().Ticket().Value();
    server.Command("fault", {{"kind", "reset"}, {"count", 4}});
    Tap("FreeTicket");
    StepSeconds(3);
    EXPECT_EQ(Counter("Tickets"), std::to_string(tickets));
    ExpectWalletMatchesServer();
    ExpectToSee("Free ticket!", 1);

    Tap("FreeTicket");
    EXPECT_TRUE(StepUntil([&] { return Counter("Tickets") == std::to_string(tickets + 1); }));
    // Both taps are told as events, the failed one too, although just one ticket was added.
    EXPECT_EQ(Events("free_ticket_get").size(), 2u);
    ExpectWalletMatchesServer();
}

/// A timer that the server sends already over replaces the countdown: its ticket shows at once.
TEST_F(LobbyFrame, ATimerThatArrivesOverEndsTheCountdownItReplaces) {
    SignIn();
    // The three rounds feed each other: the 30-second timer is the countdown that -30 replaces,
    // and the timer started by collecting that ticket is the one that -3600 replaces.
    for (const int seconds : {30, -30, -3600}) {
        SCOPED_TRACE(seconds);
        ExpectToSee("Free ticket in", 5);
        server.Command("timer", {{"type", "TICKET"}, {"seconds", seconds}});
        if (seconds > 0) {
            ExpectToSee("29 s", 5);
            continue;
        }
        ExpectToSee("Free ticket!", 5);
        // Two seconds give a leftover countdown time to tick again and write over the label, which
        // the next two checks would notice.
        StepSeconds(2);
        EXPECT_TRUE(Shows("Free ticket!"));
        EXPECT_FALSE(Shows("Free ticket in")) << "the countdown of the timer that was replaced";
        Tap("FreeTicket");
        EXPECT_TRUE(StepUntil([] { return Get<TimersController>().GetFreeTicketTimeLeft() > TimeSpan::zero(); }, 5))
            << "the server starts the next timer once the ticket is collected";
    }
    ExpectWalletMatchesServer();
}

// The daily period ends at 07:00 by the server's clock, so the next game is dated today from midnight on.
TEST_F(LobbyFrame, TheChallengeLookStaysWithTheFirstTileUntilThePeriodEnds) {
    // 3000 seconds are 50 minutes, so with a period that ends at 07:00 the clock stands at 06:10,
    // well after midnight and still inside the old period.
    server.Command("clock", {{"seconds", 3000}, {"beforeEndOf", "daily"}});
    SignIn();
    const auto tiles = Canvas().GetComponentsInChildren<StartMinigameButton>();
    // With a single tile the loop would not meet one that must go without the challenge look.
    ASSERT_GE(tiles.size(), 2u);
    for (const auto& tile : tiles) {
        EXPECT_EQ(tile->IsChallenge(), tile->Index() == 0) << tile->Index();
        EXPECT_EQ(tile->_backgroundChallenges[0]->ActiveSelf(), tile->Index() == 0) << tile->Index();
    }
    Shot("lobby-before-the-period-ends");
}

TEST_F(LobbyFrame, ARewardThatTheServerDidNotTakeIsToldAgainUntilTheWalletIsTrue) {
    const auto grant = [this](const char* source, Json data, Json balance) {
        server.Command("grant", {{"source", source}, {"sourceData", std::move(data)}, {"balance", std::move(balance)}});
    };
    const auto failTheNextRequests = [this] { server.Command("fault", {{"kind", "reset"}, {"count", 4}}); };
    // Each entry grants a reward and has it collected while requests fail. A failed ASSERT inside
    // one leaves that function only, and the loop below goes on with its own checks.
    const std::vector<std::pair<const char*, std::function<void()>>> callers{
        {"a reward's box",
         [&] {
             grant("manual", Json::object(), {{"ticket", 2}});
             ASSERT_TRUE(StepUntil([this] { return HasButton("RewardOK"); }, 10));
             failTheNextRequests();
             Tap("RewardOK");
         }},
        {"the gift counter",
         [&] {
             // The faults are set before the grant here, as no tap stands between this reward and
             // its collection.
             failTheNextRequests();
             grant("free_timer", {{"type", "friend_gift"}}, {{"friendGift", 1}});
         }},
        {"the milestone chest",
         [&] {
             grant("inbox", {{"type", "challenge"}, {"uniqKey", "daily 7"}, {"name", "gold"}}, {{"spin", 3}});
             ASSERT_TRUE(StepUntil([] { return FindComponent<ChallengeMilestoneRewardIndicator>()->IsShown(); }, 10));
             failTheNextRequests();
             Tap("OpenChest");
             // The view is looked up among inactive objects too, as it may not be showing yet when
             // the chest has just been tapped.
             const auto view = FindComponent<CollectMilestoneRewardView>(Include::Inactive);
             ASSERT_TRUE(StepUntil([&] { return view->IsWaitingForTap(); }, 5));
             Tap("CollectMilestone");
         }},
    };
    SignIn();
    for (const auto& [caller, collect] : callers) {
        // The server's own wallet is the reference. It must be unchanged after three seconds of
        // failing requests and different six seconds later, once the reward has been told again.
        const Json held = server.Command("wallet");
        collect();
        StepSeconds(3);
        EXPECT_EQ(server.Command("wallet"), held) << caller << ": the server has not taken it yet";
        StepSeconds(6);
        ExpectWalletMatchesServer();
        // Without this check a reward that got lost on both sides would pass, since the two
        // wallets would still agree.
        EXPECT_NE(server.Command("wallet"), held) << caller;
        EXPECT_EQ(Counter("Tickets"), std::to_string(Wallet().Ticket().Value())) << caller;
    }
}

TEST_F(LobbyFrame, TheLastMinutesRaiseTheAlarmAndTheTickerTellsOfThemOutsideTheShop) {
    // 540 seconds are nine minutes. The visit to the Shop uses up more than five seconds of them,
    // so the ticker then speaks of 8 minutes.
    server.Command("clock", {{"seconds", 540}, {"beforeEndOf", "daily"}});
    server.Command("score", {{"points", 99999999}, {"kind", "ticket"}});
    SignIn();
    const auto tiles = Canvas().GetComponentsInChildren<StartMinigameButton>();
    // The alarm belongs to the challenge tile, so each tile's alarm object has to agree with its
    // own challenge flag.
    for (const auto& tile : tiles) EXPECT_EQ(tile->_alarmObjects[0]->ActiveSelf(), tile->IsChallenge());

    GoTo(Shop);
    StepSeconds(5);
    EXPECT_EQ(OnlineNotificationsView::TotalOnlineNotificationsCountPerSession(), 0);
    GoTo(Game);
    ExpectToSee("8 minutes to go", 3);
    Step(30);
    Shot("lobby-ticker");
    Tap("News");
    Step(15);
    // The tap on the ticker must put the message away, and the count of 1 shows that no second one
    // has followed.
    EXPECT_FALSE(Shows("minutes to go"));
    EXPECT_EQ(OnlineNotificationsView::TotalOnlineNotificationsCountPerSession(), 1);

    const auto& faker = CreateObject("Faker").AddComponent<OnlineNotificationsFaker>();
    // The notifications are random, so sixty are drawn to meet many of the templates.
    for (int sample = 0; sample < 60; ++sample) {
        const std::string text =
            FindComponent<OnlineNotificationsView>()->GetMessageText(faker.GetRandomFakeNotification());
        // find_first_of looks for either character: a "{" would be a placeholder left unfilled,
        // and a ">" could come from a text key without a text.
        EXPECT_EQ(text.find_first_of("{>"), std::string::npos) << text;
    }
}

TEST_F(LobbyFrame, SurvivesRandomInput) {
    // Without tickets the monkey stays in the lobby for a while.
    server.Command("wallet", {{"ticket", 0}, {"trainingTicket", 0}});
    SignIn();
    // The seed is 1 with the flag at its default of 0. A run with another --gtest_random_seed
    // plays another sequence, and giving the same value again repeats the seed.
    Monkey(*driver, static_cast<uint32_t>(1 + GTEST_FLAG_GET(random_seed)), SceneNames::DefaultSceneName).PlayFor(25);
    ExpectNoSecretInLog();
}

TEST_F(LobbyFrame, SurvivesRandomInputInAndOutOfTheGames) {
    // With tickets it starts games and comes back to the lobby from their ends.
    SignIn();
    Monkey(*driver, static_cast<uint32_t>(1 + GTEST_FLAG_GET(random_seed)), SceneNames::DefaultSceneName).PlayFor(60);
    ExpectNoSecretInLog();
}

}  // namespace
