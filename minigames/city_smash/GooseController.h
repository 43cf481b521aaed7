/// Lowers and raises the goose's bazooka.
#pragma once

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

class Animator;

namespace CitySmash {

class GooseController : public Component {
public:
    static inline ClassWide<Ref<GooseController>> Instance;

    Ref<Animator> _gooseAnimator, _rocketAnimator;

    /// Lowered: the goose is disarmed.
    void DeactivateBeam() { SetLowered(true); }
    void ActivateBeam() { SetLowered(false); }
    /// Raises the bazooka once the goose has had time to appear.
    void ResetGoose();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    void SetLowered(bool isLowered);
    Routine RaiseLater();

    float _transitionTime = 1;  ///< Seconds; the goose's appear time.
};

}  // namespace CitySmash
