/// The boosters that a game's scene keeps for its runs, as children of one object.
#pragma once

#include <string>

#include "minigames/framework/MinigameBoosterActor.h"

struct BoosterRack {
    SceneObject& parent;
    std::string gameKey;  ///< The minigame key under which the wallet counts the boosters.
    float cooldown = 0;   ///< Real seconds, the same for each.

    /// Named as the wallet names it, it acts on `modificator` for `seconds` of game time.
    template <class Booster>
    Booster& Add(const char* name, MinigameModificators modificator, float seconds) const {
        auto& booster = parent.AddChild(name).AddComponent<Booster>();
        booster._gameName = gameKey;
        booster._boosterName = name;
        booster._modificators = {modificator};
        booster.Init({.Duration = seconds, .Cooldown = cooldown});
        return booster;
    }
};
