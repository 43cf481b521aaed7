/// The texts that rise from the action and fade: "+10".
#pragma once

#include "engine/math/Math.h"

class FloatingText;

/// A template for Instantiate, whose copies face the main camera and remove themselves. `size` is in world units, and
/// `drift` in units a second.
FloatingText& BonusTextTemplate(float size, Vec3 drift, float seconds = 1.1f);
