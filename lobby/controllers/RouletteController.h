/// What both prize wheels have: their lots and how those are arranged, and the reward of a spin. It draws nothing.
#pragma once

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/reactive/ObservableList.h"
#include "engine/reactive/Property.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/IRouletteWheel.h"
#include "lobby/controllers/Names.h"
#include "server/connection/ServerProtocol.h"
#include "server/model/Reward.h"
#include "server/model/WheelsLot.h"

namespace Lobby::Controller {

/// What either wheel works with.
struct RouletteServices {
    Ref<Connection::ServerProtocol> protocol;
    Schema::ConfigurationPtr configuration;
    Ref<RewardController> rewardController;
    Ref<UserController> userController;
    Ref<TimersController> timersController;
    Ref<ScheduledGamesController> scheduledGamesController;
    Ref<AnalyticsAggregator> analyticsAggregator;
    Ref<IronSourceManager> ironSourceManager;
};

class RouletteController : public BaseController {
public:
    using Lots = std::vector<Schema::WheelsLotPtr>;
    using AnalyticsEvent = Analytics::AnalyticsAggregator::AnalyticsIntermediateEvent;

    static constexpr int MinBonusesForCurrentGame = 2;

    /// The kind of lot that belongs at one position of the wheel.
    struct LotConfig {
        std::string Category;
        std::string Rarity;
    };

    /// The ids of some lots, in the two forms in which a spin names them.
    struct LotIdsStringConverter {
        explicit LotIdsStringConverter(const Lots& lots);

        /// "12,7,30".
        std::string AsString() const;
        std::vector<std::optional<int32_t>> AsIntNullable() const;

        std::vector<int> Ids;
    };

    /// The spin was boosted. The wheel sets it when a spin starts.
    bool Is2XReward = false;
    /// Notified with true each time a new list replaces the lots. They are arranged just afterwards.
    Property<bool> WheelsSelectedLotsReset;

    /// "ads" or "premium".
    virtual std::string RouletteName() const = 0;
    /// The `Source` of this wheel's rewards.
    std::string RewardSourceName() const;

    /// The prize that has arrived and is not collected yet. The "id" of its source data names the lot.
    const Property<Schema::RewardPtr>& Reward() const { return _reward; }
    /// The last spin request failed.
    const Property<bool>& RewardError() const { return _rewardError; }
    const Property<bool>& IsSpinAvailable() const { return _isSpinAvailable; }
    /// In wheel order.
    const ObservableList<Schema::WheelsLotPtr>& WheelsSelectedLots() const { return _wheelsSelectedLots; }

    /// Starts a spin. Its prize arrives in `Reward`.
    virtual void RequestReward(Ref<IRouletteWheel> wheel);
    /// Pays out the current prize, which `reward` becomes when there is none. Gives the amount, 0 on failure.
    int CollectReward(Schema::RewardPtr reward = nullptr);
    void CollectAllRewards();

    /// A fresh list from the server, for `ProcessNewWheelLots`.
    virtual Task<Connection::ServerProtocol::List<Schema::WheelsLot>> GetRouletteWheelLots();
    /// Shuffles the lots onto the wheel, so that neighbours differ in category where they can.
    void ProcessNewWheelLots(Lots lots);
    /// Among all lots configured for this wheel; null when there is none.
    Schema::WheelsLotPtr GetLotById(int id) const;
    /// With a random lot of the kind that the position first had, or with null when there is none.
    void ReplaceLot(int lotIndex);
    void ReplaceLot(int lotIndex, Schema::WheelsLotPtr lot);
    Schema::WheelsLotPtr GetRandomLot(int positionIndex, const std::string& category, const std::string& rarity) const;
    int BoostersCountForCurrentMinigame(int excludeIndex) const;
    Schema::BoosterPtr BoosterFromLot(const Schema::WheelsLotPtr& lot) const;

    using BaseController::Dispose;

protected:
    explicit RouletteController(const RouletteServices& services);
    /// The rest of the construction, which makes virtual calls: the final class's constructor calls it.
    void Initialize(Lots initialLots);

    void Dispose(bool disposing) override;
    virtual AnalyticsEvent GetCollectRewardAnalyticsEvent(const std::string& rewardType, int rewardAmount,
                                                          bool isBoosted);
    virtual void OnReward(const Schema::RewardPtr& reward);
    virtual void OnRewardRemove(const Schema::RewardPtr& reward);
    AnalyticsEvent GetSpinAnalyticsEvent();

    Property<bool> _isSpinAvailable;
    Property<bool> _rewardError;
    Ref<TimersController> _timersController;
    Ref<UserController> _userController;
    Ref<Analytics::AnalyticsAggregator> AnalyticsAggregator;
    Ref<::IronSourceManager> IronSourceManager;

private:
    void ArrangeLots();
    /// One turn of the wheel; true when it moved a lot.
    bool SeparateNeighbours();
    bool IsBoosterOfCurrentMinigame(const Schema::WheelsLotPtr& lot) const;
    int PayOut(Schema::RewardPtr reward);
    void ClearSpin();

    std::vector<LotConfig> _initialLotConfigs;
    Ref<RewardController> _rewardController;
    ObservableList<Schema::WheelsLotPtr> _wheelsSelectedLots;
    Lots _wheelsLotsConfiguration;
    Ref<ScheduledGamesController> _scheduledGamesController;
    Property<Schema::RewardPtr> _reward;
};

}  // namespace Lobby::Controller
