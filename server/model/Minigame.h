/// A minigame on offer; its key is the name of its scene.
#pragma once

#include "server/model/MinigameFields.h"

namespace Lobby::Model::Generated {

struct Minigame : MinigameFields {
    Minigame() = default;
    Minigame(std::string pDescription, std::string pKey, std::string pName)
        : MinigameFields{.Description = std::move(pDescription), .Key = std::move(pKey), .Name = std::move(pName)} {}
};

}  // namespace Lobby::Model::Generated
