/*
 * Lays out a wheel's lots, refills single positions and turns rewards of the wheel's source into
 * payouts. Initialize places the lots, gathers the configured lots of this wheel, then follows the
 * reward controller: OnReward stores a reward in _reward, and CollectReward passes it to PayOut,
 * which collects it, clears _reward and sends analytics. _wheelsSelectedLots is what lies on the
 * wheel, by position, while look-ups by id and random picks search _wheelsLotsConfiguration.
 * RouletteName selects both the configured lots and the reward source; it is virtual, so the
 * constructor leaves it to Initialize.
 */
#include "lobby/controllers/RouletteController.h"

#include <fmt/ranges.h>

#include "app/text/Consts.h"
#include "app/util/RandomChoice.h"
#include "engine/core/Log.h"
#include "lobby/controllers/RewardController.h"
#include "lobby/controllers/ScheduledGamesController.h"
#include "lobby/controllers/TimersController.h"
#include "lobby/controllers/UserController.h"
#include "server/model/Configuration.h"

namespace Lobby::Controller {

using Schema::RewardPtr;
using Schema::WheelsLotPtr;

namespace {

constexpr int NoLot = -1;

// A missing member and one that does not convert are told apart only in the log; id starts as
// NoLot for both.
int LotIdOf(const Schema::Reward& reward) {
    constexpr auto key = RewardController::SourceData_Key_Id;
    const Json* member = FindMember(reward.SourceData, key);
    int id = NoLot;
    if (!member || !ReadJson(*member, id)) {
        Log::Error("RouletteController failed to find {} in {}:{} [{}]", key, reward.Id, ToJsonText(reward.SourceData),
                   member ? "not a whole number" : "no such member");
    }
    return id;
}

}  // namespace

// Null lots, which ReplaceLot can leave on a wheel, are skipped. An index into Ids is therefore
// not always a wheel position.
RouletteController::LotIdsStringConverter::LotIdsStringConverter(const Lots& lots) {
    for (const WheelsLotPtr& lot : lots) {
        if (lot) Ids.push_back(lot->Id);
    }
}

std::string RouletteController::LotIdsStringConverter::AsString() const {
    return fmt::format("{}", fmt::join(Ids, ","));
}

// Every element holds a value; the optional is only the element type.
std::vector<std::optional<int32_t>> RouletteController::LotIdsStringConverter::AsIntNullable() const {
    return {Ids.begin(), Ids.end()};
}

RouletteController::RouletteController(const RouletteServices& services)
    : BaseController(services.protocol, services.configuration),
      _timersController(services.timersController),
      _userController(services.userController),
      AnalyticsAggregator(services.analyticsAggregator),
      IronSourceManager(services.ironSourceManager),
      _rewardController(services.rewardController),
      _scheduledGamesController(services.scheduledGamesController) {}

void RouletteController::Initialize(Lots initialLots) {
    ProcessNewWheelLots(std::move(initialLots));
    // Without a configuration the stock stays empty, so GetLotById finds nothing.
    if (Configuration) {
        std::ranges::copy_if(Configuration->WheelsLots, std::back_inserter(_wheelsLotsConfiguration),
                             [&](const WheelsLotPtr& lot) { return lot->Type == RouletteName(); });
    }
    ArrangeLots();

    // Removals are followed before ObserveRewards is subscribed to, because that hands over the
    // pending rewards first and a subscriber may collect one on the spot. In the other order such
    // a removal would go unheard and _reward would keep a collected prize.
    _rewardController->Rewards()
        .Removed()
        .Subscribe([this](const auto& change) { OnRewardRemove(change.value); })
        .AddTo(_lifetime);
    _rewardController
        ->ObserveRewards([source = RewardSourceName()](const RewardPtr& reward) { return reward->Source == source; })
        .Subscribe([this](const RewardPtr& reward) { OnReward(reward); })
        .AddTo(_lifetime);
}

std::string RouletteController::RewardSourceName() const {
    return RouletteName() + RewardController::RewardSourceSuffix_Roulette;
}

Task<Connection::ServerProtocol::List<Schema::WheelsLot>> RouletteController::GetRouletteWheelLots() {
    return Protocol->GetRouletteWheelLots(RouletteName());
}

void RouletteController::ProcessNewWheelLots(Lots lots) {
    IListExtensions::Shuffle(lots);
    _wheelsSelectedLots.Clear();
    for (const WheelsLotPtr& lot : lots) _wheelsSelectedLots.Add(lot);
    // The value is true from the first list on, so it is the notification that carries the news,
    // not a change of value.
    WheelsSelectedLotsReset.SetAndNotify(true);
    ArrangeLots();
}

void RouletteController::ArrangeLots() {
    // The number of passes is limited because some wheels cannot be settled: when all lots share
    // one category, each pass swaps and reports a change.
    for (int pass = 0; pass < _wheelsSelectedLots.Count(); ++pass) {
        if (!SeparateNeighbours()) break;
    }
    for (const WheelsLotPtr& lot : _wheelsSelectedLots) {
        _initialLotConfigs.push_back({lot->Category, lot->RarityCategory});
    }
}

// A lot that matches its right neighbour changes places with its left one, and later steps of the
// pass see the result. Categories A, B, B, C: at index 1 the two B meet, so indexes 0 and 1 swap,
// which gives B, A, B, C. The rest of the pass finds no match, and neither does the next pass,
// which returns false.
bool RouletteController::SeparateNeighbours() {
    const int count = _wheelsSelectedLots.Count();
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        // A copy of the pointer, as position i is overwritten before the lot is stored at its new
        // place.
        const WheelsLotPtr lot = _wheelsSelectedLots[i];
        if (lot->Category != _wheelsSelectedLots[(i + 1) % count]->Category) continue;
        // Adding count keeps the left operand from going negative: with 4 lots, index 0 gives 3.
        const int previous = (i + count - 1) % count;
        _wheelsSelectedLots.Set(i, _wheelsSelectedLots[previous]);
        _wheelsSelectedLots.Set(previous, lot);
        changed = true;
    }
    return changed;
}

WheelsLotPtr RouletteController::GetLotById(int id) const {
    const auto found = std::ranges::find(_wheelsLotsConfiguration, id, &Schema::WheelsLot::Id);
    return found == _wheelsLotsConfiguration.end() ? nullptr : *found;
}

void RouletteController::ReplaceLot(int lotIndex) {
    // The kind comes from the record made by ArrangeLots and not from the lot now there, so a
    // position that holds null can be refilled. at throws for an index without a record.
    const LotConfig& kind = _initialLotConfigs.at(lotIndex);
    ReplaceLot(lotIndex, GetRandomLot(lotIndex, kind.Category, kind.Rarity));
}

void RouletteController::ReplaceLot(int lotIndex, WheelsLotPtr lot) {
    _wheelsSelectedLots.Set(lotIndex, std::move(lot));
}

WheelsLotPtr RouletteController::GetRandomLot(int positionIndex, const std::string& category,
                                              const std::string& rarity) const {
    // The position being refilled does not count, since its lot is about to go. With boosters of
    // the current minigame at 1 and 4 only, refilling 1 counts one, below the minimum of 2, so
    // just such boosters qualify; refilling 6 counts two, and any booster of the rarity will do.
    const bool onlyCurrentGame = category == Consts::RouletteLots_Booster &&
                                 BoostersCountForCurrentMinigame(positionIndex) < MinBonusesForCurrentGame;
    Lots candidates;
    for (const WheelsLotPtr& lot : _wheelsLotsConfiguration) {
        if (lot->Category != category || lot->RarityCategory != rarity) continue;
        if (!onlyCurrentGame || IsBoosterOfCurrentMinigame(lot)) candidates.push_back(lot);
    }
    return ListExtension::RandomObject(candidates);
}

int RouletteController::BoostersCountForCurrentMinigame(int excludeIndex) const {
    int count = 0;
    for (int i = 0; i < _wheelsSelectedLots.Count(); ++i) {
        if (i != excludeIndex && IsBoosterOfCurrentMinigame(_wheelsSelectedLots[i])) ++count;
    }
    return count;
}

bool RouletteController::IsBoosterOfCurrentMinigame(const WheelsLotPtr& lot) const {
    const Schema::BoosterPtr booster = BoosterFromLot(lot);
    return booster && booster->MinigameKey == _scheduledGamesController->CurrentMinigameName();
}

Schema::BoosterPtr RouletteController::BoosterFromLot(const WheelsLotPtr& lot) const {
    // Null and non-booster lots give null, which lets BoostersCountForCurrentMinigame pass over
    // every position without checks of its own.
    if (!lot || lot->Category != Consts::RouletteLots_Booster || !Configuration) return nullptr;
    const auto boosters = Configuration->GetBoosterByName(lot->Material);
    return boosters.empty() ? nullptr : boosters.front();
}

void RouletteController::RequestReward(Ref<IRouletteWheel> /*wheel*/) {}

void RouletteController::OnReward(const RewardPtr& reward) {
    // A later reward takes the place of an uncollected one here. The earlier one stays pending in
    // the reward controller, where CollectAllRewards still finds it.
    _reward.Set(reward);
    _rewardError.Set(false);
}

void RouletteController::OnRewardRemove(const RewardPtr& reward) {
    // Compared by identity, so the removal of another reward leaves the current prize alone.
    if (reward == _reward.Value()) _reward.Set(nullptr);
    _rewardError.Set(false);
}

int RouletteController::CollectReward(RewardPtr reward) {
    try {
        RewardPtr current = _reward.Value();
        // A current reward without source data cannot name its lot, so the argument replaces it;
        // with no argument either, nothing is collected.
        if (!current || current->SourceData.is_null()) {
            if (!reward) return 0;
            current = reward;
            _reward.Set(current);
        }
        // When both exist and differ, both are collected, but the amount returned is that of the
        // current one.
        if (reward && reward != current) _rewardController->CollectNoAwait(reward->Id, true);
        return PayOut(current);
    } catch (const std::exception& error) {
        Log::Error("RouletteController CollectReward encountered an exception {}", error.what());
        return 0;
    }
}

// The reward is held by value, so it outlives the clearing of _reward during collection.
int RouletteController::PayOut(RewardPtr reward) {
    const int lotId = LotIdOf(*reward);
    if (!reward->Balance) {
        Log::Error("RouletteController has no balance in {}", reward->Id);
        return 0;
    }
    // Only the first non-empty entry counts: amounts of 50 and 3 give 50. An empty balance gives 0
    // and is still collected, whereas a null one ends the payout above.
    const auto counts = reward->Balance->GetNotEmptyPairs();
    const int amount = counts.empty() ? 0 : counts.front().second;

    _rewardController->CollectNoAwait(reward->Id, true);
    ClearSpin();

    // The lot is needed only for its Material in the event. The reward has been collected by now,
    // so an unknown id costs the event, and CollectReward turns the exception into 0.
    const WheelsLotPtr lot = GetLotById(lotId);
    if (!lot) throw std::out_of_range(fmt::format("No lot has the id {}", lotId));
    GetCollectRewardAnalyticsEvent(lot->Material, amount, Is2XReward).Send();
    return amount;
}

void RouletteController::CollectAllRewards() {
    // A snapshot is walked because each collected reward leaves the live list at once. Reversed,
    // it runs from newest to oldest.
    std::vector<RewardPtr> pending = _rewardController->Rewards().Snapshot();
    std::ranges::reverse(pending);
    for (const RewardPtr& reward : pending) {
        if (reward->Source == RewardSourceName()) _rewardController->CollectNoAwait(reward->Id, true);
    }
    ClearSpin();
}

void RouletteController::ClearSpin() {
    _reward.Set(nullptr);
    _rewardError.Set(false);
}

// The event is returned unsent; sending it is up to the caller.
RouletteController::AnalyticsEvent RouletteController::GetSpinAnalyticsEvent() {
    return AnalyticsAggregator->GetEvent(RouletteName() + AnalyticsConsts::ROULETTE_PARTIAL_SPIN_FIELD)
        .AddParam(AnalyticsConsts::X2_BUTTON, _userController->IsTrainingBoostAvailable(RouletteName()));
}

RouletteController::AnalyticsEvent RouletteController::GetCollectRewardAnalyticsEvent(const std::string& rewardType,
                                                                                      int rewardAmount,
                                                                                      bool isBoosted) {
    const TimeSpan timeLeft = _timersController->GetFreeTicketTimeLeft();
    return AnalyticsAggregator->GetEvent(RouletteName() + AnalyticsConsts::WHEEL_PARTIAL_COLLECT_FIELD)
        .AddParam(AnalyticsConsts::FREE_TICKET_TIMER,
                  timeLeft == TimeSpan::zero() ? AnalyticsConsts::NONE : Analytics::ParameterText(timeLeft))
        .AddParam(AnalyticsConsts::SPIN_REWARD_NAME, rewardType)
        .AddParam(AnalyticsConsts::SPIN_REWARD_AMOUNT, rewardAmount)
        .AddParam(AnalyticsConsts::X2_BUTTON, isBoosted);
}

void RouletteController::Dispose(bool disposing) {
    if (disposing) _wheelsSelectedLots.Dispose();
    BaseController::Dispose(disposing);
}

}  // namespace Lobby::Controller
