#include "minigames/trommel/drum/CameraController.h"

#include "engine/tween/Tweens.h"

namespace TrommelGame {

void CameraController::Shake(float dist, float time) {
    SceneObject& camera = Object();
    Tweens::Kill(camera);
    // From the rest position, so that a shake begun during another does not settle off-centre.
    camera.SetPosition(originPos);
    Tweens::Move(camera, originPos + Random::OnUnitSphere() * dist, time).SetEase(Ease::Punch);
}

}  // namespace TrommelGame
