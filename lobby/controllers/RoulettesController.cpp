/*
 * Builds the two wheel controllers from the same services and files each under its own
 * RouletteName.
 */
#include "lobby/controllers/RoulettesController.h"

#include "lobby/controllers/AdsRouletteController.h"
#include "lobby/controllers/PremiumRouletteController.h"

namespace Lobby::Controller {

RoulettesController::RoulettesController(const RouletteServices& services, RouletteController::Lots adsLots,
                                         RouletteController::Lots premiumLots)
    : BaseController(services.protocol, services.configuration) {
    Add(std::make_shared<AdsRouletteController>(services, std::move(adsLots)));
    Add(std::make_shared<PremiumRouletteController>(services, std::move(premiumLots)));
}

void RoulettesController::Add(std::shared_ptr<RouletteController> controller) {
    _rouletteControllers.Set(controller->RouletteName(), *controller);
    _lifetime.Add(*controller);
    // Moved last, because the lines above dereference the pointer. _owned keeps the object alive
    // for the registry, which holds only a Ref to it.
    _owned.push_back(std::move(controller));
}

}  // namespace Lobby::Controller
