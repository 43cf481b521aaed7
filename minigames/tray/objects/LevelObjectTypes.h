/// The kinds of thing that stand on the course. A kind's name is also that of its template.
#pragma once

#include "engine/core/EnumNames.h"

namespace TrayGame {

enum class LevelObjectTypes {
    Bonus,
    Separator,
    TripleBalk,
    Combiner,
    BottomBalk,
    DrillHill,
    DoubleBottomDrill,
    SimpleCutter,
    MovingThing,
    TripleMovingThing,
    Pit,
    Hole,
    TopFan,
    Roller,
    MiddleFan,
    Net,
    ScoreItem
};
BOOST_DESCRIBE_ENUM(LevelObjectTypes, Bonus, Separator, TripleBalk, Combiner, BottomBalk, DrillHill, DoubleBottomDrill,
                    SimpleCutter, MovingThing, TripleMovingThing, Pit, Hole, TopFan, Roller, MiddleFan, Net, ScoreItem)

}  // namespace TrayGame
