/// Gives each new ball one firework look of several: a shape, trail colours and the effects of its launch and end.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class ParticleSystem;
class PoolableEffect;
struct Mesh;

namespace CitySmash {

class BallBehaviour;

struct FireWorkType {
    std::shared_ptr<Mesh> fireworkMesh;
    Gradient fireworkGradient;
    Ref<PoolableEffect> fireworkExplosionVFXPrefab;
    Ref<PoolableEffect> fireworkLaunchVFXPrefab;
};

class FireWorkConstructor : public Component {
public:
    Ref<MeshRenderer> _targetMesh;
    Ref<ParticleSystem> _targetPS;
    std::vector<FireWorkType> _fireworkTypes;
    Ref<BallBehaviour> _ball;
    Ref<SceneObject> _targetVFX;  ///< Not used.

    void OnCreate() override;
};

}  // namespace CitySmash
