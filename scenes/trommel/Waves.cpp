/*
 * Turns a designer's table into the generator's settings. Milestones and pace are read first, then
 * paths and stones become templates, and only then the normal and boss waves, since each launch in
 * a wave keeps references to those path and stone templates. The last step compares the milestones
 * with the finished normal waves, so it needs both. Each row is checked as it is read, and a slip
 * ends the reading through Fail, so no half-filled settings are returned.
 */
#include "scenes/trommel/Waves.h"

#include <array>
#include <ranges>

#include "engine/core/EnumNames.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "scenes/Table.h"
#include "scenes/trommel/TrommelArt.h"

namespace TrommelGame {

namespace {
/// Where a path starts and where it ends: beyond the near end of the drum, where missed stones go.
constexpr float FarZ = DrumDepth - 4;
constexpr float NearZ = -6;
// The position of a name is the numeric value of its level in Difficulties, so the order must
// follow that enum: DifficultyOf turns an index into a level, and WaveSettings goes back from
// level to name.
constexpr std::array DifficultyNames = {"Easy", "Normal", "Medium", "Hard", "Insane", "Impossible"};

/// A point on the stones' track, `degrees` round from the bottom.
Vec3 OnTrack(float degrees, float z) {
    // Zero degrees gives x = 0 and y = -StoneTrack; 90 gives x = StoneTrack and y = 0, so positive
    // angles climb towards +x.
    const float a = Radians(degrees);
    return {StoneTrack * std::sin(a), -StoneTrack * std::cos(a), z};
}

/// From far to near, drifting from one angle to another.
SceneObject& PathTemplate(const Table& row) {
    row.Only({"name", "from", "to"});
    const float from = row["from"].Number(-90, 90), to = row["to"].Number(-90, 90);
    SceneObject& path = CreateTemplate(row["name"].Text());
    // Two points share each angle: with from -30 and to 30, the points stay at -30 down to 0.6 of
    // FarZ and stand at 30 from 0.25 of FarZ to the end, so the drift falls between the middle
    // two.
    path.AddComponent<StonePath>().localPoints = {OnTrack(from, FarZ), OnTrack(from, FarZ * 0.6f),
                                                  OnTrack(to, FarZ * 0.25f), OnTrack(to, NearZ)};
    return path;
}

Difficulties DifficultyOf(const Table& value) {
    const std::string name = value.Text();
    const auto found = std::ranges::find(DifficultyNames, name);
    // A failed search would give an index of 6, which names no level, so the cast below relies on
    // Fail not returning.
    if (found == DifficultyNames.end()) value.Fail("is not a known level");
    return static_cast<Difficulties>(found - DifficultyNames.begin());
}

DifficultyMilestone MilestoneOf(const Table& row) {
    row.Only({"seconds", "weights"});
    // The cast drops the fraction: 90.7 seconds become 90, as a weight of 2.9 below becomes 2.
    DifficultyMilestone milestone{.DurationSeconds = static_cast<int>(row["seconds"].Number(1, 3600))};
    for (const Table& pair : row["weights"].Rows()) {
        const std::vector<Table> parts = pair.Rows(2);
        if (parts.size() != 2) pair.Fail("needs a level and a weight");
        milestone.DifficultyDatas.push_back({DifficultyOf(parts[0]), static_cast<int>(parts[1].Number(0, 1000))});
    }
    return milestone;
}

/// Its keys in order of play, each a share of the milestones and a pace in (0, 1]: a wave run slower than written
/// would outlast its own launches.
Curve PaceOf(const Table& keys) {
    std::vector<Curve::Key> curve;
    for (const Table& pair : keys.Rows()) {
        const std::vector<Table> parts = pair.Rows(2);
        if (parts.size() != 2) pair.Fail("needs a share of play and a pace");
        const float at = parts[0].Number(0, 1);
        // Times must rise strictly: after a key at 0.5, another at 0.5 is refused as well as one
        // at 0.4.
        if (!curve.empty() && at <= curve.back().time) pair.Fail("comes before the key ahead of it");
        curve.push_back({at, parts[1].Number(0.05f, 1)});
    }
    return Curve(std::move(curve));
}

SceneObject& WaveTemplate(const Table& row, bool isBoss, const std::vector<Ref<SceneObject>>& paths,
                          const std::vector<Ref<SceneObject>>& stones) {
    if (isBoss) {
        row.Only({"name", "level", "moveTime", "spread", "stones"});
    } else {
        row.Only({"name", "level", "moveTime", "spread", "reverseChance", "stones"});
    }
    SceneObject& wave = CreateTemplate(row["name"].Text());
    auto& chunk = wave.AddComponent<StoneChunk>();
    chunk.difficultyLevel = static_cast<int>(row["level"].Number(0, 20));
    chunk.isBoss = isBoss;
    chunk.inverseChance = isBoss ? 0 : row["reverseChance"].Number(0, 1);
    const float moveTime = row["moveTime"].Number(1, 30), spread = row["spread"].Number(0, 90);
    bool hasBoss = false;
    for (const Table& launch : row["stones"].Rows()) {
        const std::vector<Table> parts = launch.Rows(2);
        if (parts.size() != 2) launch.Fail("needs a second and a kind of stone");
        const std::optional<StoneKind> kind = ParseEnum<StoneKind>(parts[1].Text());
        if (!kind) parts[1].Fail("is not a known stone");
        hasBoss |= kind == StoneKind::Boss;
        auto& item = wave.AddChild("Item").AddComponent<StoneChunkItem>();
        item.pathTemplate = paths.front();
        item.pathTemplates = paths;
        item.modelTemplate = stones[static_cast<size_t>(*kind)];
        item.triggerTime = parts[0].Number(0, 60);
        item.moveTime = moveTime;
        item.randomSplineRotation = {spread, spread};
        chunk.items.push_back(item);
    }
    if (isBoss && !hasBoss) row.Fail("is a boss wave without a boss stone");
    return wave;
}
}  // namespace

std::shared_ptr<ChunkGenaratorSettings> WaveSettings(const std::string& assetName) {
    return WaveSettings(Table::Load(assetName));
}

std::shared_ptr<ChunkGenaratorSettings> WaveSettings(const Table& table) {
    table.Only({"comment", "milestones", "pace", "paths", "waves", "bosses"});
    auto settings = std::make_shared<ChunkGenaratorSettings>();
    for (const Table& row : table["milestones"].Rows())
        settings->GeneratorMilestones.Milestones.push_back(MilestoneOf(row));
    settings->endlessmovingTimeScaleCurve = PaceOf(table["pace"]);

    std::vector<Ref<SceneObject>> paths;
    for (const Table& row : table["paths"].Rows()) paths.emplace_back(PathTemplate(row));
    std::vector<Ref<SceneObject>> stones;
    // The order must match the numeric values of StoneKind, since WaveTemplate picks from this
    // list by that value; a new kind needs its place here too.
    for (const StoneKind kind : {StoneKind::Common, StoneKind::Red, StoneKind::Boss, StoneKind::Bomb})
        stones.emplace_back(StoneTemplate(kind));
    settings->Splines = paths;
    settings->Stones = stones;

    for (const Table& row : table["waves"].Rows())
        settings->chunkPool.emplace_back(WaveTemplate(row, false, paths, stones));
    for (const Table& row : table["bosses"].Rows())
        settings->bossesChunkPool.emplace_back(WaveTemplate(row, true, paths, stones));

    // Every roll falls back to a lower level that has waves, so the lowest level must have some.
    const auto level = [](const Ref<SceneObject>& wave) { return wave->GetComponent<StoneChunk>()->difficultyLevel; };
    // Only normal waves count; the levels of boss waves are left out. With waves at 1, 2 and 4 the
    // lowest is 1, and a milestone that lists "Easy", which is 0, fails.
    const int lowest = std::ranges::min(settings->chunkPool | std::views::transform(level));
    for (const DifficultyMilestone& milestone : settings->GeneratorMilestones.Milestones) {
        for (const DifficultyData& weight : milestone.DifficultyDatas) {
            // The weight itself is not looked at, so a level listed with weight 0 is refused as
            // well.
            if (static_cast<int>(weight.Difficulty) < lowest)
                table["milestones"].Fail(fmt::format("rolls {} below the lowest wave",
                                                     DifficultyNames[static_cast<size_t>(weight.Difficulty)]));
        }
    }
    return settings;
}

}  // namespace TrommelGame
