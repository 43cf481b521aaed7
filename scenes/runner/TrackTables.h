/// The runner's tables in assets/runner/: how fast the hazards are, where they stand, and what each set makes of them.
#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "minigames/runner/ObstaclePatternData.h"

class Table;

namespace Zavrik {

/// What a pattern can place. Every set has its own model of each.
enum class PieceKind { Swinger, Crosser, Press, Blade, Arc, Bollards, Faller, Trampoline, BeltAhead, BeltBack };
BOOST_DESCRIBE_ENUM(PieceKind, Swinger, Crosser, Press, Blade, Arc, Bollards, Faller, Trampoline, BeltAhead, BeltBack)

/// The hazards that repeat, each of which comes in two speeds.
inline constexpr PieceKind CyclingKinds[] = {PieceKind::Swinger, PieceKind::Crosser, PieceKind::Press,
                                             PieceKind::Blade,   PieceKind::Arc,     PieceKind::Bollards};

/// The tag of a set's template: "CityPressFast".
std::string PieceTag(const std::string& setName, PieceKind kind, bool fast = false);

struct CycleSeconds {
    float normal = 0;
    float fast = 0;
};

struct ThemeRow {
    std::string name;
    Color frame;   ///< Gantries and rails.
    Color accent;  ///< Their trim, and the doors.
    Color arc;
    std::map<PieceKind, std::string> sounds;
};

/// Tagged for the studio; ConvertToTheme makes the other sets' copies.
using PatternTable = std::map<Difficulty, std::vector<ObstaclePatternData>>;

struct TrackTables {
    std::map<PieceKind, CycleSeconds> cycles;
    PatternTable patterns;
    std::map<Theme, ThemeRow> themes;

    /// Throws a TableError for the first slip.
    static TrackTables Load();
};

PatternTable ReadPatterns(const Table& table);

}  // namespace Zavrik
