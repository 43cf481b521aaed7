/// Picks one of the court's camera stands when the scene is made, and tells the steering and the hint which way the
/// court then faces.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Dunk {

class HintController;
class PlayerController;

class CameraPositionController : public Component {
public:
    Ref<HintController> hint;
    Ref<SceneObject> cameraRoot;  ///< The camera's rig.
    Ref<PlayerController> player;
    std::vector<Ref<SceneObject>> cameraPositions;  ///< The stands to choose from.

    void OnCreate() override;
};

}  // namespace Dunk
