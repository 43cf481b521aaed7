/// The world's clocks, in seconds. They stand still within a frame.
#pragma once

#include <cstdint>

#include "engine/time/DateTime.h"

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

namespace Time {
/// The game time that this frame covers. Inside a physics step, the step.
float Delta();
/// The frame's game time at scale 1: its real time, but no more than a tenth of a second, so that a hitch slows the
/// game down rather than making it jump.
float UnscaledDelta();
/// `Delta()` or `UnscaledDelta()`: the real clock's step is capped too, so that what moves by it does not jump.
float Delta(Clock clock);
/// The real time that this frame covers, however long: what RealNow moved by. For measuring frames, not for moving.
float RealDelta();

double Now(Clock clock = Clock::Game);
inline double RealNow() { return Now(Clock::Real); }
/// Game time since the present scene was loaded.
double SinceSceneLoad();
DateTime UtcNow();
int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// Game time per physics step; 0.02 unless set.
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far this frame lies between the last physics step and the next, 0..1.
float PhysicsStepFraction();
}  // namespace Time
