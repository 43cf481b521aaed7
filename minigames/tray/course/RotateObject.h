/// A decoration that spins in game time.
#pragma once

#include "engine/Engine.h"

namespace TrayGame {

class RotateObject : public Component {
public:
    Vec3 rotationSpeed{0};  ///< Degrees a second about its own axes.
    bool isPaused = false;

    void OnFrame() override {
        if (!isPaused) Object().Rotate(rotationSpeed * Time::Delta());
    }
};

}  // namespace TrayGame
