/// A city block: the buildings on one platform, with the walls and arrow walls that the level builder puts on it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace CitySmash {

class DestroyableObjectBehaviour;

class PlatformController : public Component {
public:
    Ref<SceneObject> Walls;
    Ref<SceneObject> Arrows;

    /// Hands its buildings to the run controller, and sets the walls and arrows going. The index is not used.
    void ActivatePlatform(int platformIndex);
    void PinataActivate();
    /// The first two mascots laugh at the goose, the others cheer in silence.
    void PinataHeckle();
    void DeactivatePlatform();
    void DeactivateArrows();
    void SetDestroyableObjects();
    /// Looked up again whenever it is found empty.
    const std::vector<Ref<DestroyableObjectBehaviour>>& DestroyableObjects();

    void OnCreate() override { SetDestroyableObjects(); }

private:
    std::vector<Ref<DestroyableObjectBehaviour>> _destroyableObjects;
};

}  // namespace CitySmash
