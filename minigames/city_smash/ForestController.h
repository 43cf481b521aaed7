/// A park of tiles that grow out of the ground, lawn first and then its trees and benches one by one.
#pragma once

#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/scene/Component.h"

namespace CitySmash {

class ForestController : public Component {
public:
    static inline ClassWide<Ref<ForestController>> Instance;

    std::vector<Ref<SceneObject>> _parkFloorTiles;
    float _parkGroundAppearTimer = 0.7f;        ///< Seconds for a lawn to rise.
    float _parkObjectsTotalAppearTimer = 1.8f;  ///< Seconds for its objects.
    float _objectsAppearDelay = 0.2f;           ///< Seconds between the lawn and its first object.

    /// How much a growing park holds up the next platform.
    float AppearTime() const;

    void ResetForest();
    void ActivateForestBlock(int index);

    void OnCreate() override { Instance = this; }
    void OnStart() override;

private:
    Routine Grow(Ref<SceneObject> tile);
};

}  // namespace CitySmash
