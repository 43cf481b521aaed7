/// What each set dresses its hazards as. The kinds move and hurt alike everywhere, so the sizes are fixed.
#pragma once

#include "engine/graphics/Model.h"

namespace Zavrik {

struct HazardModels {
    Model swinger;  ///< Centred, about 0.9 in radius.
    Model crosser;  ///< 2.2 long in x, 1.6 high and 1.5 deep. Like those below, it stands on its origin.
    Model press;    ///< 2.6 wide, 1.3 high and 2.2 deep.
    Model blade;    ///< From its hinge at the origin to x = 4.8, with its edge along y = 0.
    Model pylon;    ///< One end of an arc, 2 high.
    Model bollard;  ///< 0.5 in radius and 1.7 high.
    Model faller;   ///< About 2 each way.
    Model hurdle;   ///< What a trampoline carries the goose over: low, and as wide as the lane.
};

HazardModels StudioHazards();
HazardModels BackstageHazards();
HazardModels CityHazards();
HazardModels KitchenHazards();
HazardModels SpaceHazards();

// Parts that several sets share.

/// Four wheels for a crosser.
Model Wheels(Color tyre, Color hub, float radius = 0.3f);
/// A band of slanted warning stripes, `width` along x and centred, that faces -z.
Model WarningStripes(float width, float height, Color first, Color second);
/// The outline of a saw's teeth, pointing down to y = 0, under a back of this height.
std::vector<Vec2> SawOutline(float fromX, float toX, float height, int teeth);

}  // namespace Zavrik
