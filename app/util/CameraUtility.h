/// Whether one particular camera has something in view.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

namespace CameraUtility {

inline bool IsObjectVisible(const Camera& camera, const Renderer& renderer) {
    return camera.Sees(renderer.WorldBounds());
}

}  // namespace CameraUtility
