/*
 * Throws the ball back off walls and swells its look on impact. The flag isValidForAffecting is
 * down while it swells, so further wall contacts are ignored until the tween completes.
 */
#include "minigames/dunk/BallController.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "minigames/dunk/DunkLayers.h"

namespace Dunk {

void BallController::OnStart() { _wallLayer = Layers::NameToLayer(DunkLayers::Wall); }

void BallController::PlayBounceAnimation(float force, float duration) {
    if (bounceTween.IsPlaying() || !renderer) return;
    // Lowered only after the renderer check, since the end of the tween is what raises it again.
    isValidForAffecting = false;
    bounceTween = Tweens::PunchScale(renderer->Object(), Vec3(force), duration, 7, 1).OnComplete([self = Ref(this)] {
        if (self) self->isValidForAffecting = true;
    });
}

void BallController::OnCollisionEnter(const Collision& collision) {
    if (!isValidForAffecting || !collision.collider || collision.contacts.empty()) return;
    if (_wallLayer < 0 || collision.collider->Object().Layer() != _wallLayer) return;
    // Replaces the old velocity. The upward 5 outweighs the unit normal: off an upright wall the
    // ball leaves at about 79 degrees.
    if (const Ref<PhysicsBody> body = GetComponent<PhysicsBody>())
        body->velocity = Normalized(collision.contacts.front().normal + Vec3(0, 5, 0)) * wallBounceForce;
    PlayBounceAnimation(0.3f, 0.3f);
}

}  // namespace Dunk
