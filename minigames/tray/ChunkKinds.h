/// What tells one chunk of the course from another. Configurations store the numbers.
#pragma once

#include <array>

#include "engine/core/EnumNames.h"

namespace TrayGame {

enum class ChunkTypes {
    Single,
    SingleToDouble,
    Double,
    DoubleToSingle,
    GameStart,
    EnviromentSingleTransition,
    EnviromentDoubleTransition,
};
BOOST_DESCRIBE_ENUM(ChunkTypes, Single, SingleToDouble, Double, DoubleToSingle, GameStart, EnviromentSingleTransition,
                    EnviromentDoubleTransition)

/// `None` marks connectors and transitions.
enum class ChunkDifficulty { Easy, Normal, Hard, Insane, Inferno, Impossible, None, HardDouble, InsaneDouble };
BOOST_DESCRIBE_ENUM(ChunkDifficulty, Easy, Normal, Hard, Insane, Inferno, Impossible, None, HardDouble, InsaneDouble)

/// Three sceneries, and the transitions between them.
enum class EnvironmentTypes {
    Green,
    Sand,
    Factory,
    GreenToSand,
    GreenToFactory,
    SandToGreen,
    SandToFactory,
    FactoryToGreen,
    FactoryToSand
};
BOOST_DESCRIBE_ENUM(EnvironmentTypes, Green, Sand, Factory, GreenToSand, GreenToFactory, SandToGreen, SandToFactory,
                    FactoryToGreen, FactoryToSand)

inline constexpr std::array Sceneries{EnvironmentTypes::Green, EnvironmentTypes::Sand, EnvironmentTypes::Factory};

}  // namespace TrayGame
