#pragma once

#include <memory>

#include "platform/PlatformService.h"

enum class HapticPulse { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

/// The phone's haptic feedback: `IHaptics::Current().Play(HapticPulse::Success)`.
class IHaptics : public PlatformService<IHaptics> {
public:
    static std::shared_ptr<IHaptics> MakeStandIn();

    virtual void Play(HapticPulse pulse) = 0;
};
