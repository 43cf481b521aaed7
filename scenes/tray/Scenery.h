/// The land around the flume: meadows, desert and a factory yard.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

class SceneObject;

namespace TrayGame {

/// One for each of EnvironmentTypes, and named after it. A transition is half of one scenery and half of the next.
std::vector<Ref<SceneObject>> EnvironmentTemplates();

}  // namespace TrayGame
