/// A box in which the player speeds up. Afterwards it slows down over as long as it spent speeding up.
#pragma once

#include "engine/Engine.h"

namespace TrayGame {

class AccelerationZone : public Component {
public:
    float time = 0.5f;  ///< Seconds to reach the speed.
    float targetSpeed = 100;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    float influenceTime = 0;
    bool influenceEnabled = false;
};

}  // namespace TrayGame
