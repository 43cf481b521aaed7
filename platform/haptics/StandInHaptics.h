#pragma once

#include <optional>

#include "platform/haptics/IHaptics.h"

/// Haptics on a desktop, which has nothing to shake: it only remembers the last pulse.
class StandInHaptics : public IHaptics {
public:
    std::optional<HapticPulse> lastPulse;

    void Play(HapticPulse pulse) override { lastPulse = pulse; }
};
