/*
 * Plays whole lobby flows, such as spins, timers, scores, gifts and offers, from the player's
 * request to its effect on wallet, server and events. What has to hold from the start, such as the
 * clock or the offers, is set with server.Command and DefineOffer before signing in; single
 * events, such as a prize or a connection fault, are commanded afterwards. WaitFor then steps the
 * game until the effect shows. Signing in a second time acts as a restart.
 */
#include "app/text/TextProvider.h"
#include "engine/storage/Files.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/AdsRouletteController.h"
#include "lobby/controllers/ChallengesController.h"
#include "lobby/controllers/InboxController.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/RoulettesController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/SpecialOffersController.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "server/model/Friendship.h"
#include "server/model/ShopItem.h"
#include "tests/lobby/controllers/NotingWheel.h"
#include "tests/support/game/LobbyPlaythrough.h"

using namespace Lobby::Controller;
using namespace testing;

namespace {

/// The controllers against the stand-in server. Every test ends with the wallet as the server has it.
class LivingLobbyTest : public LobbyPlaythrough {
protected:
    // The checks come before the base class tears the lobby down. A request that lands in the
    // rejected journal fails the test here, even if the test's own expectations were met.
    void TearDown() override {
        if (driver) ExpectWalletMatchesServer();
        EXPECT_EQ(server.Journal("rejected"), Json::array());
        LobbyPlaythrough::TearDown();
    }

    static UserController& Player() { return Get<UserController>(); }
    static RewardController& Rewards() { return Get<RewardController>(); }
    static SpecialOffersController& Offers() { return Get<SpecialOffersController>(); }
    static ChallengeController& Challenge(const char* type) {
        return *Get<ChallengesController>().GetChallengeController(type);
    }
    static RouletteController& Wheel(const char* name) {
        return *Get<RoulettesController>().RouletteControllers().At(name);
    }
    static std::string ActiveOffer() {
        const auto active = Offers().ActiveSpecialOffer().Value();
        return active ? active->Offer.Uid : "";
    }

    // Throws instead of noting a failure, so the test ends at once and the lines after it, which
    // often dereference what was waited for, never run on null. The cast lets a condition return a
    // pointer as well as a bool.
    template <class Condition>
    void WaitFor(Condition condition) {
        if (!StepUntil([&] { return static_cast<bool>(condition()); }, 60)) throw std::runtime_error("waited in vain");
    }

    // Replaces whatever stood under the key, then lays the details over the defaults: {"Timeout",
    // 0} changes the 3600 and leaves the rest. The offer runs for 600 seconds and then rests for
    // 3600.
    void DefineOffer(const std::string& key, const std::string& condition, const Json& details = Json::object()) {
        Json& offer = remoteParameters[key];
        offer = {{"Uid", key},
                 {"Name", "StarterOffer"},
                 {"Condition", condition},
                 {"TriggerPlace", "MiniGameEnd MainScene"},
                 {"Duration", 600},
                 {"Timeout", 3600}};
        offer.update(details);
    }
};

TEST_F(LivingLobbyTest, APremiumSpinIsPaidByPush) {
    SignInToBareLobby();
    NotingWheel wheel;
    server.Command("nextLot", {{"id", 12}});
    Wheel("premium").RequestReward(wheel);
    // The answer to the spin and the prize arrive separately, so both must be there before
    // collecting.
    WaitFor([&] { return !wheel.outcomes.empty() && Wheel("premium").Reward().Value(); });

    EXPECT_THAT(wheel.outcomes, ElementsAre(true));
    EXPECT_EQ(Wheel("premium").CollectReward(), 5);
    // The wallet started with 5 tickets and the prize adds 5.
    EXPECT_EQ(Player().Wallet().Ticket().Value(), 10);
    EXPECT_EQ(Events("premium_wheel_collect").at(0)["spins_count"], "2");

    server.Command("withholdPrize");
    // Without a prize the wheel still has to hear how its request ended, or it would spin on. Only
    // the number of outcomes is checked, not which one it is.
    Wheel("premium").RequestReward(wheel);
    WaitFor([&] { return wheel.outcomes.size() == 2; });
    EXPECT_EQ(server.Command("player")["rewards"], Json::array());
}

TEST_F(LivingLobbyTest, ATrainingTicketDoublesAFreeSpinEvenAfterARestart) {
    SignInToBareLobby();
    EXPECT_EQ(Await(Player().SpentTrainingTicket())->RouletteType, "ads");
    // The second sign-in starts the lobby anew, so the boost has to come back from outside the
    // controllers of the first.
    SignInToBareLobby();
    ASSERT_TRUE(Player().IsTrainingBoostAvailable("ads"));

    auto& ads = dynamic_cast<AdsRouletteController&>(Wheel("ads"));
    server.Command("nextLot", {{"material", "universal_time_slow"}});
    ads.SkipAd = true;
    ads.RequestReward(nullptr);
    WaitFor([&] { return ads.Reward().Value(); });
    EXPECT_EQ(ads.CollectReward(), 2);
    // Skipping the ad and the boost both last for one spin and are used up by it.
    EXPECT_FALSE(ads.SkipAd);
    EXPECT_FALSE(Player().IsTrainingBoostAvailable("ads"));
}

TEST_F(LivingLobbyTest, ATimerPaysAndStartsAgainOnceCollected) {
    SignInToBareLobby();
    // Held by reference, so the reads below see the value of their moment.
    const auto& canCutTimer = dynamic_cast<AdsRouletteController&>(Wheel("ads")).IsCutTimeAvailable();
    server.Command("timer", {{"type", "TICKET"}, {"seconds", 0.5}});
    WaitFor([] { return Rewards().FindTimerRewardBySource(RewardSourceType::ticket); });
    // Once the timer has ended and its reward waits, there is nothing left to shorten.
    EXPECT_FALSE(canCutTimer.Value());

    // The false result does not mean failure here: the ticket arrives, and the wallet ends at 6.
    EXPECT_FALSE(Await(Rewards().Collect(Rewards().FindTimerRewardBySource(RewardSourceType::ticket)->Id, true)));
    WaitFor([&] { return canCutTimer.Value(); });
    // More than ten minutes shows a fresh timer, as the one before ran for half a second.
    EXPECT_GT(Get<TimersController>().GetFreeTicketTimeLeft(), std::chrono::minutes(10));
    EXPECT_EQ(Player().Wallet().Ticket().Value(), 6);
}

TEST_F(LivingLobbyTest, ATimerPaysAlsoWhenTheServerCannotBeReachedAsItEnds) {
    SignInToBareLobby();
    server.Command("timer", {{"type", "TICKET"}, {"seconds", 0.5}});
    server.Command("fault", {{"kind", "reset"}, {"count", 4}});  // One more than the connection's own tries.
    WaitFor([] { return Rewards().FindTimerRewardBySource(RewardSourceType::ticket); });
    // The waiting reward takes the timer's place; the next one starts only when it is collected.
    EXPECT_FALSE(Get<TimersController>().FreeTicketTimer().Value());
}

TEST_F(LivingLobbyTest, OutsideTheLobbyOnlyPurchasesArrive) {
    SignIn(SceneNames::ZavrikSceneName);
    const int spins = Player().Wallet().Spin().Value();
    // The order matters: ftue is granted first, so once the spin of shop_item has arrived, the
    // absence of ftue is no mere matter of timing.
    for (const char* source : {"ftue", "shop_item"}) {
        server.Command("grant", {{"source", source}, {"balance", {{"spin", 1}}}});
    }
    // A run presents a purchase at once, with no counter to fly its spin to.
    WaitFor([&] { return Player().Wallet().Spin().Value() == spins + 1; });
    EXPECT_FALSE(Rewards().FindRewardBySource(RewardSource::ftue));

    // An empty scene serves as home, so returning to the lobby needs none of the real scene's
    // content. The reward held back during the run has to turn up there.
    Scenes::Register(SceneNames::DefaultSceneName, [] {});
    Settings::Current().homeScene = SceneNames::DefaultSceneName;
    Flow().ReturnToLobby();
    WaitFor([] { return Rewards().FindRewardBySource(RewardSource::ftue); });
}

TEST_F(LivingLobbyTest, AScoreIsDecryptedAndCountsForTheChallengeOfItsTicket) {
    server.Command("clock", {{"now", "2024-03-05T12:00:00Z"}});
    SignInToBareLobby();
    auto& challenges = Get<ChallengesController>();
    MinigameLaunchArgs run(MinigameMode::Challenge, 1);
    // The run carries the hash of the spent ticket as its proof. It is good for one score, so the
    // second submission with the same run below is refused.
    run.SetTicketHash(Await(Player().SpentTicket())->Hash);
    EXPECT_TRUE(Await(challenges.SubmitScore(run, "Zavrik", 123456)));
    // The server holds the plain number, so what the client encrypted was read back correctly.
    EXPECT_EQ(server.Command("player")["scores"][0]["points"], 123456);
    EXPECT_EQ(Challenge("daily").CurrentUserRecord().Value()->Position, 1);
    EXPECT_EQ(Challenge("daily").LastOnlineNotification->Args.At("USERNAME1"), "Goose");
    EXPECT_FALSE(Await(challenges.SubmitScore(run, "Zavrik", 1))) << "the proof is used up";

    // A run with a training ticket counts for the weekly challenge, where the one above counted
    // for the daily.
    MinigameLaunchArgs training;
    training.TrainingTicketHash = Await(Player().SpentTrainingTicket());
    EXPECT_TRUE(Await(challenges.SubmitScore(training, "Zavrik", 300)));
    EXPECT_EQ(Challenge("weekly").CurrentUserRecord().Value()->TotalPoints, 300);

    server.Command("leaderboard", {{"rows", 1000}});
    EXPECT_EQ(Await(Challenge("monthly").RequestLeaderboardHelper(false, false)).value().size(), 1000u);
}

TEST_F(LivingLobbyTest, ANewPeriodBringsResultsPrizesAndTheNextGames) {
    // The score is made at noon on 5 March, within the daily period that ends at 07:00 on the 6th.
    // The clock then moves to an hour before that end, so the player signs in while the period is
    // still open.
    server.Command("clock", {{"now", "2024-03-05T12:00:00Z"}});
    server.Command("score", {{"points", 5000}});
    server.Command("clock", {{"beforeEndOf", "daily"}, {"seconds", 3600}});
    SignInToBareLobby();
    // Gives the boost whose end with the period is checked below.
    Await(Player().SpentTrainingTicket());
    auto& schedule = Get<ScheduledGamesController>();
    ASSERT_EQ(schedule.ScheduledGames().size(), 8u);
    const std::string tomorrowsGame = schedule.ScheduledGames()[1]->Minigame.Name().Value();

    // Both clocks jump to the end of the period, the server's a little past it.
    const DateTime end = Challenge("daily").EndTime().Value();
    server.Command("clock", {{"now", "2024-03-06T07:00:01Z"}});
    // The client starts 200 milliseconds short of the end and crosses it by itself. The server is
    // already a second past it, so whatever the client asks for on crossing is answered for the
    // new period. Assigning in place keeps references to the controller valid.
    Get<ServerTimeController>() = ServerTimeController(end - std::chrono::milliseconds(200));
    // The timers were set by the old clock, nearly an hour from the end, and have to be worked out
    // again.
    Challenge("daily").RefreshTimers();
    WaitFor([&] { return schedule.CurrentMinigameName() == tomorrowsGame; });
    WaitFor([] { return Rewards().FindRewardBySource(RewardSource::daily_gold); });

    EXPECT_EQ(Challenge("daily").PeriodKey().Value(), "2024-03-06 07:00/2024-03-07 07:00");
    EXPECT_FALSE(Player().IsTrainingBoostAvailable("ads"));
    EXPECT_EQ(Get<InboxController>().GetMessages("challenge").at(0)->Data["scoring"], "5000");
    // Handing in the address also collects the daily gold prize, which brings the wallet to 30.
    Await(Get<ChallengesController>().SubmitEmail("goose@example.org", "daily"));
    EXPECT_EQ(server.Command("player")["email"], "goose@example.org");
    EXPECT_EQ(Player().Wallet().Ticket().Value(), 30);
}

TEST_F(LivingLobbyTest, OnlyAnAcceptedGiftLeavesTheWallet) {
    SignInToBareLobby();
    const Schema::UserPtr someone = Await(Player().GetAllFriends()).Value.value().at(0)->Friend;
    // Holds for one gift only: the first try comes back with an error on friendId, and the second,
    // to the same friend, goes through. A gift taken off for the refused try would show in the
    // wallet check at the end.
    server.Command("refuseGift");
    EXPECT_THAT(Await(Player().SendFriendGift(someone)).GetErrorMessage("friendId"), HasSubstr("unopened"));
    EXPECT_TRUE(Await(Player().SendFriendGift(someone)).success);
    EXPECT_EQ(Events("gift_sent").at(0)["remaining_count"], "2");
}

TEST_F(LivingLobbyTest, AnOfferIsChosenByItsConditionAndEndsWhenBought) {
    // With these amounts the condition of so_broke holds, and 1 / Tickets divides by zero.
    server.Command("wallet", {{"ticket", 0}, {"trainingTicket", 3}});
    // Ties with so_broke on priority and still loses to it, while so_lesser holds too but has no
    // priority at all.
    DefineOffer("so_earlier", "true", {{"Priority", 1}});
    DefineOffer("so_broke", "TrainingTickets > 0 && Tickets < 1", {{"Priority", 1}, {"Timeout", 0}});
    DefineOffer("so_lesser", "true");
    // Among these are a comparison that is false, a sum that is no yes or no, and a misspelt name.
    // With priority 9, any condition taken as met would push so_broke aside.
    for (const std::string unmet : {"Spins > 3", "Tickets + 1", "Ticket < 1", "1 / Tickets > 0", ""}) {
        DefineOffer("so_" + unmet, unmet, {{"Priority", 9}});
    }
    // A place has to match as a whole, so MainSceneX does not count as MainScene.
    DefineOffer("so_elsewhere", "true", {{"Priority", 9}, {"TriggerPlace", "MainSceneX"}});
    // A priority that is no number keeps this offer from being chosen, but must not stop the
    // others from loading.
    DefineOffer("so_unreadable", "true", {{"Priority", "high"}});
    DefineOffer("oneTime_video", "true", {{"TriggerPlace", "MinigameButton"}});
    SignInToBareLobby();
    WaitFor([] { return ActiveOffer() == "so_broke"; });
    // While so_broke is running, reaching another of its places starts nothing.
    EXPECT_FALSE(Offers().ProcessLogic("MiniGameEnd"));

    std::vector<std::string> places;
    const auto noting =
        Offers().OneTimeOffer().Subscribe([&](const auto& offer) { places.push_back(offer->TriggerPlace); });
    // A one-time offer is announced through its own stream and leaves the active offer as it is.
    EXPECT_TRUE(Offers().ProcessLogic("MinigameButton"));
    EXPECT_THAT(places, ElementsAre("MinigameButton"));

    auto& store = Get<StoreController>();
    // Buying SpinsFew must leave the offer alone, which the check at the head of the second round
    // proves. StarterOffer is the item named by the offer, and buying it ends the offer.
    for (const char* itemName : {"SpinsFew", "StarterOffer"}) {
        EXPECT_EQ(ActiveOffer(), "so_broke");
        store.StartPurchase(store.FindByName(itemName), "");
        Tap("StandInSucceed");
        WaitFor([&] { return store.ShopRewardToProcess().Value(); });
        // Collected within the round, so that the wait in the next one cannot end on this reward.
        Await(Rewards().Collect(store.ShopRewardToProcess().Value()->Id, true));
    }
    EXPECT_EQ(ActiveOffer(), "");
}

TEST_F(LivingLobbyTest, TheStandInsOwnOffersApplyAndEveryItemHasItsTexts) {
    remoteParameters = Json::parse(Files::Read("tools/server/remote-parameters.json").value());
    server.Command("wallet", {{"ticket", 0}});
    SignInToBareLobby();
    WaitFor([] { return ActiveOffer() == "starter"; });
    EXPECT_TRUE(Offers().ProcessLogic(SpecialOffersController::StartMiniGameButton));

    for (const Schema::ShopItemPtr& item : Get<StoreController>().ShopItems()) {
        // A bare lookup key in place of a text would contain shop_item.
        EXPECT_THAT(TextProvider::GetShopItemName(item->Name) + TextProvider::GetShopItemComment(item->Name),
                    Not(HasSubstr("shop_item")));
    }
}

TEST_F(LivingLobbyTest, AnOfferSurvivesARestartAndCoolsDownOnceExpired) {
    DefineOffer("so_daily", "true");
    const auto offerAt = [&](const char* now) {
        server.Command("clock", {{"now", now}});
        SignInToBareLobby();
        // Waiting for the store makes an empty result mean that there is no offer, not that none
        // has been chosen yet.
        WaitFor([] { return Get<StoreController>().StoreReady().Value(); });
        return Offers().ActiveSpecialOffer().Value();
    };
    const DateTime end = offerAt("2024-03-05T12:00:00Z")->EndTime;
    // Begun at 12:00, the offer ends at 12:10, and a restart at 12:05 must not push that end back.
    EXPECT_EQ(offerAt("2024-03-05T12:05:00Z")->EndTime, end);
    EXPECT_FALSE(offerAt("2024-03-05T13:00:00Z"));
    // The rest counts from 13:00, when the expiry was noticed, not from 12:10. So at 13:55 the
    // offer is still resting, and at 14:05 it is back.
    EXPECT_THAT(StoredSettings::GetText("so_timeoutso_daily"), StartsWith("03/05/2024 13:0"));
    EXPECT_FALSE(offerAt("2024-03-05T13:55:00Z"));

    const auto again = offerAt("2024-03-05T14:05:00Z");
    ASSERT_TRUE(again);
    SpecialOffer fleeting = again->Offer;
    // With no duration the copy is over as soon as it is set, so two steps are enough for the
    // controller to end it and clear what it had stored.
    fleeting.Duration = 0;
    fleeting.Timeout = 0;
    const DateTime now = Get<ServerTimeController>().Now();
    Offers().ActiveSpecialOffer().Set(std::make_shared<ActiveSpecialOffer>(fleeting, now, ""));
    Step(2);
    EXPECT_EQ(StoredSettings::GetText("specialOfferPrefsKey"), "");
    EXPECT_FALSE(Offers().CheckConditions(fleeting, "MainScene"));
}

}  // namespace
