/// Reads the knife waves that a designer tunes in target_hit/waves.json.
#pragma once

#include <memory>

#include "minigames/target_hit/Waves.h"

namespace TargetHit {

std::shared_ptr<Data> LoadWaves(const std::string& assetName = "target_hit/waves.json");

}  // namespace TargetHit
