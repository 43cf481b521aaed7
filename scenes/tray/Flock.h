/// The player: a goose on a golden tray, with goslings on little ones behind her.
#pragma once

#include "engine/graphics/Model.h"

class PoolableObject;
class SceneObject;

namespace TrayGame {

/// Sits on the origin and looks along +x.
Model GoslingModel(Color down);
SceneObject& PlayerTemplate();
PoolableObject& ItemTemplate();

}  // namespace TrayGame
