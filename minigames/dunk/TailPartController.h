/// A segment of a character's tail in the team game: it trails its head and pops off when it is lost.
#pragma once

#include "engine/scene/Component.h"

namespace Dunk {

class PlayerController;

class TailPartController : public Component {
public:
    float offset = 1;  ///< Within this distance of the head it stands still; from twice it runs at full speed.
    float moveSpeed = 7;
    float removeScaleDelay = 0.01f;  ///< Seconds per place in the tail.
    Ref<PlayerController> head;
    bool isValid = false;
    Vec3 moveDirection{0};
    float curMoveSpeed = 0;

    void OnRemoved(int id, bool isPlayHaptic);

    void OnFrame() override;
};

}  // namespace Dunk
