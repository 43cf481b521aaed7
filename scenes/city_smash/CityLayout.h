/// Where things stand in the city: the play is flat, at one height above a ground at y = 0, under a fixed camera.
#pragma once

#include "engine/math/Math.h"

namespace CitySmash {

/// The height at which every ball flies.
inline constexpr float BallY = 0.8f;
inline constexpr float BallRadius = 0.3f;
inline constexpr float BallSpeed = 12;
/// A storey, so that the last one still meets the balls.
inline constexpr float FloorHeight = 1.3f;

/// The goose stands at the near edge, looking along +z, on the line of the city's middle.
inline constexpr Vec3 GoosePosition{0, 0, 1};
inline constexpr Vec3 MuzzlePosition{0.45f, BallY, 1.9f};

// The walled stage.
inline constexpr float StageHalfWidth = 5.2f;
inline constexpr float StageNear = 2.4f;
inline constexpr float StageFar = 17.2f;
/// The gap in the near wall, in front of the goose, through which a ball comes back at it.
inline constexpr float GooseGapHalfWidth = 1.2f;

}  // namespace CitySmash
