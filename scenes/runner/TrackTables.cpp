/*
 * Reads the runner's three JSON tables into maps of cycle times, obstacle patterns and theme rows,
 * and composes the tags by which pieces are named. Load runs one reader per table, and each reader
 * checks keys and ranges while it reads, so no half-checked value reaches the track. Pattern
 * elements get their tags from PieceTag, as the hazard templates do, so the two agree only while
 * set name, kind and speed are spelled the same way on both sides.
 */
#include "scenes/runner/TrackTables.h"

#include "engine/core/EnumNames.h"
#include "scenes/Table.h"
#include "scenes/runner/sets/FilmSet.h"

namespace Zavrik {
namespace {
/// A goose must be safe where it is put back, and be able to stop at the next checkpoint.
constexpr float FirstPlace = 6, LastPlace = SetLength - 3;
/// The track avoids the last two patterns, which takes a third.
constexpr std::size_t FewestPatterns = 3;
constexpr float LongestDelay = 3;

// These names are the keys of patterns.json. Each one listed here is looked up there and asked for
// at least FewestPatterns rows.
constexpr std::pair<Difficulty, const char*> DifficultyNames[] = {{Difficulty::INTRO, "Intro"},
                                                                  {Difficulty::EASY, "Easy"},
                                                                  {Difficulty::MEDIUM, "Medium"},
                                                                  {Difficulty::HARD, "Hard"},
                                                                  {Difficulty::INSANE, "Insane"}};
// Each name is both a key of themes.json and the prefix of that set's tags. "Studio" must stay
// equal to the literal in ReadElement.
constexpr std::pair<Theme, const char*> ThemeNames[] = {{Theme::STUDIO, "Studio"},
                                                        {Theme::BACKSTAGE, "Backstage"},
                                                        {Theme::CITY, "City"},
                                                        {Theme::KITCHEN, "Kitchen"},
                                                        {Theme::SPACE, "Space"}};

std::string NameOf(PieceKind kind) { return std::string(EnumName(kind)); }

PieceKind ReadKind(const Table& cell) {
    PieceKind kind{};
    // The match is exact, letter case included: "Press" is read, "press" fails.
    if (!boost::describe::enum_from_string(cell.Text().c_str(), kind)) cell.Fail("is no kind of piece");
    return kind;
}

ObstaclePatternData::ObstaclePatternElement ReadElement(const Table& row, Difficulty difficulty) {
    row.Only({"piece", "at", "delay", "fast"});
    const PieceKind kind = ReadKind(row["piece"]);
    const bool fast = row.Has("fast") && row["fast"].Flag();
    // Other kinds have no fast cycle, so a fast Faller would ask for the tag "StudioFallerFast".
    if (fast && std::ranges::count(CyclingKinds, kind) == 0) row.Fail("has no fast form");
    return {.tag = PieceTag("Studio", kind, fast),
            .position = {0, 0, row["at"].Number(FirstPlace, LastPlace)},
            .delay = row.Has("delay") ? row["delay"].Number(0, LongestDelay) : 0,
            .difficulty = difficulty};
}

std::map<PieceKind, CycleSeconds> ReadCycles(const Table& table) {
    std::map<PieceKind, CycleSeconds> cycles;
    for (const PieceKind kind : CyclingKinds) {
        const Table row = table[NameOf(kind)].Only({"seconds", "fastSeconds"});
        const float normal = row["seconds"].Number(1, 10);
        // The normal time is the upper bound, so a fast hazard cannot be slower: with 4 seconds,
        // fastSeconds must lie between 1 and 4.
        cycles[kind] = {normal, row["fastSeconds"].Number(1, normal)};
    }
    return cycles;
}

ThemeRow ReadTheme(const Table& row, const std::string& name) {
    row.Only({"frame", "accent", "arc", "sounds"});
    ThemeRow theme{name, row["frame"].Colour(), row["accent"].Colour(), row["arc"].Colour(), {}};
    const auto readSound = [&](PieceKind kind) { theme.sounds[kind] = row["sounds"][NameOf(kind)].Text(); };
    for (const PieceKind kind : CyclingKinds) readSound(kind);
    // A faller does not cycle but does make a noise. The templates fetch sounds with at(), which
    // throws for a kind that was not read here.
    readSound(PieceKind::Faller);
    return theme;
}
}  // namespace

std::string PieceTag(const std::string& setName, PieceKind kind, bool fast) {
    return setName + NameOf(kind) + (fast ? "Fast" : "");
}

PatternTable ReadPatterns(const Table& table) {
    PatternTable patterns;
    for (const auto& [difficulty, name] : DifficultyNames) {
        for (const Table& row : table[name].Rows(FewestPatterns)) {
            // The reference holds only until the next emplace_back on this list, so the pattern is
            // filled before the next row is begun.
            ObstaclePatternData& pattern = patterns[difficulty].emplace_back();
            pattern.pathLength = SetLength;
            for (const Table& element : row.Rows()) pattern.patternElements.push_back(ReadElement(element, difficulty));
        }
    }
    return patterns;
}

TrackTables TrackTables::Load() {
    TrackTables tables;
    tables.cycles = ReadCycles(Table::Load("runner/hazards.json"));
    tables.patterns = ReadPatterns(Table::Load("runner/patterns.json"));
    const Table themes = Table::Load("runner/themes.json");
    for (const auto& [theme, name] : ThemeNames) tables.themes[theme] = ReadTheme(themes[name], name);
    return tables;
}

}  // namespace Zavrik
