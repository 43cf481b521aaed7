/// The state behind Time, and how a frame advances it.
#pragma once

#include <cstdint>

namespace detail {
struct Clocks {
    void BeginFrame(double realSeconds);
    /// False when the frame has had all its steps.
    bool BeginPhysicsStep();
    void EndPhysicsStep() { inPhysicsStep = false; }

    int64_t frame = 0;
    double game = 0, real = 0, sceneLoaded = 0;
    /// Game time that physics has yet to step through.
    double unstepped = 0;
    float delta = 0, unscaledDelta = 0, realDelta = 0, scale = 1, physicsStep = 0.02f;
    bool inPhysicsStep = false;
};
}  // namespace detail
