/// Marks the walls of a platform.
#pragma once

#include "engine/scene/Component.h"

class CityWalls : public Component {};
