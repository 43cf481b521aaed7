/// The signed-in player: the observable record and wallet, spending through the server, and the proofs of spends.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "engine/reactive/ObservableDictionary.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"
#include "minigames/framework/SpendProofs.h"
#include "server/connection/ServerProtocol.h"
#include "server/model/IWalletOwner.h"
#include "server/model/UserReactive.h"

namespace Lobby::Controller {

class UserController : public BaseController, public IWalletOwner, public ITypeProvider {
public:
    using RewardHash = Controller::RewardHash;
    using TrainingTicketHash = Controller::TrainingTicketHash;
    using TrainingProofs = ObservableDictionary<std::string, std::shared_ptr<TrainingTicketHash>>;
    using SendFriendGiftResult = Connection::ServerProtocol::SendFriendGiftResult;

    UserController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                   const Schema::UserPtr& user, Ref<ServerTimeController> serverTimeController,
                   const std::vector<Schema::ActionTransactionPtr>& actionTransactions,
                   Ref<Analytics::AnalyticsAggregator> analytics);

    Schema::UserReactive User;

    const Schema::BalanceReactive& Wallet() const override { return User.Balance; }
    TypeList GetTypes() const override { return OwnTypeAnd<IWalletOwner>(); }

    // Spending. The wallet changes only once the server has agreed.

    /// True when it was spent.
    Task<bool> ReduceBalance(Schema::BalanceParams balanceParams);
    /// Null when the server refuses. A reply without a `valid` proof tells of no spend, and leaves the wallet as it is.
    Task<std::shared_ptr<RewardHash>> SpentTicket();
    Task<std::shared_ptr<TrainingTicketHash>> SpentTrainingTicket();
    /// The name is that of a count, such as "UniversalTimeSlow".
    void SpendBooster(const std::string& boosterName);

    // Proofs. Each is handed out once; the text is empty when none is held.

    std::string UseSpinHash();
    std::string UseChallengeTicketHash();
    std::string UseTrainingTicketHash(const std::string& rouletteName);
    /// The same texts, kept for a request that may have to go again.
    std::string PeekSpinHash() const;
    std::string PeekTrainingTicketHash(const std::string& rouletteName) const;
    bool IsTrainingBoostAvailable(const std::string& rouletteType) const;
    /// Drops the training proofs of other periods, and gives this period to those that have none.
    void ResetTrainingTicketHashes(const std::string& periodKey);
    /// By wheel name.
    const TrainingProofs& TrainingTicketHashes() const { return _trainingTicketHashes; }
    /// Once for each proof that was dropped because its period had ended.
    const Observable<>& TrainingTicketHashSpent() const { return _trainingTicketHashSpent; }

    // Friends

    /// Takes one gift out of the wallet, without a request. Always true.
    bool SpentFriendGift();
    Task<SendFriendGiftResult> SendFriendGift(Schema::UserPtr friendUser);
    Task<Connection::HttpTransport::Result<Connection::ServerProtocol::List<Schema::Friendship>>> GetAllFriends();
    /// From a fresh friend list; null when it has no such friend.
    Task<Schema::UserPtr> GetFriend(int id);
    /// Announces on the event bus that the friend list has changed.
    void UpdateFriendList();

    // Profile and rewards

    /// True when it succeeded.
    Task<bool> Rename(std::string name);
    /// True when it succeeded.
    Task<bool> SendFTUEReward(const std::string& key);
    void AddReward(const Schema::RewardPtr& reward);
    void PurchaseCompleted();

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    void RestoreTrainingTicketHashes(const std::vector<Schema::ActionTransactionPtr>& actionTransactions);
    void AdoptSocialName();
    /// Takes what was spent off the wallet, when the proof of it is valid.
    template <class Proof>
    std::shared_ptr<Proof> Charge(const Schema::BalanceParams& spent, std::shared_ptr<Proof> proof) {
        if (proof->valid) User.Balance.ReduceBalance(spent);
        return proof;
    }
    std::shared_ptr<TrainingTicketHash> TakeTrainingTicketHash(const Json& reply);

    Ref<ServerTimeController> _serverTimeController;
    std::shared_ptr<RewardHash> _spinHash;
    std::shared_ptr<RewardHash> _ticketHash;
    TrainingProofs _trainingTicketHashes;
    Ref<Analytics::AnalyticsAggregator> _analytics;
    Subject<> _trainingTicketHashSpent;
};

}  // namespace Lobby::Controller
