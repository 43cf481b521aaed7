/*
 * Lets a camera's culling mask decide which objects it is shown.
 */
#include "engine/graphics/Drawable.h"

#include "engine/graphics/Camera.h"

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.SeesLayer(Object().Layer()); }
