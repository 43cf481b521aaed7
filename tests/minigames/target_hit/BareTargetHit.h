/// The target-hit game without its art or its run controller: a camera, a target of three rings (5, 3 and 1 points,
/// radii 1, 2 and 3, only the bullseye starred) four units up at the origin, a chef's rail fifteen units back, and a
/// plain knife to throw.
#pragma once

#include "engine/physics/PhysicsBody.h"
#include "minigames/target_hit/GameController.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetZones.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "tests/support/EngineTest.h"

namespace TargetHit {

class BareTargetHit : public EngineTest {
protected:
    static constexpr float RingHeight = 4;

    /// Builds the scene, lets `adjust` change it, and steps once.
    void Open(const std::function<void()>& adjust = [] {});
    /// Waves of one kind and level each; the first is generated.
    static std::shared_ptr<Data> Waves(int levels, int knives = 3);

    /// A knife dropped straight down onto the rings at this distance from their middle.
    ThrowObjectController& Drop(float x, bool rare = false);
    /// Steps until the knife is stuck or gone.
    [[nodiscard]] bool StepUntilSettled(const Ref<ThrowObjectController>& knife);

    Ref<GameController> game;
    Ref<GameModel> model;
    Ref<ThrowController> thrower;
    Ref<Flipping> flipper;
    Ref<SceneObject> target;
    Ref<ThrowObjectController> knifeTemplate;
};

}  // namespace TargetHit
