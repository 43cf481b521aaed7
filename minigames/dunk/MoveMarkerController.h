/// The arrow beside the character that shows which way the finger steers it.
#pragma once

#include "engine/scene/Component.h"

class FloatingJoystick;

namespace Dunk {

class MoveMarkerController : public Component {
public:
    Ref<FloatingJoystick> moveController;
    Ref<SceneObject> playerTransform;
    float distance = 3;  ///< From the character's middle.
    Vec3 dir{0};

    /// Leaves alone a value below 0.001.
    void ApplyParams(float scale, float dist);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Dunk
