/// The physics layers of the city, by number: the scene names them in this order from the first free layer.
#pragma once

namespace CitySmash::Layer {

inline constexpr int Spawn = 8;      ///< A new ball, until it leaves the muzzle: it passes through the goose's zone.
inline constexpr int Ball = 9;       ///< A ball in play.
inline constexpr int Bouncer = 10;   ///< Walls and arrows: a bounce with a spark and a sound.
inline constexpr int Building = 11;  ///< A building's floors.
inline constexpr int DeathZone = 12;
inline constexpr int Muzzle = 13;
inline constexpr int Scenery = 14;
inline constexpr int Absorber = 15;   ///< Uses a ball up.
inline constexpr int LastFloor = 16;  ///< A building down to one floor, or a mascot's stand.

}  // namespace CitySmash::Layer
