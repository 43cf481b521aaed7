/// Whether runs begin with the rules. The lobby's settings popup switches it.
#pragma once

#include "engine/core/ClassWide.h"

struct MinigameTutorials {
    static inline ClassWide<bool> enabled{true};
};
