/// Plays the city by timing its shots: it fires one firework at a time, when a bounce off the arrows as they will stand
/// then sends the ball into a building and not back at the goose.
#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "tools/drive/TestPlayer.h"

class SceneObject;

namespace CitySmash {

class CitySmashPlayer : public TestPlayer {
public:
    void Play(Finger& finger) override;

    /// Whether a ball fired now would meet a building before the goose's zone, by the present scene.
    bool IsGoodShot();
    /// Learns how fast each arrow turns; once a frame.
    void WatchArrows();

private:
    /// Each arrow's turn in the last frame, in degrees a second.
    std::map<const SceneObject*, float> _arrowSpeeds;
    std::map<const SceneObject*, float> _arrowAngles;
    double _nextShotTime = 0;
};

}  // namespace CitySmash
