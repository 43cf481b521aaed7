/*
 * Builds a GraphQL query or mutation for each lobby operation, sends it over the shared connection
 * and reduces the reply to what the caller needs. An operation picks the fields to select, passes
 * the builder to Query or Mutate, and wraps the returned task in one of the small coroutines
 * below, such as ValueOf or FailureOf. SpinRoulette, BuyShopItem and GetAllFriends skip that last
 * step and hand out the whole reply with its errors. Query and Mutate attach the token of one
 * cancellation source to what they send, so cancelling it ends them together.
 */
#include "server/connection/ServerProtocol.h"

#include "app/text/Encryption.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "engine/time/Calendar.h"
#include "server/model/RootMutationType.h"
#include "server/model/RootMutationTypeQueryBuilder.h"
#include "server/model/RootQueryType.h"
#include "server/model/RootQueryTypeQueryBuilder.h"

namespace Lobby::Connection {

using namespace Schema;

namespace {

template <class T>
using Reply = HttpTransport::Result<T>;
template <class Record>
using List = ServerProtocol::List<Record>;
using Mutation = RootMutationTypeQueryBuilder;
using Selection = RootQueryTypeQueryBuilder;

/// A JSON value that must be an object.
struct JsonObject {
    Json json;

    // A friend defined inside the type is found through its argument, so the typed reader can
    // reach it although the type sits in an unnamed namespace. A reply that is a list, a number or
    // null does not count as an object.
    friend bool ReadJson(const Json& json, JsonObject& object) {
        object.json = json;
        return json.is_object();
    }
};

template <class Builder>
Builder All() {
    return Builder().WithAllFields();
}

UserQueryBuilder IdAndNickname() { return UserQueryBuilder().WithId().WithNickname(); }

AuthSystemQueryBuilder AuthSystemIds() {
    return AuthSystemQueryBuilder().WithId().WithType().WithExternalId().WithFirebaseId();
}

// Shared by GetLeaderboard and UpdateScore, so that LeaderboardOf can read the reply of either
// one.
ChallengeQueryBuilder Leaderboard(const std::string& periodKey, const ServerProtocol::Sectors& sectors,
                                  const ServerProtocol::Text& minigameKey, std::optional<DateTime> previousPeriodAt) {
    return ChallengeQueryBuilder().WithLeaderboard(All<LeaderboardUserQueryBuilder>(), periodKey, minigameKey,
                                                   previousPeriodAt, std::nullopt, sectors);
}

// What follows turns a reply into an operation's result. None of it is a member, so a caller gets its failure value
// even when the protocol is dropped first.

template <class T>
Task<T> ValueOf(Task<Reply<T>> request) {
    // Drops the reply's errors, so the caller sees a failure only as the value that the reply then
    // holds.
    co_return (co_await request).Value;
}

// Looks at whether the request failed, not at the value. T is whatever the optional holds: for
// CollectInboxMessages, whose List is itself an optional, it is the vector.
template <class T>
Task<bool> FailureOf(Task<Reply<std::optional<T>>> request) {
    co_return (co_await request).Failed();
}

Task<bool> FailureOfLink(Task<Reply<std::optional<bool>>> request) {
    // The task is awaited first through FailureOf, and its result is read again only if that gave
    // false. Only an explicit false from the server counts as declined: an empty value compared
    // with false gives false, so a reply without a value is not a failure.
    co_return co_await FailureOf(request) || request.Result().Value == false;
}

// Turns "failed" into "succeeded" for SendFtueReward, whose result has the opposite sense to that
// of its neighbours.
Task<bool> Not(Task<bool> flag) { co_return !co_await flag; }

Task<Json> ObjectOf(Task<Reply<JsonObject>> request) { co_return (co_await request).Value.json; }

// Without a challenge there is no list at all, which callers can tell from a leaderboard with
// nobody on it.
Task<List<LeaderboardUser>> LeaderboardOf(Task<Reply<ChallengePtr>> request) {
    const ChallengePtr challenge = (co_await request).Value;
    co_return challenge ? List<LeaderboardUser>(challenge->Leaderboard) : std::nullopt;
}

Task<ServerProtocol::Text> AnnounceFriends(Task<Reply<ServerProtocol::Text>> request) {
    const auto reply = co_await request;
    // The event goes out once the request has ended, whether or not it succeeded, and before the
    // caller receives the text.
    MainEventHandler::AddToEventStream(GetFriendEvent());
    co_return reply.Value;
}

Task<std::string> Required(Task<ServerProtocol::Text> request) {
    const auto text = co_await request;
    // Only a missing value throws; an empty string is passed on as a valid answer.
    if (!text) throw std::runtime_error("The server's reply carries no value");
    co_return *text;
}

// A missing list throws, while a list without this friend gives an empty time, so the two cases
// stay apart. Entries that carry no friend are skipped.
std::optional<DateTime> NextGiftTime(const List<Friendship>& friendships, int friendId) {
    if (!friendships) throw std::runtime_error("The friend list is not available");
    for (const FriendshipPtr& friendship : *friendships) {
        if (friendship->Friend && friendship->Friend->Id == friendId) return friendship->NextGiftTime;
    }
    return std::nullopt;
}

}  // namespace

std::string ServerProtocol::SendFriendGiftResult::GetErrorMessage(std::string_view key) const {
    const Json* entry = FindMember(error.Details, key);
    return entry ? ToPlainText(*entry) : "{}";
}

ServerProtocol::ServerProtocol(std::shared_ptr<INetworkConnection> networkConnection,
                               CancellationSource cancellationTokenSource)
    : _networkConnection(std::move(networkConnection)), _cancellationTokenSource(std::move(cancellationTokenSource)) {
    // The connection is shared and may outlive this protocol, so the callback holds a tracked
    // reference and does nothing once the protocol is gone.
    _networkConnection->SetCancellationCallback([self = Ref(this)] {
        if (self) self->CancelTask();
    });
}

void ServerProtocol::CancelTask() { _networkConnection->CancelRunningRequest(); }

// Unlike CancelTask, which ends only the running request, this cancels the source whose token goes
// with each query and mutation, including those made later.
void ServerProtocol::Dispose() { _cancellationTokenSource.Cancel(); }

// With useRootObject the result is read from the object that holds all the selected root fields,
// and not from a single field. PerformInitialRequest needs this because its reply spans many of
// them.
template <class T>
Task<Reply<T>> ServerProtocol::Query(const Selection& builder, bool useRootObject) {
    return _networkConnection->PerformTypedQuery<T>(builder, _cancellationTokenSource.Token(), useRootObject);
}

template <class T>
Task<Reply<T>> ServerProtocol::Mutate(const Mutation& builder) {
    return _networkConnection->PerformTypedMutation<T>(builder, _cancellationTokenSource.Token());
}

// The fields selected here and the names read in ReadJson at the end must change together: a new
// selection stays unread until a ReadMember line is added for it.
Task<std::shared_ptr<const ServerProtocol::InitialRequest>> ServerProtocol::PerformInitialRequest(
    int pSheduledGamesQueryCount) {
    // Selects the challenges without their leaderboards, which GetLeaderboard fetches one
    // challenge at a time.
    ChallengeQueryBuilder challenges;
    challenges.WithId().WithDuration().WithInboxMilestones(All<InboxMilestoneQueryBuilder>());
    challenges.WithType().WithUtcOffset().WithStartPoint().WithWinRateLimit().WithEnabled();

    Selection query;
    query.WithUser(UserQueryBuilder().WithAllScalarFields().WithBalance(All<BalanceQueryBuilder>()))
        .WithRewards(All<RewardQueryBuilder>())
        .WithConfiguration(All<ConfigurationQueryBuilder>())
        .WithTimers(All<TimerQueryBuilder>())
        .WithChallenges(challenges)
        .WithCurrentTime()
        .WithMinigames(All<MinigameQueryBuilder>())
        .WithScheduledGames(All<ScheduledGameQueryBuilder>(), pSheduledGamesQueryCount)
        .WithShopItems(All<ShopItemQueryBuilder>())
        .WithAllRouletteLots(All<WheelsLotQueryBuilder>())
        .WithInboxMessages(All<InboxMessageQueryBuilder>())
        .WithActionTransactions(All<ActionTransactionQueryBuilder>());
    return ValueOf(Query<std::shared_ptr<const InitialRequest>>(query, /*useRootObject=*/true));
}

Task<ProcessInboxResponsePtr> ServerProtocol::ProcessInboxMessages() {
    const auto mutation = Mutation().WithProcessInboxMessages(All<ProcessInboxResponseQueryBuilder>());
    return ValueOf(Mutate<ProcessInboxResponsePtr>(mutation));
}

Task<bool> ServerProtocol::CollectInboxMessages(const Ids& idList) {
    const auto mutation = Mutation().WithCollectInboxMessages(All<InboxMessageQueryBuilder>(), idList);
    return FailureOf(Mutate<List<InboxMessage>>(mutation));
}

Task<List<Reward>> ServerProtocol::GetRewards() {
    return ValueOf(Query<List<Reward>>(Selection().WithRewards(All<RewardQueryBuilder>())));
}

// The reward in the reply is dropped; the caller learns only whether collecting it failed.
Task<bool> ServerProtocol::CollectReward(int rewardId) {
    return FailureOf(Mutate<std::optional<Reward>>(Mutation().WithCollectReward(All<RewardQueryBuilder>(), rewardId)));
}

Task<TimerPtr> ServerProtocol::CollectTimer(TimerType type) {
    return ValueOf(Mutate<TimerPtr>(Mutation().WithCollectTimer(All<TimerQueryBuilder>(), type)));
}

Task<bool> ServerProtocol::SendFtueReward(const std::string& key) {
    return Not(FailureOf(Mutate<std::optional<Json>>(Mutation().WithGiveFtueReward(key))));
}

Task<bool> ServerProtocol::UseReferralLink(const std::string& referrerId) {
    return FailureOfLink(Mutate<std::optional<bool>>(Mutation().WithUseReferralLink(referrerId)));
}

Task<bool> ServerProtocol::UseSmartLink(DateTime expirationDateTime, int maxUses,
                                        const std::optional<BalanceParams>& reward, const std::string& uniqKey,
                                        const std::string& channelId) {
    // The builder takes the channel before the key, the reverse of this method's order. Both are
    // strings, so swapping them would still compile.
    const auto mutation = Mutation().WithUseSmartLink(channelId, uniqKey, expirationDateTime, maxUses, reward);
    return FailureOfLink(Mutate<std::optional<bool>>(mutation));
}

Task<Json> ServerProtocol::ReduceBalance(const std::optional<BalanceParams>& balanceParams) {
    return ObjectOf(Mutate<JsonObject>(Mutation().WithReduceBalance(balanceParams)));
}

Task<List<WheelsLot>> ServerProtocol::GetRouletteWheelLots(const Text& rouletteName) {
    return ValueOf(Query<List<WheelsLot>>(Selection().WithRouletteLots(All<WheelsLotQueryBuilder>(), rouletteName)));
}

Task<Reply<WheelsLotPtr>> ServerProtocol::SpinRoulette(const Ids& lotIds, const Text& spinHash,
                                                       const Text& boostedHash) {
    // The builder takes boostedHash before spinHash, the reverse of this method's order; both have
    // the same type, so the compiler would not notice a mix-up.
    return Mutate<WheelsLotPtr>(
        Mutation().WithSpinRoulette(All<WheelsLotQueryBuilder>(), boostedHash, spinHash, lotIds));
}

Task<Reply<List<Reward>>> ServerProtocol::BuyShopItem(PlatformType platformType, const Json& recipient,
                                                      const Text& token) {
    return Mutate<List<Reward>>(Mutation().WithBuyShopItem(All<RewardQueryBuilder>(), platformType, recipient, token));
}

Task<List<ScheduledGame>> ServerProtocol::GetScheduledGames(int limit) {
    return ValueOf(Query<List<ScheduledGame>>(Selection().WithScheduledGames(All<ScheduledGameQueryBuilder>(), limit)));
}

Task<List<LeaderboardUser>> ServerProtocol::GetLeaderboard(int challengeId, const std::string& periodKey,
                                                           const Sectors& sectors, const Text& minigameKey,
                                                           std::optional<DateTime> previousPeriodAt) {
    const auto leaderboard = Leaderboard(periodKey, sectors, minigameKey, previousPeriodAt);
    return LeaderboardOf(Query<ChallengePtr>(Selection().WithChallenge(leaderboard, challengeId)));
}

// This is a coroutine, so an exception from Encrypt ends up in the returned task and is not thrown
// at the call. The parameters are taken by value so that they live in the coroutine itself.
Task<List<LeaderboardUser>> ServerProtocol::UpdateScore(std::string minigameKey, DateTime playedAt, int points,
                                                        std::string /*gameMode*/, std::string periodKey,
                                                        Sectors sectors, std::string hash,
                                                        std::optional<DateTime> previousPeriodAt) {
    Crypto::Bytes initializationVector;
    // Encrypt returns the encrypted points and also fills initializationVector. The two belong
    // together, since decryption needs the vector that was used, and both are sent as Base64
    // because they are raw bytes.
    const Crypto::Bytes encrypted = Vex::Encryption::Encryption::Encrypt(points, initializationVector);
    const auto mutation = Mutation().WithUpdateRecord(Leaderboard(periodKey, sectors, minigameKey, previousPeriodAt),
                                                      hash, Crypto::ToBase64(initializationVector), minigameKey,
                                                      Crypto::ToBase64(encrypted), playedAt);
    co_return co_await LeaderboardOf(Mutate<ChallengePtr>(mutation));
}

// Asks for the id and nickname only, so the other members of the returned user are not filled from
// the server.
Task<UserPtr> ServerProtocol::GetUser(int id) {
    return ValueOf(Query<UserPtr>(Selection().WithUser(IdAndNickname(), id)));
}

Task<UserPtr> ServerProtocol::RenameUser(const std::string& nickName, int id) {
    UpdateUserParams user;
    user.Nickname = nickName;
    // The reply selects the nickname alone, so the returned user is no source for the id or the
    // balance.
    return ValueOf(Mutate<UserPtr>(Mutation().WithUpdateUser(UserQueryBuilder().WithNickname(), id, user)));
}

Task<bool> ServerProtocol::SubmitEmail(const std::string& email, int id) {
    UpdateUserParams user;
    user.Email = email;
    return FailureOf(Mutate<std::optional<User>>(Mutation().WithUpdateUser(UserQueryBuilder().WithEmail(), id, user)));
}

Task<bool> ServerProtocol::SubmitOffset(Decimal offset, int id) {
    UpdateUserParams user;
    user.TimezoneOffset = offset;
    const auto mutation = Mutation().WithUpdateUser(UserQueryBuilder().WithTimezoneOffset(), id, user);
    return FailureOf(Mutate<std::optional<User>>(mutation));
}

Task<List<AuthSystem>> ServerProtocol::GetAuthSystems() {
    return ValueOf(Query<List<AuthSystem>>(Selection().WithAuthSystems(AuthSystemIds())));
}

void ServerProtocol::UpdateAuthSystem(int systemId, const std::string& token) {
    AuthSystemParams entity;
    entity.FirebaseId = token;
    // The task is dropped, so the caller learns neither when the update ends nor whether it
    // failed. UpdateFacebookToken works the same way.
    Mutate<AuthSystemPtr>(Mutation().WithUpdateAuthSystem(AuthSystemIds(), systemId, entity));
}

void ServerProtocol::UpdateFacebookToken(const std::string& token) {
    ExtraParams extra;
    extra.Token = token;
    const auto accessKey = AuthSystemQueryBuilder().WithUser(UserQueryBuilder().WithAccessKey());
    Mutate<AuthSystemPtr>(Mutation().WithSocialConnect(accessKey, extra, SystemTypes::Facebook));
}

// SendFriendGift depends on this selection too: NextGiftTime matches on the friend's id and
// returns NextGiftTime, so neither field can be removed.
Task<Reply<List<Friendship>>> ServerProtocol::GetAllFriends() {
    // With each friend's picture, for the list of friends.
    const auto friendships =
        FriendshipQueryBuilder().WithFriend(IdAndNickname().WithAvatar()).WithNextGiftTime().WithProvider();
    return Query<List<Friendship>>(Selection().WithFriendships(friendships));
}

Task<std::string> ServerProtocol::AddFriends(FriendshipsProviderTypes provider, const Texts& ids) {
    // The friend event is raised inside Required, so listeners hear of it even when the missing
    // text then makes this task fail.
    return Required(AnnounceFriends(Mutate<Text>(Mutation().WithAddFriends(ids, provider))));
}

void ServerProtocol::RemoveFriends(FriendshipsProviderTypes provider, const Texts& ids) {
    // Nobody awaits this task; the friend event is what tells the rest of the lobby that the
    // request has ended.
    AnnounceFriends(Mutate<Text>(Mutation().WithRemoveFriends(ids, provider)));
}

Task<ServerProtocol::SendFriendGiftResult> ServerProtocol::SendFriendGift(UserPtr friendUser) {
    // This check stands outside the try block, so a null friend makes the task fail, while the
    // failures caught below are reported inside the result.
    if (!friendUser) throw std::invalid_argument("A gift needs a friend to go to");

    SendFriendGiftResult result;
    try {
        const Reply<Text> reply = co_await Mutate<Text>(Mutation().WithGiveGift(friendUser->Id));
        // Only the first error is kept. It is recorded before the value is looked at, so a reply
        // with both still carries its error.
        if (!reply.Errors.empty()) result.error = reply.Errors.front();

        // A text that is not empty means the gift was accepted, and holds the time of the next
        // one. success is set only after that time has been parsed, so an unreadable time leaves
        // it false.
        if (reply.Value && !reply.Value->empty()) {
            result.nextGiftTime = Calendar::Parse(*reply.Value);
            if (!result.nextGiftTime) throw std::runtime_error("The time of the next gift is not a date-time");
            result.success = true;
        } else {
            // No gift was given, so the friend list is fetched to find out when one may be. For a
            // reply of "" and a friend listed with 18:00, the result has success false and
            // nextGiftTime 18:00.
            result.nextGiftTime = NextGiftTime((co_await GetAllFriends()).Value, friendUser->Id);
        }
    } catch (const std::exception& error) {
        // Exceptions from the block above, such as a friend list that is not available, arrive
        // here and become the code -1 with their message.
        result.error = {.Code = -1, .Message = error.what()};
    }
    co_return result;
}

// The results of ReadMember are ignored on purpose of tolerance: one member that cannot be read
// does not reject the whole login state, and only a reply that is not an object does. ServerInfo
// is stricter and gives up at the first bad value.
bool ReadJson(const Json& json, ServerProtocol::InitialRequest& state) {
    ReadMember(json, "user", state.User);
    ReadMember(json, "rewards", state.Rewards);
    ReadMember(json, "configuration", state.Configuration);
    ReadMember(json, "challenges", state.Challenges);
    ReadMember(json, "currentTime", state.CurrentTime);
    ReadMember(json, "timers", state.Timers);
    ReadMember(json, "minigames", state.Minigames);
    ReadMember(json, "scheduledGames", state.ScheduledGames);
    ReadMember(json, "shopItems", state.ShopItems);
    // The two lists of lots come from the single WithAllRouletteLots selection, and are told apart
    // by the names that the query builder defines.
    ReadMember(json, Selection::Lots_Request_Name_Ads, state.AdsLots);
    ReadMember(json, Selection::Lots_Request_Name_Premium, state.PremiumLots);
    ReadMember(json, "inboxMessages", state.InboxMessages);
    ReadMember(json, "actionTransactions", state.ActionTransactions);
    return json.is_object();
}

}  // namespace Lobby::Connection
