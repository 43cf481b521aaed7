/// Owns the controllers of the two prize wheels, which the wheels on the screen find by name.
#pragma once

#include "engine/reactive/ObservableDictionary.h"
#include "lobby/controllers/RouletteController.h"

namespace Lobby::Controller {

class RoulettesController : public BaseController {
public:
    using Registry = ObservableDictionary<std::string, Ref<RouletteController>>;

    RoulettesController(const RouletteServices& services, RouletteController::Lots adsLots,
                        RouletteController::Lots premiumLots);

    /// Holds "ads" and "premium".
    const Registry& RouletteControllers() const { return _rouletteControllers; }

private:
    void Add(std::shared_ptr<RouletteController> controller);

    Registry _rouletteControllers;
    std::vector<std::shared_ptr<RouletteController>> _owned;
};

}  // namespace Lobby::Controller
