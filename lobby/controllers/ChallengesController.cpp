/*
 * Builds a controller for each playable challenge type and ties it to rewards, inbox and user
 * data. The constructor filters and sorts the records, then Add registers each controller and
 * subscribes to its gold rewards and its period key. A new period key runs through OnPeriodStarted
 * to the listeners, and a gold reward waits in _goldRewards until SubmitEmail has collected it.
 * Run scores enter at SendRunScore, which passes them to SubmitScore and offers a retry when that
 * gives false.
 */
#include "lobby/controllers/ChallengesController.h"

#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "engine/reactive/PresentAndFuture.h"
#include "engine/storage/StoredSettings.h"
#include "lobby/controllers/InboxController.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/ServerContext.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"

namespace Lobby::Controller {

using Schema::ChallengePtr;
using Schema::RewardPtr;

namespace {

// Part of the stored key, so a change here would leave the best scores already on the device
// unread.
constexpr auto BestScoreKeySuffix = "_HighestScore";

/// Those that can be played, shortest first; equally long ones keep their order.
std::multimap<int, ChallengePtr> ByDuration(const std::vector<ChallengePtr>& challenges) {
    // A multimap sorts by key and keeps insertion order among equal keys: durations 7, 1, 7 come
    // out as 1, the first 7, the second 7.
    std::multimap<int, ChallengePtr> playable;
    for (const ChallengePtr& challenge : challenges) {
        // The null test must come before the others, which dereference the record. HasPeriods
        // keeps out the records for which the ChallengeController constructor throws; one such
        // record would otherwise stop the construction of all the challenges.
        if (challenge && challenge->Enabled && ChallengeController::HasPeriods(*challenge)) {
            playable.emplace(challenge->Duration, challenge);
        }
    }
    return playable;
}

void ReportNoChallenges() {
    MessageEvent message;
    message.text = TextProvider::Translate(LocalizationKeys::Error_NoChallenges);
    message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_Quit)};
    message.onComplete = &ServerContext::QuitGame;
    MainEventHandler::AddToEventStream(std::move(message));
}

}  // namespace

ChallengesController::ChallengesController(Ref<Connection::ServerProtocol> protocol,
                                           Schema::ConfigurationPtr configuration,
                                           const std::vector<ChallengePtr>& challenges,
                                           Ref<ServerTimeController> serverTimeController,
                                           Ref<RewardController> rewardController, Ref<UserController> userController,
                                           Ref<InboxController> inboxController)
    : BaseController(std::move(protocol), std::move(configuration)),
      _rewardController(std::move(rewardController)),
      _userController(std::move(userController)),
      _inboxController(std::move(inboxController)) {
    for (const auto& [duration, challenge] : ByDuration(challenges)) {
        // One controller per type. As the records come shortest first, the shortest of a type
        // wins: of two daily records with durations 1 and 2, the second is skipped.
        if (_challengeControllers.Contains(challenge->Type)) continue;
        Add(std::make_shared<ChallengeController>(Protocol, Configuration, challenge, serverTimeController,
                                                  _rewardController, _userController));
    }
    // Construction still completes with no controllers, so the lookups below must cope with an
    // empty registry. The message's only button quits the game.
    if (_challengeControllers.empty()) ReportNoChallenges();
}

void ChallengesController::Add(std::shared_ptr<ChallengeController> owned) {
    // _owned holds the shared pointer that keeps the controller alive, so it is filled before the
    // registry and the handlers get their Ref.
    const Ref<ChallengeController> controller = *_owned.emplace_back(std::move(owned));
    const std::string type = controller->Challenge.Type().Value();
    _challengeControllers.Set(type, controller);

    const std::string goldSource = RewardController::RewardSourceByChallenge(type);
    // goldSource is captured by value because the filter is used long after Add has returned.
    _rewardController->ObserveRewards([goldSource](const RewardPtr& reward) { return reward->Source == goldSource; })
        .Subscribe([this, controller](const RewardPtr& reward) {
            // The first reward is kept while it waits. A later one for the same challenge neither
            // replaces it nor shows up as a new entry in ObserveGoldRewards.
            if (!_goldRewards.Contains(controller)) _goldRewards.Set(controller, reward);
        })
        .AddTo(_lifetime);

    // The type is announced only after the registry holds its controller, so a listener that
    // reacts to the new type can look the controller up at once. The period subscription comes
    // last for the same reason.
    _challengeTypes.Add(type);
    controller->PeriodKey()
        .Subscribe([this, type](const std::string& periodKey) { OnPeriodStarted(type, periodKey); })
        .AddTo(_lifetime);
}

void ChallengesController::OnPeriodStarted(const std::string& type, const std::string& periodKey) {
    // Listeners hear of every type's new period; the inbox request and the ticket reset below
    // follow the daily period alone.
    _onChallengePeriodStarts.Emit(type);
    if (type != ChallengeType::Daily) return;
    _inboxController->RequestInbox();
    _userController->ResetTrainingTicketHashes(periodKey);
}

Ref<ChallengeController> ChallengesController::GetChallengeController(const std::string& type) const {
    const auto* controller = _challengeControllers.Find(type);
    return controller ? *controller : nullptr;
}

Ref<ChallengeController> ChallengesController::GetChallengeController(const char* type) const {
    // A null name must be caught here, as building a std::string from a null pointer is undefined
    // behaviour.
    return type ? GetChallengeController(std::string(type)) : nullptr;
}

Ref<ChallengeController> ChallengesController::GetChallengeController(bool isDaily) const {
    // The comparison serves both flags: with true it matches the daily type, with false the first
    // other one. Given daily, weekly and monthly controllers, false yields the weekly one, since
    // the registry runs from shortest to longest.
    for (const auto& [type, controller] : _challengeControllers) {
        if ((type == ChallengeType::Daily) == isDaily) return controller;
    }
    return nullptr;
}

Observable<Ref<ChallengeController>> ChallengesController::ObserveGoldRewards() const {
    // The lambda holds a Ref and tests it, so running it after this controller is gone gives an
    // empty list.
    const auto waiting = [self = Ref(this)] {
        std::vector<Ref<ChallengeController>> controllers;
        if (!self) return controllers;
        for (const auto& [controller, reward] : self->_goldRewards) controllers.push_back(controller);
        return controllers;
    };
    const auto arriving = _goldRewards.Added().Map([](const auto& change) { return change.key; });
    return PresentAndFuture<Ref<ChallengeController>>(waiting, arriving);
}

// The strings are taken by value because a coroutine outlives the caller's arguments once it
// suspends.
Task<bool> ChallengesController::SubmitEmail(std::string email, std::string type) {
    if (!_userController) co_return false;
    const Ref<ChallengeController> controller = GetChallengeController(type);
    // This call and Collect below give true on failure, the reverse of this method's own result.
    // The address goes first: when it fails, the prize is left untouched.
    const bool emailFailed = co_await Protocol->SubmitEmail(email, _userController->User.Id().Value());
    if (emailFailed) co_return false;
    if (!_goldRewards.Contains(controller)) co_return true;

    // The reward controller tells the server until it takes the prize; a prize that it holds no more stays here until
    // the next address, whose collection then finds nothing left to collect.
    const bool collectionFailed = co_await _rewardController->Collect(_goldRewards.At(controller)->Id, true);
    if (!collectionFailed) _goldRewards.Remove(controller);
    co_return !collectionFailed;
}

Task<bool> ChallengesController::SubmitScore(const IMinigameLaunchArgs& launchArgs, const std::string& minigameName,
                                             int points) {
    const bool isChallenge = launchArgs.Mode() == MinigameMode::Challenge;
    if (const auto controller = GetChallengeController(isChallenge ? ChallengeType::Daily : ChallengeType::Weekly)) {
        return controller->SubmitScore(launchArgs, minigameName, points);
    }
    // With no controller for the wanted type, the caller gets a task already finished with false.
    // A run that ends this way leads to the same retry box as a refused score.
    const Promise<bool> notSent;
    notSent.SetResult(false);
    return notSent.GetTask();
}

void ChallengesController::SendRunScore(Ref<IMinigameLaunchArgs> launchArgs, std::string minigameKey, int points) {
    // SendRunScoreOrTell dereferences launchArgs without a test, so null has to stop here.
    if (launchArgs) SendRunScoreOrTell(std::move(launchArgs), std::move(minigameKey), points);
}

Task<> ChallengesController::SendRunScoreOrTell(Ref<IMinigameLaunchArgs> launchArgs, std::string minigameKey,
                                                int points) {
    // The run's scene may be gone by the time that the server answers, but the message boxes stand above every scene.
    if (co_await SubmitScore(*launchArgs, minigameKey, points)) co_return;
    TwoButtonMessageEvent message;
    message.text = TextProvider::Translate(LocalizationKeys::Error_ScoreNotSent);
    message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_Retry),
                            TextProvider::Translate(LocalizationKeys::Error_ScoreNotSent_Leave)};
    // The box can outlast this controller, hence the test of self. The key and the points are
    // copied, so a retry sends the same run, and it goes through SendRunScore to have launchArgs
    // tested again. A further refusal puts up another box.
    message.onComplete = [self = Ref(this), launchArgs, minigameKey, points] {
        if (self) self->SendRunScore(launchArgs, minigameKey, points);
    };
    MainEventHandler::AddToEventStream(std::move(message));
}

void ChallengesController::SaveEnterMinigameTime(DateTime time) {
    // Each challenge gets the moment, whichever of them the coming run will count for.
    for (const auto& controller : _owned) controller->SaveEnterMinigameTime(time);
}

void ChallengesController::GetChallengeLeaderboard(const std::string& pChallengeName, bool pFilterFriends,
                                                   bool pShowPrevious) {
    if (const auto controller = GetChallengeController(pChallengeName)) {
        controller->RequestLeaderboard(pFilterFriends, pShowPrevious, /*pForce=*/true);
    }
}

int ChallengesController::GetLocalScore(const std::string& pGameName) {
    return StoredSettings::GetInt(pGameName + BestScoreKeySuffix);
}

void ChallengesController::SubmitLocalScore(const std::string& pGameName, int points) {
    // The stored value never falls: with 120 stored, a run of 90 writes 120 again and a run of 150
    // writes 150.
    StoredSettings::SetInt(pGameName + BestScoreKeySuffix, std::max(points, GetLocalScore(pGameName)));
}

void ChallengesController::Dispose(bool disposing) {
    if (disposing) {
        // The controllers go first and the base last, so the collections and the subject that
        // their handlers write to are still in place while each controller shuts down.
        for (const auto& controller : _owned) controller->Dispose();
        _challengeControllers.Dispose();
        _goldRewards.Dispose();
        _onChallengePeriodStarts.Dispose();
        _challengeTypes.Dispose();
    }
    BaseController::Dispose(disposing);
}

}  // namespace Lobby::Controller
