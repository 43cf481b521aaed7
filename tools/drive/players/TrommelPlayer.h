/// Plays the trommel by one rule: hold the joystick and swing the jet onto the stone that will escape first, red ones
/// before the others.
#pragma once

#include "tools/drive/TestPlayer.h"

namespace TrommelGame {

class TrommelPlayer : public TestPlayer {
public:
    /// Aims this many degrees away from the chosen stone: 180 makes a player who lets the stones go.
    explicit TrommelPlayer(float missDegrees = 0) : _missDegrees(missDegrees) {}

    void Play(Finger& finger) override;

private:
    float _missDegrees;
};

}  // namespace TrommelGame
