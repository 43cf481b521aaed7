/// What the premium wheel's controller tells the wheel on the screen about its spin.
#pragma once

namespace Lobby::Controller {

class IRouletteWheel {
public:
    virtual ~IRouletteWheel() = default;

    virtual void SpinRequestSucceeded() = 0;
    virtual void SpinFailed() = 0;
};

}  // namespace Lobby::Controller
