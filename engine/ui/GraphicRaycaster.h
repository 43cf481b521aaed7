#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Lets the graphics of the canvas beside it be touched. Every canvas, root or nested, needs its own.
class GraphicRaycaster : public Component {
public:
    /// The objects of this canvas's graphics under a screen point, topmost first.
    std::vector<Ref<SceneObject>> Raycast(Vec2 screenPoint) const;
};
