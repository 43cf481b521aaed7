/// The small enumerations that the trommel's parts share.
#pragma once

namespace TrommelGame {

/// Indexes the run controller's nozzle templates.
enum class NozzleType { Default, Double };
/// Ballistic, aligned drops, particles.
enum class JetType { Default, Aligned, Particle };
enum class BonusTypes { None, TimeSlow, ForceWave, DoubleStream, DoubleScore };
enum class BonusActivationType { Automatic, Manual };
/// The ways of turning the nozzle that the screen may offer.
enum class NozzleControlType { Buttons, ArcSlider, FreeFinger, FreeJoystick };

}  // namespace TrommelGame
