/// Keeps the switch of the first-time tips.
#pragma once

#include "app/wiring/Dependency.h"

namespace Ftue {

class FtueManager : public Component, public ITypeProvider {
public:
    bool IsFtueEnabled() const { return !_isFtueDisabledByUser; }
    void ToggleFtueDisabled(bool isDisabled, bool /*sendEventInGameMessage*/, bool /*sendForAnalytics*/) {
        _isFtueDisabledByUser = isDisabled;
    }

private:
    bool _isFtueDisabledByUser = true;
};

}  // namespace Ftue
