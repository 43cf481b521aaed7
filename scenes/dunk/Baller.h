/// The dunk game's character: a basketball on sneakers, with its flames, its steering arrow and its clips.
#pragma once

#include "minigames/dunk/PlayerController.h"

namespace Dunk {

/// The ball's middle is the object's origin, this high above the floor when it stands.
inline constexpr float BallerRadius = 0.6f;

PlayerController& BuildBaller(Vec3 start);

}  // namespace Dunk
