/// The moment in a frame at which clips and particles advance: after the routines and before OnLateFrame.
#pragma once

#include <functional>

#include "engine/core/Subscription.h"

/// Calls `step` in every animate phase until the subscription ends. An error is logged under the owner's name.
Subscription EveryAnimatePhase(const Tracked& owner, std::function<void()> step);
