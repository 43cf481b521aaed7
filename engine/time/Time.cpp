/*
 * Advances the world's clocks once per frame and hands out physics steps from the game time saved
 * up. BeginFrame adds to the sums, BeginPhysicsStep draws on them, and the Time functions read the
 * same shared Clocks.
 */
#include "engine/time/Time.h"

#include "engine/World.h"
#include "engine/math/Math.h"
#include "engine/time/Clocks.h"

namespace {
/// A hitch slows the game down rather than making it jump.
constexpr double LongestFrame = 0.1;
/// Slow motion shortens the step with the time scale; at scale 0 that must not mean endless steps.
constexpr float ShortestPhysicsStep = 1e-4f;

detail::Clocks& State() { return World::Use<detail::Clocks>(); }
}  // namespace

// A frame of 0.25 s at scale 0.5 gives an unscaled delta of 0.1 and a game delta of 0.05, while
// real time moves by the full 0.25.
void detail::Clocks::BeginFrame(double realSeconds) {
    const double elapsed = std::min(realSeconds, LongestFrame);
    ++frame;
    unscaledDelta = static_cast<float>(elapsed);
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(elapsed * scale);
    real += realSeconds;
    game += elapsed * scale;
    unstepped += elapsed * scale;
}

// Meant to be called until it returns false: with a step of 0.02 and 0.05 saved up, two steps run
// and 0.01 is carried over. The false result also clears the flag that makes Delta() return the
// step.
bool detail::Clocks::BeginPhysicsStep() {
    inPhysicsStep = scale > 0 && unstepped >= physicsStep;
    if (inPhysicsStep) unstepped -= physicsStep;
    return inPhysicsStep;
}

namespace Time {
float Delta() { return State().inPhysicsStep ? State().physicsStep : State().delta; }
float UnscaledDelta() { return State().unscaledDelta; }
float Delta(Clock clock) { return clock == Clock::Game ? Delta() : UnscaledDelta(); }
float RealDelta() { return State().realDelta; }
double Now(Clock clock) { return clock == Clock::Game ? State().game : State().real; }
double SinceSceneLoad() { return State().game - State().sceneLoaded; }

DateTime UtcNow() {
    // With a virtual start set, the date follows the world's real clock and the system clock is
    // not read.
    if (const auto& start = World::Current().Settings().virtualWallClock) return *start + SpanOfSeconds(RealNow());
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

int64_t FrameCount() { return State().frame; }
float Scale() { return State().scale; }
void SetScale(float scale) { State().scale = std::max(0.f, scale); }
float PhysicsStep() { return State().physicsStep; }
void SetPhysicsStep(float seconds) { State().physicsStep = std::max(ShortestPhysicsStep, seconds); }
// With 0.01 left over and a step of 0.02, this is 0.5.
float PhysicsStepFraction() { return Clamp01(static_cast<float>(State().unstepped / State().physicsStep)); }
}  // namespace Time
