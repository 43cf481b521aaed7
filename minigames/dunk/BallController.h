/// A loose ball on the court: the character kicks it along, a wall throws it back, and a springboard up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class MeshRenderer;

namespace Dunk {

class BallController : public Component {
public:
    float wallBounceForce = 100;      ///< Speed off a wall.
    Ref<MeshRenderer> renderer;       ///< The ball's look, which swells when it is hit.
    bool isValidForAffecting = true;  ///< False while it swells: it cannot be kicked then.

    /// Swells by `force` and back over `duration` seconds; nothing while it is swelling already.
    void PlayBounceAnimation(float force, float duration);

    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Tween bounceTween;
    int _wallLayer = -1;
};

}  // namespace Dunk
