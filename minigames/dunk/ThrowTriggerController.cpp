/*
 * Sorts what enters the trigger by its layer: a character jumps and sets off the springboard's
 * effects, while a body on the default layer only has its vertical speed set.
 */
#include "minigames/dunk/ThrowTriggerController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenAnimation.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/PlayerController.h"

namespace Dunk {

void ThrowTriggerController::OnStart() { _playerLayer = DunkLayers::Of(DunkLayers::Player); }

void ThrowTriggerController::OnTriggerEnter(Collider& other) {
    const int layer = other.Object().Layer();
    // The layer is -1 until `OnStart` has run, and a negative layer is not accepted as the
    // player's.
    if (layer == _playerLayer && _playerLayer >= 0) {
        const Ref<PlayerController> player = other.Object().GetComponentInParent<PlayerController>();
        if (!player) return;
        player->OnJump();
        if (tweenAnimation) tweenAnimation->Restart();
        if (springboardAnimator) springboardAnimator->SetTrigger("bounce");
    } else if (layer == Layers::Default && other.AttachedBody()) {
        const Ref<PhysicsBody> body = other.Object().GetComponentInParent<PhysicsBody>();
        // The speed is set, not added, so a ball leaves at the same speed however fast it fell,
        // and its sideways motion stays.
        if (body) body->velocity.y = BallBounceSpeed;
    }
}

}  // namespace Dunk
