/// A tank that drives up to a platform's side and raises its beam.
#pragma once

#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

namespace CitySmash {

class TankController : public Component {
public:
    static inline ClassWide<Ref<TankController>> Instance;

    // By platform.
    std::vector<Vec3> _startingPositions, _shootingPositions, _angles;
    Ref<SceneObject> _beam;

    void ResetTank();
    void RemoveTank();
    void ActivateBeam();
    void DeactivateBeam();

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Routine BeamLater();

    float _transitionTime = 1;  ///< Seconds; the goose's appear time.
};

}  // namespace CitySmash
