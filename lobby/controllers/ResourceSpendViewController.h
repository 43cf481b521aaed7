/// Where a run is paid for: spends a ticket on the server and launches the minigame with the proof.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "minigames/framework/MinigameStates.h"
#include "server/model/Names.h"

class MinigameLaunchArgs;
class MovingPointsReceptacle;

/// The scene's ticket counters list these among their types, so that a spent ticket can fly from them.
struct TicketsCounterTag {};
struct TrainingTicketsCounterTag {};

/// One stands in the lobby and one in each minigame's scene. Input is blocked while a spend is under way.
class ResourceSpendViewController : public Component, public IDependency, public ITypeProvider {
public:
    using OnSuccess = std::function<void()>;
    /// Hears whether a special offer was shown instead. Either callback may be empty.
    using OnFail = std::function<void(bool isSpecialOfferExists)>;

    /// For a challenge run. `specialOfferPlace` chooses the offer for a player without a ticket.
    void SpentTicketAndPlayMinigame(int scheduledGameId, const std::string& specialOfferPlace, OnSuccess onSuccess,
                                    OnFail onFail, const std::string& buttonType);
    void SpentTicketAndPlayMinigame(const Schema::ScheduledGameReactive& scheduledGame,
                                    const std::string& specialOfferPlace, OnSuccess onSuccess, OnFail onFail,
                                    const std::string& buttonType);
    /// For a training run.
    void SpentTrainingTicketAndPlayMinigame(int scheduledGameId, const std::string& specialOfferPlace,
                                            OnSuccess onSuccess, OnFail onFail, const std::string& buttonType);
    void SpentTrainingTicketAndPlayMinigame(const Schema::ScheduledGameReactive& scheduledGame,
                                            const std::string& specialOfferPlace, OnSuccess onSuccess, OnFail onFail,
                                            const std::string& buttonType);

    void BlockInput(bool isBlock);
    /// Where the spent ticket starts its flight; the origin without a counter.
    static Vec3 GetReceptaclePos(const Ref<MovingPointsReceptacle>& receptacle);
    void LogMinigameStartAnalytics(const std::string& minigameName, const std::string& token,
                                   const std::string& buttonType);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    /// A launch leaves input blocked for as long as this scene lasts.
    void OnDestroy() override { BlockInput(false); }

private:
    struct Request {
        MinigameMode mode;
        std::string specialOfferPlace;
        OnSuccess onSuccess;
        OnFail onFail;
        std::string buttonType;
        int scheduledGameId = 0;
        std::string minigameName, minigameKey;
    };

    void Begin(int scheduledGameId, Request request);
    void Begin(const Schema::ScheduledGameReactive& scheduledGame, Request request);
    Task<> SpendAndLaunch(Request request);
    bool HasTicket(MinigameMode mode) const;
    Task<std::shared_ptr<MinigameLaunchArgs>> Spend(MinigameMode mode, int scheduledGameId);
    void Launch(const Request& request, std::shared_ptr<MinigameLaunchArgs> launchArgs);

    Ref<IDependencyContainer> _container;
    Ref<Lobby::Controller::GameFlowController> _gameFlowController;
    Ref<Lobby::Controller::SpecialOffersController> _specialOffersController;
    Ref<Lobby::Controller::ScheduledGamesController> _scheduledGamesController;
    Ref<Lobby::Controller::UserController> _userController;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    bool _isInputBlocked = false;
};
