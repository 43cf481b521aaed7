/// The dunk camera: it trails the character over the court at a fixed height, and leans its view the way the
/// character is steered.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace Dunk {

class CameraController : public Component {
public:
    Ref<SceneObject> followTarget;
    float followDamping = 0.3f;  ///< Seconds.
    float horizontalOffset = 10;
    float verticalOffset = 10;
    Curve horOffsetCurve = Curve::Linear(), vertOffsetCurve = Curve::Linear();  ///< Lean by steering, 0..1.
    float offsetDamping = 0.15f;
    Vec2 zoomRange{0, 20};
    Vec2 zoomThresholdRange{5, 20};
    float zoomDamping = 0.15f;
    Ref<SceneObject> offsetRoot;  ///< The child that leans.
    Ref<SceneObject> zoomRoot;    ///< Its child that zooms.

    Vec3 startOffset{0};
    Vec3 followDampingVel{0}, offsetDampingVel{0};
    Vec3 curFollow{0};
    float zoomDampingVel = 0;
    float curZoom = 0;

    void OnStart() override;
    void OnLateFrame() override;
};

}  // namespace Dunk
