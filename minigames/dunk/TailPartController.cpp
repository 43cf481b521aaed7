/*
 * Steers a tail segment towards its head frame by frame, and on removal punches its scale before
 * destroying its object.
 */
#include "minigames/dunk/TailPartController.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/tween/Tweens.h"
#include "minigames/dunk/PlayerController.h"
#include "platform/haptics/IHaptics.h"

namespace Dunk {

void TailPartController::OnFrame() {
    if (!head) return;
    const Vec3 position = Object().Position();
    const Vec3 away = head->Object().Position() - Vec3(position.x, 0, position.z);
    moveDirection = Normalized(away);
    moveDirection.y = 0;
    // With `offset` 1 and `moveSpeed` 7, a length of 1.5 gives 7 * 0.5 = 3.5. `offset` is the
    // divisor, so it must not be zero.
    curMoveSpeed = moveSpeed * Clamp01((glm::length(away) - offset) / offset);
    // The body keeps its vertical velocity, so the pursuit does not cancel a fall.
    if (const Ref<PhysicsBody> body = GetComponent<PhysicsBody>())
        body->velocity = {moveDirection.x * curMoveSpeed, body->velocity.y, moveDirection.z * curMoveSpeed};
}

void TailPartController::OnRemoved(int id, bool isPlayHaptic) {
    // `isValid` must be true for a removal to run; clearing it makes a second call do nothing.
    if (!isValid) return;
    isValid = false;
    Tweens::PunchScale(Object(), Vec3(0.5f), 0.5f, 7, 1)
        .SetDelay(removeScaleDelay * static_cast<float>(id))
        .OnStart([isPlayHaptic] {
            if (isPlayHaptic) IHaptics::Current().Play(HapticPulse::MediumImpact);
        })
        .OnComplete([self = Ref(this)] {
            if (self) Destroy(Ref(&self->Object()));
        });
}

}  // namespace Dunk
