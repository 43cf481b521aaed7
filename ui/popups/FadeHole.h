/// Cuts the popup stack's round hole, which the global shader values describe, into the graphic on its object.
#pragma once

#include "engine/scene/Component.h"

class FadeHole : public Component {
public:
    /// In screen pixels, the centre from the middle of the screen.
    static constexpr auto CenterName = "_TransparencyCenter";
    static constexpr auto RadiusName = "_TransparencyRadius";
    static constexpr float ClosedRadius = 0.1f;

    void OnCreate() override;
    void OnLateFrame() override;
};
