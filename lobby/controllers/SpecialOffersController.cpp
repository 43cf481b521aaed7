/*
 * Decides which special offer runs and when it ends. Definitions come from the remote config;
 * ProcessLogic, run for the main scene once the store is ready, picks the best that fits the
 * place, the player's balance and its cooldown. A change of _activeSpecialOffer stores the offer
 * and starts its timer, so that Load can carry it over a restart. Expiry and purchase both end it
 * through EndActiveSpecialOffer, which marks the cooldown.
 */
#include "lobby/controllers/SpecialOffersController.h"

#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Calendar.h"
#include "engine/time/Timers.h"
#include "expression/Expression.h"
#include "lobby/controllers/GameFlowController.h"
#include "lobby/controllers/RemoteConfigController.h"
#include "lobby/controllers/ServerTimeController.h"
#include "lobby/controllers/StoreController.h"
#include "lobby/controllers/UserController.h"
#include "server/model/ShopItem.h"

namespace Lobby::Controller {

namespace {

constexpr std::string_view CooldownPattern = "MM/dd/yyyy HH:mm:ss";

// Turns "03/05/2024 10:00:00" into "2024-03-05 10:00:00" for Calendar::Parse. The check of the
// length also keeps the substr positions within the text.
std::optional<DateTime> ParseCooldownMark(const std::string& text) {
    if (text.size() != CooldownPattern.size() || text[2] != '/' || text[5] != '/') return std::nullopt;
    return Calendar::Parse(text.substr(6, 4) + '-' + text.substr(0, 2) + '-' + text.substr(3, 2) + text.substr(10));
}

std::string CooldownKey(const SpecialOffer& offer) {
    return SpecialOffersController::SpecialOfferTimeoutPrefix + offer.Uid;
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& text) {
    const auto json = ParseJson(text);
    return json ? Record::FromJson(*json) : std::nullopt;
}

bool IsSet(bool flag) { return flag; }

}  // namespace

SpecialOffersController::SpecialOffersController(Ref<UserController> userController,
                                                 Ref<RemoteConfigController> remoteConfigController,
                                                 Ref<ServerTimeController> timeController,
                                                 Ref<StoreController> storeController,
                                                 Ref<GameFlowController> gameFlowController)
    : _userController(std::move(userController)),
      _remoteConfigController(std::move(remoteConfigController)),
      _timeController(std::move(timeController)),
      _storeController(std::move(storeController)) {
    if (gameFlowController) {
        // Both signals must have come before the first call; after that, each new pass of either
        // one runs the logic again.
        gameFlowController->CurrentSceneName()
            .Filter([](const std::string& scene) { return scene == MainScene; })
            .CombineLatest(_storeController->StoreReady().Filter(&IsSet), [](auto&, auto&) { return Unit(); })
            .Subscribe([this] { ProcessLogic(MainScene); })
            .AddTo(_disposable);
    }
    _storeController->ShopRewardToProcess()
        .Subscribe([this](const Schema::RewardPtr& reward) { OnShopReward(reward); })
        .AddTo(_disposable);
    _remoteConfigController->Synchronized().Filter(&IsSet).Subscribe([this] { ReadDefinitions(); }).AddTo(_disposable);
    // Read before the subscription below, since OnActiveOfferChanged, if called with null, clears
    // the very text that Load needs.
    Load();
    _activeSpecialOffer.Subscribe([this](const ActiveSpecialOfferPtr& active) { OnActiveOfferChanged(active); })
        .AddTo(_disposable);
}

void SpecialOffersController::ReadDefinitions() {
    _specialOffers.clear();
    for (const auto& [key, value] : _remoteConfigController->GetEnumerator()) {
        const bool isOneTime = key.starts_with(OneTimeOffersPrefix);
        if (!isOneTime && !key.starts_with(SpecialOfferPrefix)) continue;
        if (auto offer = ReadRecord<SpecialOffer>(value.Value())) {
            offer->OneTimeOffer = isOneTime;
            (isOneTime ? _oneTimeOffers : _specialOffers).push_back(std::move(*offer));
        }
    }
}

// One-time offers go first and are only announced, so they can appear while a regular offer runs
// and do not replace it. A regular one starts only when none is running; at its exact EndTime the
// old one no longer counts.
bool SpecialOffersController::ProcessLogic(const std::string& place) {
    const DateTime now = _timeController->Now();
    if (const SpecialOffer* offer = ChooseOffer(_oneTimeOffers, place)) {
        _oneTimeOffer.Emit(std::make_shared<Controller::ActiveSpecialOffer>(*offer, now, place));
        return true;
    }
    if (_activeSpecialOffer.Value() && _activeSpecialOffer.Value()->EndTime > now) return false;

    const SpecialOffer* offer = ChooseOffer(_specialOffers, place);
    if (!offer) return false;
    _activeSpecialOffer.Set(std::make_shared<Controller::ActiveSpecialOffer>(*offer, now, ""));
    return true;
}

// The >= lets the later of two equals win: priorities 5, 7, 7 give the third. The pointer leads
// into the given vector, so it must be used before that changes; ProcessLogic copies the offer at
// once.
const SpecialOffer* SpecialOffersController::ChooseOffer(const std::vector<SpecialOffer>& offers,
                                                         const std::string& place) const {
    const SpecialOffer* best = nullptr;
    for (const SpecialOffer& offer : offers) {
        if (CheckConditions(offer, place) && (!best || offer.Priority >= best->Priority)) best = &offer;
    }
    return best;
}

bool SpecialOffersController::CheckConditions(const SpecialOffer& offer, const std::string& place) const {
    return offer.CheckPlace(place) && IsConditionMet(offer.Condition) && !IsCoolingDown(offer);
}

// Writes the balances into the text and evaluates it: "Tickets < 5" with 3 tickets becomes "3<5".
// A result that is no bool, or an expression that throws, counts as not met.
bool SpecialOffersController::IsConditionMet(std::string condition) const {
    const Schema::BalanceReactive& wallet = _userController->User.Balance;
    // The longer name goes first, as it contains the shorter.
    condition = Strings::Replace(condition, "TrainingTickets", std::to_string(wallet.TrainingTicket().Value()));
    condition = Strings::Replace(condition, "Tickets", std::to_string(wallet.Ticket().Value()));
    condition = Strings::Replace(condition, "Spins", std::to_string(wallet.Spin().Value()));
    std::erase(condition, ' ');

    try {
        const Expressions::Value result = Expressions::Expression().Evaluate(std::move(condition));
        return std::holds_alternative<bool>(result) && std::get<bool>(result);
    } catch (const std::exception&) {
        return false;
    }
}

// With a Timeout of 0 any mark blocks for good, whatever it says. Otherwise an offer that ended at
// 10:00 with a Timeout of 3600 may return at 11:00 sharp; a mark that cannot be parsed does not
// block.
bool SpecialOffersController::IsCoolingDown(const SpecialOffer& offer) const {
    const std::string mark = StoredSettings::GetText(CooldownKey(offer));
    if (mark.empty()) return false;
    if (offer.Timeout == 0) return true;
    const auto ended = ParseCooldownMark(mark);
    return ended && *ended + std::chrono::seconds(offer.Timeout) > _timeController->Now();
}

void SpecialOffersController::OnActiveOfferChanged(const ActiveSpecialOfferPtr& active) {
    // The old offer's timer goes first, or it would end the new offer early.
    _scheduledDisposable.Dispose();
    StoredSettings::SetText(ActiveSpecialOfferPrefsKey, active ? ToJsonText(active->ToJson()) : "");
    if (!active) return;

    // Counted from the server's present time, so an hour's offer reloaded after 40 minutes gets a
    // timer of 1200 seconds.
    const double secondsLeft = TotalSeconds(active->EndTime - _timeController->Now());
    _scheduledDisposable = After(secondsLeft, Clock::Real).Subscribe([this] { EndActiveSpecialOffer(); });
}

void SpecialOffersController::EndActiveSpecialOffer() {
    const ActiveSpecialOfferPtr active = _activeSpecialOffer.Value();
    if (!active) return;
    // Marked before the offer is cleared, so whoever reacts to the change already finds it cooling
    // down.
    StoredSettings::SetText(CooldownKey(active->Offer), Calendar::Format(_timeController->Now(), CooldownPattern));
    _scheduledDisposable.Dispose();
    _activeSpecialOffer.Set(nullptr);
}

void SpecialOffersController::Load() {
    const auto stored = ReadRecord<Controller::ActiveSpecialOffer>(StoredSettings::GetText(ActiveSpecialOfferPrefsKey));
    if (!stored) return;
    // Set even if it has expired, because EndActiveSpecialOffer takes the offer from there to
    // write its cooldown mark.
    _activeSpecialOffer.Set(std::make_shared<Controller::ActiveSpecialOffer>(*stored));
    if (stored->EndTime < _timeController->Now()) EndActiveSpecialOffer();
}

// A purchase ends only the offer whose Name is that of the bought item, and the cooldown then
// starts at once, not at EndTime.
void SpecialOffersController::OnShopReward(const Schema::RewardPtr& reward) {
    const Schema::ShopItemPtr item = _storeController->ExtractShopItemFromReward(reward);
    const ActiveSpecialOfferPtr& active = _activeSpecialOffer.Value();
    if (item && active && active->Offer.Name == item->Name) EndActiveSpecialOffer();
}

void SpecialOffersController::Dispose() {
    _activeSpecialOffer.Dispose();
    _disposable.Dispose();
    _oneTimeOffer.Dispose();
    _scheduledDisposable.Dispose();
}

}  // namespace Lobby::Controller
