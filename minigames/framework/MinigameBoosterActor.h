/// A timed power-up of a run, and the table of its timings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "minigames/framework/MinigameStates.h"

struct BoosterTiming {
    std::string BoosterName;
    int Tier = 0;
    float Duration = 0;  ///< Seconds.
    float Cooldown = 0;  ///< Seconds.
};

struct MinigameBoosterTimmings {
    std::vector<BoosterTiming> BoosterTimings;
};

class MinigameBoosterActor : public Component {
public:
    enum class States { Ready, Active, Cooldown, Pause, Triggered };

    std::vector<MinigameModificators> _modificators;
    std::string _boosterName;
    bool _canActWithOthers = false;

    const std::vector<MinigameModificators>& Modificators() const { return _modificators; }
    const std::string& BoosterName() const { return _boosterName; }
    bool CanActWithOthers() const { return _canActWithOthers; }
    const Property<States>& State() const { return _state; }
    /// How many the player's wallet holds; none without a wallet.
    const std::optional<Property<int>>& Count() const { return _count; }

protected:
    Property<States> _state{States::Ready};
    std::optional<Property<int>> _count;
};
