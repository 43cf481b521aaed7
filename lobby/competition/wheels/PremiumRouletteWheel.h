/// The prize wheel that costs spins.
#pragma once

#include "engine/scene/Component.h"

class PremiumRouletteWheel : public Component {
public:
    void OnAppeared() {}
    void OnDisabled() {}
};
