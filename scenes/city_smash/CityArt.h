/// The city's pieces: the goose and its bazooka, the fireworks, the buildings and their mascots, the stage and the
/// park. Each builder returns what the run's components need to know of it.
#pragma once

#include <vector>

#include "minigames/city_smash/LevelManager.h"

class PoolableEffect;
class ParticleSystem;

namespace CitySmash {

class BallBehaviour;
class ForestController;
class PlatformController;
class PlayerController;

/// The pooled effects that several pieces share.
struct CityEffects {
    Ref<PoolableEffect> buildingHit, bounce, launch, mascotPop;
    std::vector<Ref<PoolableEffect>> fireworkBursts;
};

CityEffects BuildEffects();

/// The goose at the near edge, with its bazooka, muzzle and feather burst.
PlayerController& BuildGoose(Ref<ParticleSystem>& featherBurst);
BallBehaviour& FireworkTemplate(const CityEffects& effects);

/// Five tiers of city blocks, easiest first.
std::vector<std::vector<Ref<PlatformController>>> PlatformTemplates(const CityEffects& effects);
/// Five tiers of arrow walls, easiest first.
std::vector<std::vector<Ref<SceneObject>>> ArrowTemplates();
SceneObject& WallsTemplate();

/// The ground, the street round the stage, and the skyline; the stage's own animator.
Animator& BuildStage();
/// The goose's zone, with the gap in the near wall.
void BuildDeathZone();
ForestController& BuildPark();

}  // namespace CitySmash
