/*
 * Parts form a chain through the ball's bodyParts list: each finds its index there at the start,
 * then eases every frame towards the part one place before it, or towards the head.
 */
#include "minigames/roll_jump/SnakeBody.h"

#include "engine/animation/SmoothDamp.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "minigames/roll_jump/RollJumpLayers.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {

void SnakeBody::OnStart() {
    const auto heads = FindObjectsWithTag(PlayerTag);
    if (!heads.empty()) _head = heads.front();
    if (_head) {
        if (const auto ball = _head->GetComponent<SnakeMovement>()) {
            const auto found = std::ranges::find(ball->bodyParts, Ref(this));
            // A part missing from the list keeps its current order, which is 0 unless RefreshPart
            // changed it, and 0 follows the head.
            if (found != ball->bodyParts.end()) myOrder = static_cast<int>(found - ball->bodyParts.begin());
        }
    }
    Object().SetLocalScale(0);
    Tweens::Scale(Object(), Vec3(1), 0.3f).SetEase(Ease::OutBounce).SetDelay(0.2f);
    _smoothing = overTime;
}

Ref<SceneObject> SnakeBody::Leader() const {
    if (!_head || myOrder == 0) return _head;
    const auto ball = _head->GetComponent<SnakeMovement>();
    // An order that has outrun the list, or an empty slot before this one, falls back to the head.
    // RefreshPart keeps the order in step when the list changes.
    if (!ball || myOrder - 1 >= static_cast<int>(ball->bodyParts.size())) return _head;
    const Ref<SnakeBody> before = ball->bodyParts[myOrder - 1];
    return before ? Ref(before->Object()) : _head;
}

void SnakeBody::OnFrame() {
    const Ref<SceneObject> leader = Leader();
    if (!leader) return;
    const Vec3 target = leader->Position();
    Object().SetPosition(SmoothDamp(Object().Position(), target, _velocity, _smoothing, Time::Delta()));
    const Vec3 towards = target - Object().Position();
    // Forward stays, and up leans as far towards the leader as that allows.
    if (glm::length(glm::cross(towards, Object().Forward())) > 1e-4f)
        Object().SetRotation(LookRotation(Object().Forward(), towards));
    if (glm::length(towards) <= maxDistance) _smoothing = overTime;
}

void SnakeBody::DestroyPart(const std::function<void()>& endCallback) {
    // The callback runs first, while the part still exists.
    if (endCallback) endCallback();
    if (destroyVFX) Instantiate(*destroyVFX, Object().Position(), NoRotation);
    Destroy(Ref(Object()));
}

void SnakeBody::ApplyBounce(float delay) {
    // Further bounces are dropped until the current one completes, its delay included, so punches
    // on the scale never overlap.
    if (_isPunching) return;
    _isPunching = true;
    Tweens::PunchScale(Object(), Vec3(0.45f), 0.2f, 9, 1).SetDelay(delay).OnComplete([self = Ref(this)] {
        if (self) self->_isPunching = false;
    });
}

}  // namespace RollJumpGame
