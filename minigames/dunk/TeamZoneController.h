/// A team's zone on the court, for the team game: a player who runs in scores a point.
#pragma once

#include <vector>

#include "engine/core/Transient.h"
#include "engine/scene/Component.h"

class Renderer;

namespace Dunk {

class TeamZoneController : public Component {
public:
    int teamID = 0;
    std::vector<Ref<SceneObject>> playersPoints;  ///< Where players may be put.

    /// Takes a free point out of the zone's list; the zone's own position when none is left.
    Vec3 GetFreePoint();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Renderer> rend;
    Transient<std::vector<Ref<SceneObject>>> freePoints;
};

}  // namespace Dunk
