/// The tray's particle effects, as templates.
#pragma once

#include "engine/particles/ParticleSettings.h"

class PoolableEffect;
class SceneObject;

namespace TrayGame {

PoolableEffect& SplashEffect(int drops);
PoolableEffect& FeathersEffect();
PoolableEffect& CrashEffect();
PoolableEffect& CollectEffect();
/// The spray behind a sliding head.
SceneObject& WakeTemplate();
/// Looks along +z, and is inactive until it is wanted.
SceneObject& PowerWaveTemplate();
ParticleSettings ShockRing();

}  // namespace TrayGame
