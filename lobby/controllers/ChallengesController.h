/// Owns one controller for each enabled challenge, and looks after their gold prizes and the local best scores.
#pragma once

#include "app/wiring/ITypeProvider.h"
#include "engine/reactive/ObservableDictionary.h"
#include "lobby/controllers/ChallengeController.h"
#include "lobby/controllers/Names.h"
#include "minigames/framework/IChallengeScores.h"

namespace Lobby::Controller {

class ChallengesController : public BaseController, public IChallengeScores, public ITypeProvider {
public:
    using Registry = ObservableDictionary<std::string, Ref<ChallengeController>>;

    ChallengesController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                         const std::vector<Schema::ChallengePtr>& challenges,
                         Ref<ServerTimeController> serverTimeController, Ref<RewardController> rewardController,
                         Ref<UserController> userController, Ref<InboxController> inboxController);

    /// By type. Both run from the shortest challenge to the longest.
    const Registry& ChallengeControllers() const { return _challengeControllers; }
    const ObservableList<std::string>& ChallengeTypes() const { return _challengeTypes; }
    /// The type of each challenge whose next period starts.
    const Observable<std::string>& OnChallengePeriodStarts() const { return _onChallengePeriodStarts; }

    /// Empty when there is none.
    Ref<ChallengeController> GetChallengeController(const std::string& type) const;
    /// Keeps a literal from being taken for a flag.
    Ref<ChallengeController> GetChallengeController(const char* type) const;
    /// The daily one, or the first that is not.
    Ref<ChallengeController> GetChallengeController(bool isDaily) const;

    /// The challenges whose gold prize is waiting, then each whose prize arrives.
    Observable<Ref<ChallengeController>> ObserveGoldRewards() const;
    /// Stores the winner's address on the server, then collects that challenge's prize. True when both are done (or
    /// there was no prize to collect); otherwise the prize waits, and it may be tried again.
    Task<bool> SubmitEmail(std::string email, std::string type);

    /// A challenge run counts for the daily challenge, any other for the weekly. True when the server took it.
    Task<bool> SubmitScore(const MinigameCommons::IMinigameLaunchArgs& launchArgs, const std::string& minigameName,
                           int points);
    /// The end of a challenge run: a score that the server does not take is offered to the player to send again.
    void SendRunScore(Ref<IMinigameLaunchArgs> launchArgs, std::string minigameKey, int points) override;
    void SaveEnterMinigameTime(DateTime time);
    /// Forces a request for that challenge's leaderboard.
    void GetChallengeLeaderboard(const std::string& pChallengeName, bool pFilterFriends, bool pShowPrevious);

    /// The best score on this device, by minigame key.
    static int GetLocalScore(const std::string& pGameName);
    static void SubmitLocalScore(const std::string& pGameName, int points);

    TypeList GetTypes() const override { return OwnTypeAnd<IChallengeScores>(); }
    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    void Add(std::shared_ptr<ChallengeController> owned);
    void OnPeriodStarted(const std::string& type, const std::string& periodKey);
    Task<> SendRunScoreOrTell(Ref<IMinigameLaunchArgs> launchArgs, std::string minigameKey, int points);

    std::vector<std::shared_ptr<ChallengeController>> _owned;
    Registry _challengeControllers;
    ObservableDictionary<Ref<ChallengeController>, Schema::RewardPtr> _goldRewards;
    ObservableList<std::string> _challengeTypes;
    Subject<std::string> _onChallengePeriodStarts;
    Ref<RewardController> _rewardController;
    Ref<UserController> _userController;
    Ref<InboxController> _inboxController;
};

}  // namespace Lobby::Controller
