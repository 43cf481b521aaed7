/// A part that trails behind the roll-jump ball, each one following the one before it; and the scene's two markers
/// for the ball that carry no behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace RollJumpGame {

class SnakeBody : public Component {
public:
    float overTime = 0.5f;  ///< Seconds the follow takes to settle.
    float maxDistance = 1.8f;
    Ref<SceneObject> destroyVFX;  ///< A template, made where the part was.

    int Order() const { return myOrder; }

    void DestroyPart(const std::function<void()>& endCallback);
    void RefreshPart(int newID) { myOrder = newID; }
    void ApplyBounce(float delay);

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> Leader() const;

    int myOrder = 0;
    Ref<SceneObject> _head;
    Vec3 _velocity{0};
    float _smoothing = 0;
    bool _isPunching = false;
};

/// A trigger zone that the ball passes through without effect.
class GravityArea : public Component {};

/// Marks the ball's object.
class BallController : public Component {};

}  // namespace RollJumpGame
