/// The look of the floating joystick.
#pragma once

#include "engine/ui/FloatingJoystick.h"

namespace kit {

enum class JoystickWays { All, Sideways };

/// `travel` is in screen pixels. The parent should cover the screen.
FloatingJoystick& Joystick(SceneObject& parent, float travel, JoystickWays ways = JoystickWays::All);

}  // namespace kit
