/// Spins its object while something loads.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Time.h"

class LoadingIndicator : public Component {
public:
    /// Degrees a second; negative is clockwise.
    float _rotationSpeed = -180;

    void OnLateFrame() override { Object().Rotate({0, 0, _rotationSpeed * Time::Delta()}); }
};
