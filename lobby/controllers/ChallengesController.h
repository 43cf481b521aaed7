/// Owns one controller for each enabled challenge, and looks after their gold prizes and the local best scores.
#pragma once

#include "engine/reactive/ObservableDictionary.h"
#include "lobby/controllers/ChallengeController.h"
#include "lobby/controllers/Names.h"

namespace Lobby::Controller {

class ChallengesController : public BaseController {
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
    /// Stores the winner's address on the server, then collects that challenge's prize. May be tried again.
    Task<> SubmitEmail(std::string email, std::string type);

    /// A challenge run counts for the daily challenge, any other for the weekly. True when the server took it.
    Task<bool> SubmitScore(const MinigameCommons::IMinigameLaunchArgs& launchArgs, const std::string& minigameName,
                           int points);
    void SaveEnterMinigameTime(DateTime time);
    /// Forces a request for that challenge's leaderboard.
    void GetChallengeLeaderboard(const std::string& pChallengeName, bool pFilterFriends, bool pShowPrevious);

    /// The best score on this device, by minigame key.
    static int GetLocalScore(const std::string& pGameName);
    static void SubmitLocalScore(const std::string& pGameName, int points);

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    void Add(std::shared_ptr<ChallengeController> owned);
    void OnPeriodStarted(const std::string& type, const std::string& periodKey);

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
