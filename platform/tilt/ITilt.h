#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "platform/PlatformService.h"

/// The phone's accelerometer: `ITilt::Current().Acceleration().x` leans left below 0 and right above.
class ITilt : public PlatformService<ITilt> {
public:
    static std::shared_ptr<ITilt> MakeStandIn();

    /// In units of gravity, in the device's axes: x to the right of the screen, y up it, z out of it.
    virtual Vec3 Acceleration() const = 0;
};
