/// Plays the dunk game by touch: it runs round the ring of springboards to the one in front of the hoop, runs in over
/// it, and steers the flight so that it drops through the rim. Told to miss, it steers every flight away instead.
#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "tools/drive/TestPlayer.h"

class SceneObject;

namespace Dunk {

class DunkPlayer : public TestPlayer {
public:
    explicit DunkPlayer(bool missesOnPurpose = false) : _missesOnPurpose(missesOnPurpose) {}

    void Play(Finger& finger) override;

private:
    /// The way to steer on the ground, in the world; zero to stand.
    Vec3 RunningWay(Vec3 position, Vec3 hoopFront);
    static float RouteLength(Vec3 here, Vec3 board);
    static float GapTowards(Vec3 here, Vec3 board);
    Vec3 FlyingWay(Vec3 position, Vec3 velocity, Vec3 rim) const;
    void Steer(Finger& finger, Vec3 way, float courtHeading);

    bool _missesOnPurpose;
    Ref<SceneObject> _board;  ///< The springboard it is running for.
    bool _isRunningIn = false;
    bool _wasJumping = false;
    double _landedAt = -10;
};

}  // namespace Dunk
