/*
 * Takes a request to play, pays for it with a ticket and starts the minigame. The public spend
 * methods differ only in mode and in how the game is given; they meet in Begin, which completes
 * the request and hands it to SpendAndLaunch. That either gets a proof through Spend and goes on
 * to Launch, or ends in onFail, after trying a special offer if the wallet had no ticket. Input is
 * blocked when SpendAndLaunch starts and given back on failure. DependencyInitialize must run
 * first, since it fetches the services used here.
 */
#include "lobby/controllers/ResourceSpendViewController.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/SpecialOffersController.h"
#include "lobby/controllers/UserController.h"
#include "minigames/framework/MinigameLaunchArgs.h"
#include "ui/flights/MovingPointsReceptacle.h"

using namespace Lobby::Controller;

void ResourceSpendViewController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _container = container;
    _gameFlowController = container.GetService<GameFlowController>();
    _specialOffersController = container.GetService<SpecialOffersController>();
    _userController = container.GetService<UserController>();
    _scheduledGamesController = container.GetService<ScheduledGamesController>();
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();
}

void ResourceSpendViewController::SpentTicketAndPlayMinigame(int scheduledGameId, const std::string& specialOfferPlace,
                                                             OnSuccess onSuccess, OnFail onFail,
                                                             const std::string& buttonType) {
    // The game's id, name and key keep their defaults until Begin has the game itself.
    Begin(scheduledGameId, {MinigameMode::Challenge, specialOfferPlace, onSuccess, onFail, buttonType});
}

void ResourceSpendViewController::SpentTicketAndPlayMinigame(const Schema::ScheduledGameReactive& scheduledGame,
                                                             const std::string& specialOfferPlace, OnSuccess onSuccess,
                                                             OnFail onFail, const std::string& buttonType) {
    Begin(scheduledGame, {MinigameMode::Challenge, specialOfferPlace, onSuccess, onFail, buttonType});
}

void ResourceSpendViewController::SpentTrainingTicketAndPlayMinigame(int scheduledGameId,
                                                                     const std::string& specialOfferPlace,
                                                                     OnSuccess onSuccess, OnFail onFail,
                                                                     const std::string& buttonType) {
    Begin(scheduledGameId, {MinigameMode::Training, specialOfferPlace, onSuccess, onFail, buttonType});
}

void ResourceSpendViewController::SpentTrainingTicketAndPlayMinigame(const Schema::ScheduledGameReactive& scheduledGame,
                                                                     const std::string& specialOfferPlace,
                                                                     OnSuccess onSuccess, OnFail onFail,
                                                                     const std::string& buttonType) {
    Begin(scheduledGame, {MinigameMode::Training, specialOfferPlace, onSuccess, onFail, buttonType});
}

void ResourceSpendViewController::Begin(int scheduledGameId, Request request) {
    if (const auto game = _scheduledGamesController->GetByID(scheduledGameId)) {
        Begin(*game, std::move(request));
    } else if (request.onFail) {
        // An id that the schedule does not know fails before input is blocked. No offer has been
        // tried, hence false.
        request.onFail(false);
    }
}

void ResourceSpendViewController::Begin(const Schema::ScheduledGameReactive& scheduledGame, Request request) {
    // Copied, because the schedule may be rebuilt while the server answers.
    request.scheduledGameId = scheduledGame.Id().Value();
    request.minigameName = scheduledGame.Minigame.Name().Value();
    request.minigameKey = scheduledGame.Minigame.Key().Value();
    SpendAndLaunch(std::move(request));
}

Task<> ResourceSpendViewController::SpendAndLaunch(Request request) {
    BlockInput(true);
    bool isSpecialOfferExists = false;
    std::shared_ptr<MinigameLaunchArgs> launchArgs;
    try {
        if (HasTicket(request.mode)) {
            launchArgs = co_await Spend(request.mode, request.scheduledGameId);
        } else {
            // Without a ticket nothing is spent, and the result lets onFail know whether an offer
            // took the place of the run.
            isSpecialOfferExists = _specialOffersController->ProcessLogic(request.specialOfferPlace);
        }
    } catch (const std::exception& error) {
        // An exception ends like a refusal: launchArgs stays null, so the code below frees input
        // and calls onFail.
        Log::Warning("The ticket could not be spent: {}", error.what());
    }
    if (launchArgs) co_return Launch(request, launchArgs);

    // This comes before onFail, because a callback that starts another spend blocks input again,
    // and freeing it afterwards would undo that.
    BlockInput(false);
    if (request.onFail) request.onFail(isSpecialOfferExists);
}

bool ResourceSpendViewController::HasTicket(MinigameMode mode) const {
    const Schema::BalanceReactive& wallet = _userController->User.Balance;
    // Spend makes the same split by mode, so the two must agree on which ticket a mode uses.
    return (mode == MinigameMode::Challenge ? wallet.Ticket() : wallet.TrainingTicket()).Value() > 0;
}

/// Null, after telling the player, when the server gave no valid proof.
Task<std::shared_ptr<MinigameLaunchArgs>> ResourceSpendViewController::Spend(MinigameMode mode, int scheduledGameId) {
    const auto launchArgs = std::make_shared<MinigameLaunchArgs>(mode, scheduledGameId);
    std::shared_ptr<RewardHash> proof;
    if (mode == MinigameMode::Challenge) {
        proof = co_await _userController->SpentTicket();
        // A challenge passes on only the hash text, while a training run passes on the whole proof
        // object.
        if (proof) launchArgs->SetTicketHash(proof->Hash);
    } else {
        proof = launchArgs->TrainingTicketHash = co_await _userController->SpentTrainingTicket();
    }
    // A proof can arrive and still be marked invalid. The filled launchArgs is then dropped, and
    // SpendAndLaunch takes the null as a failure.
    if (proof && proof->valid) co_return launchArgs;

    _gameFlowController->RewardHashNotValid(proof ? proof->rewardType : "Ticket");
    co_return nullptr;
}

void ResourceSpendViewController::Launch(const Request& request, std::shared_ptr<MinigameLaunchArgs> launchArgs) {
    const bool isChallenge = request.mode == MinigameMode::Challenge;
    // The ticket is already spent here, so this is news of the payment, not of a loaded minigame.
    if (request.onSuccess) request.onSuccess();
    LogMinigameStartAnalytics(request.minigameName, isChallenge ? "ticket" : "training", request.buttonType);

    // The counter serves only as the start of the ticket's flight.
    const Service counter =
        _container->GetService(isChallenge ? typeid(TicketsCounterTag) : typeid(TrainingTicketsCounterTag));
    const auto view = std::make_shared<ResourceLoadingViewData>(isChallenge ? "ticket" : "trainingTicket",
                                                                GetReceptaclePos(counter.As<MovingPointsReceptacle>()));
    _gameFlowController->PlayMinigame(request.minigameName, request.minigameKey, view, std::move(launchArgs));
}

void ResourceSpendViewController::BlockInput(bool isBlock) {
    // Input is enabled again only if this object had blocked it. When OnDestroy calls with false
    // and _isInputBlocked is already false, the event system is left alone, so a block set
    // elsewhere is not lifted.
    if (isBlock || _isInputBlocked) EventSystem::Current().SetEnabled(!isBlock);
    _isInputBlocked = isBlock;
}

Vec3 ResourceSpendViewController::GetReceptaclePos(const Ref<MovingPointsReceptacle>& receptacle) {
    // Going through Vec2 drops the depth: a counter at (3, 4, 7) gives (3, 4, 0).
    return receptacle ? Vec3(Vec2(receptacle->MovingRect().Position()), 0) : Vec3(0);
}

void ResourceSpendViewController::LogMinigameStartAnalytics(const std::string& minigameName, const std::string& token,
                                                            const std::string& buttonType) {
    if (!_analyticsAdapter) return;
    // An empty minigame name is sent as a missing value, not as empty text.
    _analyticsAdapter->GetEvent("minigame_start_button_click")
        .AddParam("button_type", buttonType)
        .AddParam("token", token)
        .AddParam("minigamename", minigameName.empty() ? std::nullopt : std::optional(minigameName))
        .Send();
}
