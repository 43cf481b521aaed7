/*
 * Keeps one target in play, each spawn replacing the last, and listens for scores through a
 * subscription made at the start.
 */
#include "minigames/target_hit/TargetsGenerator.h"

#include "minigames/target_hit/GameController.h"

namespace TargetHit {

void TargetsGenerator::OnStart() {
    instance = this;
    lastTarget = nullptr;
    SpawnTarget();
    const Ref<TargetsGenerator> self = this;
    // The handler tests its Ref, since a score may come after this component is gone.
    _scored = GameController::OnScored->Subscribe([self](int score) {
        if (self) self->OnScored(score);
    });
}

void TargetsGenerator::SpawnTarget() {
    // The old target goes before the template is checked, so without a template none is left.
    if (lastTarget) Destroy(lastTarget);
    if (!targetTemplate) return;
    const float scale = Random::Range(targetScales.x, targetScales.y);
    const Vec3 at{Random::Range(targetMinPos.x, targetMaxPos.x), Random::Range(targetMinPos.y, targetMaxPos.y),
                  Random::Range(targetMinPos.z, targetMaxPos.z)};
    SceneObject& target = Instantiate(*targetTemplate, at, NoRotation);
    target.SetLocalScale(scale);
    lastTarget = target;
}

Routine TargetsGenerator::SpawnTargetDelayed() {
    co_await Seconds(2);
    SpawnTarget();
}

}  // namespace TargetHit
