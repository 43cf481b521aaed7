/*
 * Keeps the player's wallet in step with the server and holds the proofs that its replies carry. A
 * spend goes out through Protocol; a null reply changes nothing, and otherwise its proofs are
 * picked up before the result goes back to the caller. Spin and ticket proofs have one slot each,
 * so a newer one replaces the older, while training proofs are kept by wheel name. The Use methods
 * empty what they read and the Peek methods do not.
 */
#include "lobby/controllers/UserController.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/text/Consts.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "platform/social/ISocialService.h"
#include "server/model/ActionTransaction.h"
#include "server/model/Friendship.h"

namespace Lobby::Controller {

namespace {

void ReadProof(const Json& json, RewardHash& proof) {
    ReadMember(json, "rewardType", proof.rewardType);
    ReadMember(json, "valid", proof.valid);
    ReadMember(json, "Hash", proof.Hash);
}

const Json* FindProof(const Json& reply, const char* type) {
    const Json* proof = FindMember(reply, type);
    return proof && proof->is_object() ? proof : nullptr;
}

/// Keeps the reply's proof of that type in `held`. Without one, `held` stays and the result is not valid.
std::shared_ptr<RewardHash> TakeProof(const Json& reply, const char* type, std::shared_ptr<RewardHash>& held) {
    const Json* json = FindProof(reply, type);
    // This path still returns an object, so Charge can read `valid` without a null test.
    if (!json) return std::make_shared<RewardHash>(type);
    held = std::make_shared<RewardHash>();
    ReadProof(*json, *held);
    return held;
}

// The exchange empties the slot while reading it: if it holds "abc", the first call gives "abc"
// and the next gives an empty text, until TakeProof stores another proof.
std::string UseProof(std::shared_ptr<RewardHash>& held) {
    const auto proof = std::exchange(held, nullptr);
    return proof ? proof->Hash : "";
}

Schema::BalanceParams OneOf(std::optional<int32_t> Schema::BalanceParams::* count) {
    Schema::BalanceParams one;
    one.*count = 1;
    return one;
}

}  // namespace

UserController::UserController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                               const Schema::UserPtr& user, Ref<ServerTimeController> serverTimeController,
                               const std::vector<Schema::ActionTransactionPtr>& actionTransactions,
                               Ref<Analytics::AnalyticsAggregator> analytics)
    : BaseController(std::move(protocol), std::move(configuration)),
      _serverTimeController(std::move(serverTimeController)),
      _analytics(std::move(analytics)) {
    // The copy has to come first, because AdoptSocialName looks at the nickname and Rename sends
    // the user's id.
    User.CopyFrom(user);
    RestoreTrainingTicketHashes(actionTransactions);
    AdoptSocialName();
}

void UserController::RestoreTrainingTicketHashes(const std::vector<Schema::ActionTransactionPtr>& actionTransactions) {
    for (const auto& transaction : actionTransactions) {
        if (transaction->Status != Consts::ActionTransaction_Status_Spin) continue;
        if (transaction->Resource != Consts::ActionTransaction_Resource_TrainingTicket) continue;

        const auto proof = std::make_shared<TrainingTicketHash>();
        ReadMember(transaction->Extra, Consts::ActionTransaction_Extra_RouletteType, proof->RouletteType);
        ReadMember(transaction->Extra, Consts::ActionTransaction_Extra_PeriodKey, proof->PeriodKey);
        proof->Hash = transaction->Hash;
        proof->IsFirstHash = true;
        proof->Status = transaction->Status;

        const std::string& wheel = proof->RouletteType;
        const bool isWheel = wheel == Consts::RouletteType_Ads || wheel == Consts::RouletteType_Premium;
        // The first transaction of a wheel wins: with two for the Ads wheel, the second finds the
        // key taken and is passed over. Other wheel names are not restored.
        if (isWheel && !_trainingTicketHashes.Contains(wheel)) _trainingTicketHashes.Set(wheel, proof);
    }
}

// An existing nickname is not replaced. Nothing awaits the rename, so the constructor can finish
// while the nickname is still empty.
void UserController::AdoptSocialName() {
    const std::string name = ISocialService::Current().UserName();
    if (!name.empty() && name != ISocialService::NoUserName && User.Nickname().Value().empty()) Rename(name);
}

Task<bool> UserController::ReduceBalance(Schema::BalanceParams balanceParams) {
    Json reply;
    try {
        reply = co_await Protocol->ReduceBalance(balanceParams);
    } catch (const std::exception&) {
        // A failed request looks the same to the caller as a refusal: false, with the wallet and
        // the held proofs untouched.
        co_return false;
    }
    if (reply.is_null()) co_return false;

    User.Balance.ReduceBalance(balanceParams);
    // These calls matter for their effect on the held proofs. A reply may carry some of the three,
    // and a kind it lacks keeps the proof it had.
    TakeProof(reply, Consts::HashKey_Spin, _spinHash);
    TakeProof(reply, Consts::HashKey_Ticket, _ticketHash);
    TakeTrainingTicketHash(reply);
    co_return true;
}

Task<std::shared_ptr<RewardHash>> UserController::SpentTicket() {
    const Schema::BalanceParams spent = OneOf(&Schema::BalanceParams::Ticket);
    // There is no catch here as in ReduceBalance, so a failed request can reach the awaiting
    // caller as an exception.
    const Json reply = co_await Protocol->ReduceBalance(spent);
    // Without a proof in the reply the caller still gets an object, so it has to test `valid` as
    // well as null.
    co_return reply.is_null() ? nullptr : Charge(spent, TakeProof(reply, Consts::HashKey_Ticket, _ticketHash));
}

Task<std::shared_ptr<TrainingTicketHash>> UserController::SpentTrainingTicket() {
    const Schema::BalanceParams spent = OneOf(&Schema::BalanceParams::TrainingTicket);
    const Json reply = co_await Protocol->ReduceBalance(spent);
    co_return reply.is_null() ? nullptr : Charge(spent, TakeTrainingTicketHash(reply));
}

std::shared_ptr<TrainingTicketHash> UserController::TakeTrainingTicketHash(const Json& reply) {
    const Json* json = FindProof(reply, Consts::HashKey_TrainingTicket);
    if (!json) return std::make_shared<TrainingTicketHash>(Consts::HashKey_TrainingTicket);

    const auto proof = std::make_shared<TrainingTicketHash>();
    ReadProof(*json, *proof);
    ReadMember(*json, "RouletteType", proof->RouletteType);
    ReadMember(*json, "PeriodKey", proof->PeriodKey);
    // Has to be worked out before the Set below, which makes the wheel's key present. The first
    // proof of a wheel gets true; another that arrives while it is still held gets false.
    proof->IsFirstHash = !_trainingTicketHashes.Contains(proof->RouletteType);
    proof->Status = Consts::ActionTransaction_Status_Spin;

    // A proof that names no wheel still pays for its run, but boosts no spin.
    if (!proof->RouletteType.empty()) _trainingTicketHashes.Set(proof->RouletteType, proof);
    return proof;
}

void UserController::SpendBooster(const std::string& boosterName) {
    const auto index = Schema::BalanceReactive::IndexOfCount(boosterName);
    // Nothing waits for the result, so the count in the wallet drops later, once the reply is in,
    // and stays as it was if the request fails.
    ReduceBalance(index ? OneOf(Schema::BalanceParams::Counts[*index]) : Schema::BalanceParams());
}

std::string UserController::UseSpinHash() { return UseProof(_spinHash); }

std::string UserController::UseChallengeTicketHash() { return UseProof(_ticketHash); }

std::string UserController::UseTrainingTicketHash(const std::string& rouletteName) {
    const auto* proof = _trainingTicketHashes.Find(rouletteName);
    if (!proof) return "";
    // Copied out before Remove, because `proof` points at the dictionary's entry.
    std::string hash = (*proof)->Hash;
    _trainingTicketHashes.Remove(rouletteName);
    return hash;
}

std::string UserController::PeekSpinHash() const { return _spinHash ? _spinHash->Hash : ""; }

std::string UserController::PeekTrainingTicketHash(const std::string& rouletteName) const {
    const auto* proof = _trainingTicketHashes.Find(rouletteName);
    return proof ? (*proof)->Hash : "";
}

bool UserController::IsTrainingBoostAvailable(const std::string& rouletteType) const {
    const auto* proof = _trainingTicketHashes.Find(rouletteType);
    return proof && (*proof)->Status == Consts::ActionTransaction_Status_Spin;
}

void UserController::ResetTrainingTicketHashes(const std::string& periodKey) {
    // Works on a snapshot because Remove changes the dictionary during the loop. For period "B", a
    // proof of "A" is removed, one of "B" stays, and one without a period becomes one of "B".
    for (const auto& [wheel, proof] : _trainingTicketHashes.Snapshot()) {
        if (proof->PeriodKey.empty()) {
            proof->PeriodKey = periodKey;
        } else if (proof->PeriodKey != periodKey) {
            _trainingTicketHashes.Remove(wheel);
            // Sent after the removal, so a listener that looks the wheel up no longer finds the
            // proof.
            _trainingTicketHashSpent.Emit();
        }
    }
}

bool UserController::SpentFriendGift() {
    User.Balance.ReduceBalance(OneOf(&Schema::BalanceParams::FriendGift));
    return true;
}

Task<UserController::SendFriendGiftResult> UserController::SendFriendGift(Schema::UserPtr friendUser) {
    SendFriendGiftResult result;
    if (User.Balance.FriendGift().Value() <= 0) {
        result.error.Details[Connection::HttpTransport::HttpTransportKey_FriendId] =
            Consts::ErrorDetails_FriendGift_No_Friend_Gifts;
        co_return result;
    }

    result = co_await Protocol->SendFriendGift(friendUser);
    if (!result.success) co_return result;

    // Comes before the event, so REMAINING_COUNT tells what is left: sending one of 3 gifts
    // reports 2.
    SpentFriendGift();
    if (_analytics) {
        _analytics->GetEvent(AnalyticsConsts::GIFT_SENT)
            .AddParam(AnalyticsConsts::REMAINING_TIME, result.nextGiftTime)
            .AddParam(AnalyticsConsts::REMAINING_COUNT, User.Balance.FriendGift().Value())
            .AddParam(AnalyticsConsts::RECIPIENT_ID, friendUser->Id)
            .Send();
    }
    co_return result;
}

Task<Connection::HttpTransport::Result<Connection::ServerProtocol::List<Schema::Friendship>>>
UserController::GetAllFriends() {
    return Protocol->GetAllFriends();
}

Task<Schema::UserPtr> UserController::GetFriend(int id) {
    // Copied, because the awaited result is a temporary that ends with this statement.
    const auto friendships = (co_await GetAllFriends()).Value;
    if (!friendships) co_return nullptr;
    for (const auto& friendship : *friendships) {
        if (friendship->Friend && friendship->Friend->Id == id) co_return friendship->Friend;
    }
    co_return nullptr;
}

void UserController::UpdateFriendList() { MainEventHandler::AddToEventStream(GetFriendEvent()); }

Task<bool> UserController::Rename(std::string name) {
    const Schema::UserPtr renamed = co_await Protocol->RenameUser(name, User.Id().Value());
    // The nickname is taken from the server's answer and not from `name`, so the record follows
    // what the server returned.
    if (renamed) User.ChangeNickname(renamed->Nickname);
    co_return renamed != nullptr;
}

Task<bool> UserController::SendFTUEReward(const std::string& key) { return Protocol->SendFtueReward(key); }

void UserController::AddReward(const Schema::RewardPtr& reward) { User.AddReward(reward); }

void UserController::PurchaseCompleted() { User.PurchaseCompleted(); }

void UserController::Dispose(bool disposing) {
    if (disposing) {
        User.Dispose();
        _trainingTicketHashSpent.Dispose();
        _trainingTicketHashes.Dispose();
    }
    BaseController::Dispose(disposing);
}

}  // namespace Lobby::Controller
