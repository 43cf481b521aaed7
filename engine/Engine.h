/// The vocabulary that nearly every piece of game code needs. Drawing, UI, physics and the rest are included by name.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Property.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Timers.h"
