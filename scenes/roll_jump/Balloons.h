/// The balloons of the roll-jump column, and the launch bunch that carries the ball at each start.
#pragma once

#include "minigames/roll_jump/PlatformGenerator.h"

class Text;

namespace RollJumpGame {

class PlatformController;

/// How far apart the balloons stand, and how far to either side of the middle.
inline constexpr float BalloonSpacing = 5;
inline constexpr float BalloonSpread = 3.5f;

/// Three balloons holding a little springboard. It never scores or bursts.
PlatformController& LaunchBalloons();
/// The plain balloon that the column starts with.
SceneObject& StartBalloonTemplate();
/// The weighted table of balloons, by score.
std::vector<PlatformInfo> BalloonTable();
/// Every fifth balloon brings a cloud behind the column.
SceneObject& CloudTemplate();
/// A ribbon across the column with the number of the best climb's last balloon. It waits out of sight until the
/// generator moves it to that balloon.
SceneObject& RecordMarker(Ref<Text>& number);

}  // namespace RollJumpGame
