/// A water gauge of an earlier trommel.
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Curve.h"

class Image;

namespace TrommelGame {

/// A water gauge that nothing fills.
class TrommelUIWaterBar : public Component {
public:
    Ref<SceneObject> waterBar, waterBarMask, waterBar2, waterBarMask2;
    Ref<Image> mask1, mask2;
    Curve curve1, curve2;
    float speed1 = 10, speed2 = -10;

    void UpdateWaterBar() {}
};

}  // namespace TrommelGame
