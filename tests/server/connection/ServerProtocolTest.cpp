/*
 * Runs the protocol's requests against the fixture's server and checks the answers as well as the
 * bytes sent. Server commands prepare state such as tickets, friendships or the clock, while
 * AnswerWith supplies a fixed reply for cases that need an exact one. Order matters within a test:
 * a proof from ReduceBalance goes into a later request, and a reward or gift that was just used is
 * refused the next time.
 */
#include "app/Settings.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/time/Calendar.h"
#include "server/model/ProcessInboxResponse.h"
#include "server/model/RootQueryType.h"
#include "tests/server/connection/ConnectionFixture.h"

using namespace Lobby::Connection;
using namespace Schema;
using testing::HasSubstr;

namespace {

class ServerProtocolTest : public ConnectionFixture {
protected:
    ServerProtocolTest() { Connect(); }

    // Gives the newest request only, so it must be read before the test sends another one.
    std::string LastBody() { return server.Journal("requests").back()["body"]; }

    void GrantATicket() { server.Command("grant", {{"source", "manual"}, {"balance", {{"ticket", 1}}}}); }

    static UserPtr Friend(int id) { return std::make_shared<User>(User{.Id = id}); }
};

TEST_F(ServerProtocolTest, SendsExactlyTheseBytes) {
    Finish(protocol->GetUser(12));
    // In these raw strings \n is two characters, the JSON escape, and not a line break. The whole
    // body is compared, so the uneven blanks count too.
    EXPECT_EQ(LastBody(), R"({ "query" :"query  {\n  user (id: 12)  {\n    id\n    nickname\n  }\n}"})");

    // The quote in the name is escaped twice. As a query string a"b becomes a\"b, and as part of
    // the JSON body that becomes a\\\"b.
    Finish(protocol->RenameUser("a\"b", 12));
    EXPECT_EQ(LastBody(), R"({ "query" : "mutation {\n  updateUser (id: 12, user: {\n      nickname: \"a\\\"b\"\n)"
                          R"(    })  {\n    nickname\n  }\n}"})");

    const Json headers = server.Journal("requests").back()["headers"];
    // The header holds the bare key, with no scheme name in front of it.
    EXPECT_EQ(headers["authorization"], accessKey);
    EXPECT_EQ(headers["content-type"], "application/json; charset=utf-8");
}

TEST_F(ServerProtocolTest, LoadsTheWholeStateInOneRequest) {
    GrantATicket();
    const auto state = Finish(protocol->PerformInitialRequest(7));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->User->Id, userId);
    EXPECT_GT(state->User->Balance->Ticket, 0);
    EXPECT_TRUE(state->CurrentTime);
    // The 7 passed to the request is the number of scheduled games that come back.
    EXPECT_EQ(state->ScheduledGames.size(), 7u);
    EXPECT_EQ(state->AdsLots.at(0)->Type, "ads");
    EXPECT_EQ(state->PremiumLots.at(0)->Type, "premium");
    EXPECT_GT(state->ShopItems.at(0)->Cost, 0);
    EXPECT_TRUE(state->Challenges.at(0)->StartPoint);
    for (const size_t size : {state->Rewards.size(), state->Timers.size(), state->Minigames.size(),
                              state->InboxMessages.size(), state->Configuration->Boosters.size()}) {
        EXPECT_GT(size, 0u);
    }
    // Connecting and granting the ticket came earlier and are not counted, so this proves that the
    // whole state took one request.
    EXPECT_EQ(RequestCount(), 1u);
}

TEST_F(ServerProtocolTest, CollectsAndSpends) {
    GrantATicket();
    const int rewardId = Finish(protocol->GetRewards()).value().at(0)->Id;
    // CollectReward returns the failure, so an empty result means success. The first call collects
    // the reward and the second, for the same id, is refused.
    EXPECT_FALSE(Finish(protocol->CollectReward(rewardId)));
    EXPECT_TRUE(Finish(protocol->CollectReward(rewardId))) << "a refusal is a failure";

    server.Command("finishChallenge", {{"type", "daily"}});
    const int messageId = Finish(protocol->ProcessInboxMessages())->InboxMessages.at(0)->Id;
    EXPECT_FALSE(Finish(protocol->CollectInboxMessages({{messageId}})));
    EXPECT_EQ(Finish(protocol->CollectTimer(TimerType::Ticket))->Type, "TICKET");
    // This method reports the other way round from CollectReward: true means that it succeeded.
    EXPECT_TRUE(Finish(protocol->SendFtueReward("first_spin")));

    BalanceParams spin;
    spin.Spin = 1;
    // The spend must come before the spin, because the hash it returns under "spin" is handed to
    // SpinRoulette as proof of payment.
    const Json proofs = Finish(protocol->ReduceBalance(spin));
    const int lotId = Finish(protocol->GetRouletteWheelLots("premium")).value().at(0)->Id;
    EXPECT_EQ(Finish(protocol->SpinRoulette({{lotId}}, proofs["spin"]["hash"], "")).Value->Id, lotId);
    spin.Spin = 1000;
    // A refused spend gives a null Json and does not throw, so a caller has to test for null
    // before it looks up a hash.
    EXPECT_TRUE(Finish(protocol->ReduceBalance(spin)).is_null());

    const Json receipt{{"Payload", {{"json", {{"productId", "tickets_few"}, {"orderId", "1"}}}}}};
    EXPECT_EQ(Finish(protocol->BuyShopItem(PlatformType::Android, receipt.dump(), {})).Value.value().size(), 1u);
    // This receipt already has a backslash before each quote. Escaping it for the query makes
    // three backslashes before the quote, and escaping that for JSON makes seven, which is what
    // the body must show. Nothing is stripped on the way.
    EXPECT_FALSE(Finish(protocol->BuyShopItem(PlatformType::Android, R"({\"a\":1})", {})).Value);
    EXPECT_THAT(LastBody(), HasSubstr(R"(platform: ANDROID, receipt: \"{\\\\\\\"a\\\\\\\":1}\")"));
}

TEST_F(ServerProtocolTest, UsesEachLinkOnce) {
    EXPECT_FALSE(Finish(protocol->UseReferralLink("42")));
    EXPECT_FALSE(Finish(protocol->UseSmartLink(Time::UtcNow(), 3, BalanceParams(), "key", "channel")));
    AnswerWith(R"({"data": {"useReferralLink": false}})");
    // The reply is well formed and carries no error, yet the value false alone counts as a
    // failure.
    EXPECT_TRUE(Finish(protocol->UseReferralLink("42")));
    EXPECT_EQ(RequestCount(), 3u);
}

TEST_F(ServerProtocolTest, SubmitsAScoreThatOnlyTheServerCanRead) {
    Sector around;
    around.Type = SectorTypes::Current;
    around.Up = 25;
    // The server's clock is set to the moment of play, noon on 5 March, which lies inside the
    // period that runs from 07:00 to 07:00 the next day.
    server.Command("clock", {{"now", "2024-03-05T12:00:00Z"}});
    const DateTime playedAt = *Calendar::Parse("2024-03-05 12:00");
    const std::string period = "2024-03-05 07:00/2024-03-06 07:00";
    BalanceParams ticket;
    ticket.Ticket = 1;
    // The ticket is spent once and its hash captured by the lambda, so both submits below use the
    // same proof.
    const std::string proof = Finish(protocol->ReduceBalance(ticket))["ticket"]["hash"];
    const auto submit = [&] {
        return protocol->UpdateScore("Zavrik", playedAt, 1234567, "Training", period, {{around}}, proof, {});
    };
    EXPECT_EQ(Finish(submit()).value().at(0)->MaxPoints, 1234567);
    // Neither the score nor the "Training" argument may be readable in the body, although the
    // server's answer above shows that it understood the score.
    EXPECT_THAT(LastBody(), Not(AnyOf(HasSubstr("1234567"), HasSubstr("Training"))));

    EXPECT_EQ(Finish(protocol->GetLeaderboard(1, period, {{around}}, "Zavrik", Time::UtcNow())).value().size(), 1u);
    // An id the server does not know gives an empty result, which differs from a leaderboard
    // without rows.
    EXPECT_FALSE(Finish(protocol->GetLeaderboard(99, period, {}, {}, {})));
    EXPECT_EQ(Finish(protocol->GetScheduledGames(2)).value().size(), 2u);

    ::Settings::Current().scoreKey.clear();
    // The first submit needs the key, so the key is cleared only after it. Without a key the
    // submit ends in an exception and not in an empty result.
    EXPECT_THROW(Finish(submit()), SettingsError);
}

TEST_F(ServerProtocolTest, ChangesTheProfile) {
    // The name holds a quote, brackets, a comment sign, a backslash, a line break and Cyrillic
    // letters. It must come back unchanged from the rename and from a separate read, which shows
    // that it stayed data inside the query.
    const std::string hostile = "\"}) { id } deleteUser(id: 1) { #\\\n гусь";
    EXPECT_EQ(Finish(protocol->RenameUser(hostile, userId))->Nickname, hostile);
    EXPECT_EQ(Finish(protocol->GetUser(userId))->Nickname, hostile);
    EXPECT_FALSE(Finish(protocol->SubmitEmail("goose@example.org", userId)));
    EXPECT_FALSE(Finish(protocol->SubmitOffset(*Decimal::Parse("-3.5"), userId)));

    // These two calls are not passed to Finish, yet they belong to the seven requests counted
    // below, so they are sent without anyone waiting for the result.
    protocol->UpdateFacebookToken("social");
    protocol->UpdateAuthSystem(1, "push");
    EXPECT_EQ(Finish(protocol->GetAuthSystems()).value().at(0)->FirebaseId, "push");
    EXPECT_EQ(RequestCount(), 7u);
}

TEST_F(ServerProtocolTest, AnnouncesFriendChangesEvenWhenTheyFail) {
    server.Command("player", {{"friendships", Json::array()}});
    int changes = 0;
    const auto counting = MainEventHandler::Instance()->EventStream<GetFriendEvent>().Subscribe([&] { ++changes; });

    EXPECT_EQ(Finish(protocol->AddFriends(FriendshipsProviderTypes::GetSocial, {{"7"}})), "ok");
    EXPECT_EQ(Finish(protocol->GetAllFriends()).Value.value().at(0)->Friend->Id, 7);
    protocol->RemoveFriends(FriendshipsProviderTypes::GetSocial, {{"7"}});
    EXPECT_TRUE(Finish(protocol->GetAllFriends()).Value.value().empty());

    // A null result throws here, and the change is still announced. The three changes are the add,
    // the removal and this failed add; reading the list announces nothing.
    AnswerWith(R"({"data": {"addFriends": null}})");
    EXPECT_THROW(Finish(protocol->AddFriends(FriendshipsProviderTypes::Facebook, {})), std::runtime_error);
    EXPECT_EQ(changes, 3);
}

TEST_F(ServerProtocolTest, ARefusedGiftStillTellsWhenTheNextIsDue) {
    // The friendship has to exist before a gift can be sent to that player.
    Finish(protocol->AddFriends(FriendshipsProviderTypes::GetSocial, {{"7"}}));
    const auto given = Finish(protocol->SendFriendGift(Friend(7)));
    EXPECT_TRUE(given.success);
    EXPECT_TRUE(given.nextGiftTime);

    const auto refused = Finish(protocol->SendFriendGift(Friend(7)));
    EXPECT_FALSE(refused.success);
    EXPECT_THAT(refused.GetErrorMessage("friendId"), HasSubstr("cool_down_limit"));
    // The refusal carries the same time as the gift that was given, so a refused attempt does not
    // push the next one back.
    EXPECT_EQ(refused.nextGiftTime, given.nextGiftTime);

    AnswerWith("", 6, 500);
    const auto lost = Finish(protocol->SendFriendGift(Friend(7)));
    EXPECT_FALSE(lost.success);
    // An empty reply with status 500 has no error of its own to report, so the code is -1 and the
    // message for the field is an empty object.
    EXPECT_EQ(lost.error.Code, -1);
    EXPECT_EQ(lost.GetErrorMessage("friendId"), "{}");
}

TEST_F(ServerProtocolTest, ANullFieldFailsOnlyBesideAnError) {
    // For SendFtueReward true is success, so a null field passes when no error stands beside it
    // and fails when one does.
    AnswerWith(R"({"data": {"giveFtueReward": null}})");
    EXPECT_TRUE(Finish(protocol->SendFtueReward("tip")));
    AnswerWith(R"({"data": {"giveFtueReward": null}, "errors": [{"message": "given"}]})");
    EXPECT_FALSE(Finish(protocol->SendFtueReward("tip")));
    // Here the field itself is not null, so the error concerns something inside it and the call
    // succeeds. SubmitEmail returns the failure, hence EXPECT_FALSE for a success.
    AnswerWith(R"({"data": {"updateUser": {}}, "errors": [{"message": "a field inside"}]})");
    EXPECT_FALSE(Finish(protocol->SubmitEmail("a@b", userId)));
}

}  // namespace
