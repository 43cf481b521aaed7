/// A springboard: it throws the character that runs onto it into the air, and bounces loose balls up.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class TweenAnimation;

namespace Dunk {

class ThrowTriggerController : public Component {
public:
    static constexpr float BallBounceSpeed = 40;

    Ref<TweenAnimation> tweenAnimation;
    Ref<Animator> springboardAnimator;  ///< Takes the trigger "bounce".

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    int _playerLayer = -1;
};

}  // namespace Dunk
