#pragma once

#include "engine/graphics/Frame.h"
#include "engine/scene/Component.h"

/// The daylight of a scene: a warm sun and a cool fill from the sky, which leave no side of a model dark.
struct Daylight {
    Vec3 towardsSun{-0.4f, 0.8f, -0.5f};
    Color sun{0.44f, 0.38f, 0.24f};
    Color fromSky{0.69f, 0.72f, 0.83f};
    Color fromGround{0.6f, 0.57f, 0.66f};
};

/// A gradient behind everything, fixed to the screen.
struct SkyGradient {
    Color top = Color::Hex(0x4FB2FF);
    Color bottom = Color::Hex(0xDAF2FF);
    float horizon = 0;  ///< The fraction of the screen's height below which it is all `bottom`.
};

/// The light, fog and sky of a scene. The first active one counts; a scene without one gets the defaults.
class Atmosphere : public Component {
public:
    Daylight light;
    Fog fog;
    SkyGradient sky;

    /// The one that counts, added to the scene if there is none.
    static Atmosphere& Current();
};
