#pragma once

#include "platform/tilt/ITilt.h"

/// A desktop has no accelerometer: it lies flat, face up, unless a test tilts it.
class StandInTilt : public ITilt {
public:
    Vec3 acceleration{0, 0, -1};

    Vec3 Acceleration() const override { return acceleration; }
};
