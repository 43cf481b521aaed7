/// Plays roll-jump as a steady person would: it keeps the ball over the highest balloon that the bounce can still
/// clear, and waits out the rocket over the middle of the column.
#pragma once

#include <optional>

#include "tools/drive/TestPlayer.h"

namespace RollJumpGame {

class SnakeMovement;

class RollJumpPlayer : public TestPlayer {
public:
    void Play(Finger& finger) override;

    /// The x that the ball should be over now, for a bounce that rises to `apex`; none when there is nothing to aim
    /// at.
    static std::optional<float> Aim(const SnakeMovement& ball, float apex);
    /// Drags so that the ball heads for `x`, by one move of the finger.
    static void SteerTo(Finger& finger, const SnakeMovement& ball, float x);

private:
    float _apex = 0;  ///< The top of the present bounce, which stays the same as the ball falls.
    float _aim = 0;
};

}  // namespace RollJumpGame
