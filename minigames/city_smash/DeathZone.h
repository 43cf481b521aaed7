/// The goose's own zone in front of it: a ball that comes back into it is a strike.
#pragma once

#include "engine/scene/Component.h"

namespace CitySmash {

class DeathZone : public Component {
public:
    Ref<SceneObject> _ballDestroyVfx;  ///< Not used.

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace CitySmash
