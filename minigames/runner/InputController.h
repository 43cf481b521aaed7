/// Turns the touch surface's press and release into running and stopping.
#pragma once

#include "engine/scene/Component.h"

namespace Zavrik {

class PlayerController;

class InputController : public Component {
public:
    Ref<PlayerController> _playerController;

    void TouchStart() { SetRunning(true); }
    void TouchEnd() { SetRunning(false); }

private:
    void SetRunning(bool isRunning);
};

}  // namespace Zavrik
