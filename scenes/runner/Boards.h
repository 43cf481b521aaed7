/// The boards that are held up in front of the camera: the clapperboard, the fanfare and the streak's tally.
#pragma once

class FloatingText;
class SceneObject;

namespace Zavrik {

class ClapperboardController;
class LevelUpdateFanfare;

ClapperboardController& AddClapperboard(SceneObject& camera);
LevelUpdateFanfare& AddFanfare(SceneObject& camera);
FloatingText& AddStreakText(SceneObject& camera);

}  // namespace Zavrik
