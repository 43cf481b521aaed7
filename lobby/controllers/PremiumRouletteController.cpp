/*
 * Runs one spin of the premium wheel from payment to result. RequestReward starts Spin, which pays
 * one spin unless the user controller still holds an unused spin proof, sends the proofs to the
 * server and tells the wheel how it went. A proof outlives a request that ends in an error, so the
 * next RequestReward picks it up. Availability therefore depends on both the balance and that
 * proof.
 */
#include "lobby/controllers/PremiumRouletteController.h"

#include "app/text/Consts.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "lobby/controllers/UserController.h"

namespace Lobby::Controller {

PremiumRouletteController::PremiumRouletteController(const RouletteServices& services, Lots lots)
    : RouletteController(services) {
    Initialize(std::move(lots));
    Spins().Subscribe([this] { UpdateSpinAvailability(); }).AddTo(_lifetime);
}

std::string PremiumRouletteController::RouletteName() const { return Consts::RouletteType_Premium; }

const Property<int>& PremiumRouletteController::Spins() const { return _userController->User.Balance.Spin(); }

void PremiumRouletteController::RequestReward(Ref<IRouletteWheel> wheel) {
    GetSpinAnalyticsEvent().AddParam(AnalyticsConsts::SPINS_COUNT, WrappingSubtract(Spins().Value(), 1)).Send();
    if (wheel) Spin(std::move(wheel));
}

void PremiumRouletteController::UpdateSpinAvailability() {
    // With a balance of 0 and a proof still held this gives true, so an unanswered spin can be
    // repeated.
    _isSpinAvailable.Set(Spins().Value() > 0 || !_userController->PeekSpinHash().empty());
}

Task<> PremiumRouletteController::Spin(Ref<IRouletteWheel> wheel) {
    // A spin whose request got no answer is spent but not spun: its proof goes again, and nothing more is spent.
    if (_userController->PeekSpinHash().empty()) {
        Schema::BalanceParams price;
        price.Spin = 1;
        // When the balance cannot be reduced, the spin ends here and the server is not asked for a
        // result.
        if (!co_await _userController->ReduceBalance(price)) {
            co_return FailSpin(wheel, LocalizationKeys::Error_Roulette_SpinFailed);
        }
    }

    const auto lotIds = LotIdsStringConverter(WheelsSelectedLots().Snapshot()).AsIntNullable();
    // The proofs are only peeked at, so an error leaves both in place for the next attempt.
    const auto reply = co_await Protocol->SpinRoulette(lotIds, _userController->PeekSpinHash(),
                                                       _userController->PeekTrainingTicketHash(RouletteName()));
    // Proofs that the server has seen are used, whether it spun or refused.
    if (!reply.Error) {
        _userController->UseSpinHash();
        _userController->UseTrainingTicketHash(RouletteName());
    }
    // The constructor subscribes to the balance alone, so a change in the held proof has to be
    // taken up here.
    UpdateSpinAvailability();
    // A reply with neither an error nor a value also fails, but by now its proofs have been used.
    if (!reply.Value) co_return FailSpin(wheel, LocalizationKeys::Error_Roulette_SpinResult);
    if (wheel) wheel->SpinRequestSucceeded();
}

void PremiumRouletteController::FailSpin(const Ref<IRouletteWheel>& wheel, const char* messageKey) {
    _rewardError.Set(true);

    MessageEvent message;
    message.text = TextProvider::Translate(messageKey);
    message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_OK)};
    MainEventHandler::AddToEventStream(std::move(message));

    if (wheel) wheel->SpinFailed();
}

RouletteController::AnalyticsEvent PremiumRouletteController::GetCollectRewardAnalyticsEvent(
    const std::string& rewardType, int rewardAmount, bool isBoosted) {
    return RouletteController::GetCollectRewardAnalyticsEvent(rewardType, rewardAmount, isBoosted)
        .AddParam(AnalyticsConsts::SPINS_COUNT, Spins().Value());
}

}  // namespace Lobby::Controller
