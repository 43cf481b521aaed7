/*
 * Drives the user, reward, inbox and timer controllers against a scripted server and checks both
 * what they hold and what they send. A test fills server->answers by command name, calls Build
 * with the starting state as JSON, then acts through a controller or a server push. A command with
 * no entry in answers fails, which is how refusals are played. The texts in server->Sent pile up
 * over a whole test, so the counts taken from it are totals.
 */
#include "tests/lobby/controllers/ScriptedLobby.h"

using namespace Lobby::Controller;
using namespace testing;
using Schema::RewardPtr;
using Schema::TimerType;

namespace {

using UserControllerTest = ScriptedLobby;
using TimersControllerTest = ScriptedLobby;

TEST_F(UserControllerTest, SpendsOnlyWhatTheServerAgreesToAndHandsOutEachProofOnce) {
    Build();
    EXPECT_FALSE(Await(user->SpentTicket()));
    EXPECT_EQ(Tickets(), 5);

    // The upper-case key is read like a lower-case one. The proof "s" is kept until UseSpinHash
    // takes it, even though the next reply carries no spin part.
    server->answers["reduceBalance"] = {{"spin", {{"HASH", "s"}}}};
    EXPECT_TRUE(Await(user->ReduceBalance({})));
    // The scripted answer still holds only a spin, so the result names the ticket but is not
    // valid, unlike the null result above, where nothing was scripted.
    const auto missing = Await(user->SpentTicket());
    EXPECT_FALSE(missing->valid);
    EXPECT_EQ(missing->rewardType, "ticket");

    server->answers["reduceBalance"] = {{"ticket", {{"hash", "t"}}}};
    EXPECT_TRUE(Await(user->ReduceBalance({})));
    EXPECT_EQ(Tickets(), 5) << "a reply without a valid proof is no spend";
    EXPECT_EQ(user->UseSpinHash(), "s");
    EXPECT_EQ(user->UseSpinHash(), "");
    EXPECT_EQ(user->UseChallengeTicketHash(), "t");
    EXPECT_TRUE(Await(user->SpentTicket())->valid);
    EXPECT_EQ(Tickets(), 4);

    user->SpendBooster("UniversalTimeSlow");
    EXPECT_THAT(server->Sent("reduceBalance").back(), HasSubstr("universalTimeSlow: 1"));
}

TEST_F(UserControllerTest, KeepsOneTrainingProofForEachWheelUntilItsPeriodEnds) {
    const auto transaction = [](const char* hash, const char* wheel, const char* status) {
        return Json{
            {"hash", hash}, {"resource", "training_ticket"}, {"status", status}, {"extra", {{"roulette_type", wheel}}}};
    };
    // Only one of the three transactions is kept: the premium one is already done, and of the two
    // open ones for the ads wheel the first listed wins.
    Build(Json{{"actionTransactions",
                {transaction("done", "premium", "done"), transaction("first", "ads", "spin"),
                 transaction("second", "ads", "spin")}}}
              .dump());
    EXPECT_FALSE(user->IsTrainingBoostAvailable("premium"));
    EXPECT_EQ(user->TrainingTicketHashes().At("ads")->Hash, "first");
    EXPECT_EQ(user->TrainingTicketHashes().At("ads")->PeriodKey, "2024-03-05 07:00/2024-03-06 07:00");

    server->answers["reduceBalance"] =
        Json::parse(R"({"trainingTicket": {"hash": "p", "rouletteType": "premium", "periodKey": "next"}})");
    EXPECT_TRUE(Await(user->SpentTrainingTicket())->IsFirstHash);
    EXPECT_FALSE(Await(user->SpentTrainingTicket())->IsFirstHash);

    int dropped = 0;
    const auto counting = user->TrainingTicketHashSpent().Subscribe([&] { ++dropped; });
    // Proofs whose period key differs from "next" are dropped. The ads proof belongs to the dated
    // period and goes, with one signal; the premium proof came with the key "next" and stays until
    // it is used.
    user->ResetTrainingTicketHashes("next");
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(user->UseTrainingTicketHash("ads"), "");
    EXPECT_EQ(user->UseTrainingTicketHash("premium"), "p");
    EXPECT_TRUE(user->TrainingTicketHashes().empty());
}

TEST_F(UserControllerTest, RefusesAGiftItselfWhenTheWalletHasNone) {
    Build();
    const auto result = Await(user->SendFriendGift(state.User));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.GetErrorMessage("friendId"), "no_friend_gifts");
    EXPECT_THAT(server->Sent("giveGift"), IsEmpty());
}

class RewardControllerTest : public ScriptedLobby {
protected:
    RewardControllerTest() {
        server->answers["friendships"] = Json::parse(R"([{"friend": {"id": 3, "nickname": "Waddles"}}])");
    }

    static Json Reward(int id, const std::string& source, const Json& sourceData = {}, int tickets = 1) {
        return {{"id", id}, {"source", source}, {"sourceData", sourceData}, {"balance", {{"ticket", tickets}}}};
    }
    void Push(const Json& reward) {
        server->Push("newReward", {{"reward", reward}});
        Settle();
    }
    // Hands back a copy. A missing box, or one of another kind, throws and so fails the test.
    RewardInboxMessageEvent Box(size_t index) { return dynamic_cast<RewardInboxMessageEvent&>(*boxes.at(index)); }
};

TEST_F(RewardControllerTest, ASubscriberMayCollectOnTheSpotAndARefusalUndoesNothing) {
    Build(Json{{"rewards", {Reward(1, "ftue"), Reward(2, "inbox"), Reward(3, "ftue"), Reward(0, "inbox")}}}.dump());
    std::vector<Task<bool>> collections;
    // Rewards 1 and 3 already wait when the subscription is made and are told to it at once; 4
    // arrives later. The callback takes rewards out of the pending list, so the telling must bear
    // that.
    const auto collecting =
        rewards->ObserveRewards([](const RewardPtr& reward) { return reward->Source == "ftue"; })
            .Subscribe([&](const RewardPtr& reward) { collections.push_back(rewards->Collect(reward->Id, true)); });
    Push(Reward(4, "ftue"));

    ASSERT_EQ(collections.size(), 3u);
    EXPECT_FALSE(collections[0].IsDone()) << "told again until the server takes it";
    EXPECT_EQ(Tickets(), 8);
    EXPECT_EQ(rewards->Rewards().size(), 2u);

    // Reward 1 was taken above, and id 0 cannot be collected though it is in the list. Neither
    // call reaches the server, so the four sends are for 1, 3, 4 and 2. Reward 2, collected with
    // false, is sent but not credited.
    for (const int notPending : {1, 0}) EXPECT_FALSE(Await(rewards->Collect(notPending, true)));
    rewards->CollectNoAwait(2, false);
    EXPECT_EQ(Tickets(), 8);
    EXPECT_EQ(server->Sent("collectReward").size(), 4u);
}

TEST_F(RewardControllerTest, ACollectionIsToldAgainUntilTheServerTakesItOrHoldsItNoMore) {
    Build(Json{{"rewards", {Reward(1, "ftue"), Reward(2, "ftue")}}}.dump());
    const auto tries = [&] {
        return std::ranges::count_if(server->Sent("collectReward"),
                                     [](const auto& text) { return Strings::Contains(text, "id: 1"); });
    };
    server->answers["rewards"] = Json::array({Reward(1, "ftue")});
    const Task<bool> taken = rewards->Collect(1, true);
    Settle();
    EXPECT_EQ(Tickets(), 6) << "credited at once";
    // The second try comes between 4 and 6 seconds and the third between 6 and 16. With a first
    // wait of 5 seconds, for example, the doubled one ends at 5 + 10 = 15.
    StepSeconds(4);
    EXPECT_EQ(tries(), 1);
    StepSeconds(2);
    EXPECT_EQ(tries(), 2);
    StepSeconds(10);
    EXPECT_EQ(tries(), 3) << "twice as long each time";
    EXPECT_FALSE(taken.IsDone());

    server->answers["collectReward"] = Reward(1, "ftue");
    // The fourth try gets an answer and ends the telling. The ticket credited at the start is
    // neither taken back nor paid again.
    EXPECT_FALSE(Await(taken));
    EXPECT_EQ(Tickets(), 6);
    StepSeconds(60);
    EXPECT_EQ(tries(), 4);

    // An earlier answer may have been lost after the server took it: it is not told again.
    server->answers.erase("collectReward");
    // The server's list no longer holds reward 2, so one failed try is enough and the call ends
    // with true: 4 + 1 = 5 sends.
    server->answers["rewards"] = Json::array();
    EXPECT_TRUE(Await(rewards->Collect(2, true)));
    StepSeconds(60);
    EXPECT_EQ(server->Sent("collectReward").size(), 5u);
    EXPECT_EQ(Tickets(), 7);
}

TEST_F(RewardControllerTest, AnnouncesEachRewardOnceAndByItsSender) {
    Build();
    // Data that is not an object falls back to a general text, a friend id written as a string is
    // still found, and a friend named beside an admin id comes first.
    const std::vector<std::tuple<const char*, Json, const char*>> cases{
        {"manual", {{"adminId", 1}}, "The Studio sent you"},
        {"manual", "not an object", "Here is a present"},
        {"referral_link", {{"referralLink", "3"}}, "Waddles's flock"},
        {"friend_gift_received", {{"fromUserId", 3}, {"adminId", 1}}, "Waddles opened"},
        {"smart_link", {}, "Your link"},
    };
    int id = 0;
    for (const auto& [source, data, text] : cases) {
        Push(Reward(++id, source, data));
        EXPECT_THAT(boxes.at(id - 1)->text, HasSubstr(text));
    }

    // The second push of reward 1 opens no new box, but the pending reward now holds 10 tickets,
    // so the first box pays 5 + 10 = 15. A timer reward opens no box and is found by its type.
    Push(Reward(1, "manual", {}, 10));
    Push(Reward(9, "free_timer", {{"type", "ticket"}}));
    EXPECT_EQ(boxes.size(), cases.size());
    EXPECT_EQ(rewards->FindTimerRewardBySource(RewardSourceType::ticket)->Id, 9);
    EXPECT_FALSE(rewards->FindTimerRewardBySource(RewardSourceType::friend_gift));
    Box(0).onComplete.at(0)();
    EXPECT_EQ(Tickets(), 15);
}

TEST_F(RewardControllerTest, AGiftShowsItsSenderAndThenItsContents) {
    Build();
    Push(Reward(1, "friend_gift", {{"fromUserId", 3}}));
    EXPECT_EQ(Box(0).bottom_text, "From Waddles");
    Box(0).onComplete.at(0)();
    EXPECT_TRUE(Box(1).forceShow);
    EXPECT_EQ(Tickets(), 5);
    Box(1).onComplete.at(0)();
    EXPECT_EQ(Tickets(), 6);
}

TEST_F(RewardControllerTest, InvitationsAreCollectedTogetherAndOnlyOnce) {
    constexpr auto source = "referral_link_received";
    Build(Json{{"rewards", {Reward(1, source, {{source, 3}}), Reward(2, source, {{"adminId", 4}}, 2)}}}.dump());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_THAT(Box(0).text, StartsWith("2 friends"));
    EXPECT_EQ(Box(0).aggregateReward->Balance.dictionaryBalance.At("ticket"), 3);
    EXPECT_THAT(Box(0).aggregateReward->FriendIds, ElementsAre(3));

    // Completing the first box collects both rewards, 1 + 2 = 3 tickets, so the second box pays
    // nothing more: 5 + 3 = 8.
    for (const size_t box : {0, 1}) Box(box).onComplete.at(0)();
    EXPECT_EQ(Tickets(), 8);
}

TEST_F(RewardControllerTest, TheInboxMakesRewardsPendingBeforeItTellsOfMessages) {
    Build(R"({"inboxMessages": [{"id": 1}, {"id": 2, "data": {"type": "challenge"}}]})");
    std::vector<size_t> pendingAtUpdate;
    const auto watching =
        inbox->OnInboxUpdated().Subscribe([&] { pendingAtUpdate.push_back(rewards->Rewards().size()); });
    // No answer is scripted for this first request, so it tells of no update. The second brings
    // reward 5, already pending when the update is told, hence the single 1.
    Await(inbox->RequestInbox());
    server->answers["processInboxMessages"] = {{"rewards", Json::array({Reward(5, "inbox")})}};
    Await(inbox->RequestInbox());
    EXPECT_THAT(pendingAtUpdate, ElementsAre(1));

    inbox->CollectInbox(inbox->GetMessages("challenge"));
    EXPECT_THAT(inbox->GetMessages("challenge"), IsEmpty());
    EXPECT_THAT(server->Sent("collectInboxMessages"), ElementsAre(ContainsRegex("ids: \\[\\s*2\\s*]")));
}

TEST_F(TimersControllerTest, OnlyTheLatestTimerOfAKindFinishesAndItIgnoresThePause) {
    // TICKET and ticket are one kind, and the entry that ends at 09:30:05 stands. The third entry
    // sends no collect, though its time is past.
    Build(R"({"timers": [{"type": "TICKET", "finishAt": "2024-03-05T09:30:02Z"},
                         {"type": "ticket", "finishAt": "2024-03-05T09:30:05Z"},
                         {"type": "OTHER", "finishAt": "2024-03-05T09:00:00Z"}]})");
    Time::SetScale(0);
    StepSeconds(4);
    EXPECT_THAT(server->Sent("collectTimer"), IsEmpty());
    EXPECT_NEAR(TotalSeconds(timers->GetFreeTicketTimeLeft()), 0.83, 0.05);
    StepSeconds(1);
    EXPECT_THAT(server->Sent("collectTimer"), ElementsAre(HasSubstr("TICKET")));
    EXPECT_FALSE(timers->FreeTicketTimer().Value());
}

TEST_F(TimersControllerTest, APushedTimerCanBeCutShortOnce) {
    Build();
    server->answers["collectTimer"] = {{"type", "FRIEND_GIFT"}};
    server->Push("launchTimer", {{"timer", {{"type", "FRIEND_GIFT"}, {"finishAt", "2024-03-05T09:30:02Z"}}}});
    EXPECT_TRUE(timers->FriendGiftTimer().Value());

    // No ticket timer runs, so this call sends nothing. Cutting the gift timer short sends its
    // collect at once, and passing its old finish time sends no second one.
    timers->ConsumeAllTime(TimerType::Ticket);
    timers->ConsumeAllTime(TimerType::FriendGift);
    EXPECT_FALSE(timers->FriendGiftTimer().Value());
    StepSeconds(3);
    EXPECT_THAT(server->Sent("collectTimer"), ElementsAre(HasSubstr("FRIEND_GIFT")));
}

TEST_F(TimersControllerTest, AFailedCollectIsSentAgainUntilTheServerTakesItOrANewTimerRuns) {
    Build(R"({"timers": [{"type": "TICKET", "finishAt": "2024-03-05T09:30:01Z"}]})");
    const auto collects = [&] { return server->Sent("collectTimer").size(); };
    StepSeconds(1.5);
    EXPECT_EQ(collects(), 1);
    StepSeconds(6);  // Waits of one and two seconds and a little.
    EXPECT_EQ(collects(), 3);
    EXPECT_FALSE(timers->FreeTicketTimer().Value());

    // A new timer of the same kind ends the repeats of the old collect. It finishes at 09:40,
    // beyond the 30 seconds stepped, so the count stays at 3.
    server->Push("launchTimer", {{"timer", {{"type", "TICKET"}, {"finishAt", "2024-03-05T09:40:00Z"}}}});
    StepSeconds(30);
    EXPECT_EQ(collects(), 3);

    server->answers["collectTimer"] = {{"type", "TICKET"}};
    timers->ConsumeAllTime(TimerType::Ticket);
    StepSeconds(30);
    EXPECT_EQ(collects(), 4);
}

}  // namespace
