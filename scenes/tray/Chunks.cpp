/*
 * Turns each row of the chunk table into a template: a flume mesh, paths where the chunk starts
 * with two lines, optional rapids, and spawn points for its objects. The table is checked while it
 * is read, so an unknown name or crowded hazards stop the build with an error at the value or row
 * concerned. Chunks of the same type share one mesh. The player's speed is passed down to time the
 * rollers and to bound the speed of the rapids.
 */
#include "scenes/tray/Chunks.h"

#include <set>

#include "engine/graphics/MeshRenderer.h"
#include "minigames/tray/course/AccelerationZone.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/objects/SpawnPoints.h"
#include "minigames/tray/player/PlayerController.h"
#include "scenes/Colliders.h"
#include "scenes/Table.h"
#include "scenes/tray/Course.h"
#include "scenes/tray/Flume.h"
#include "scenes/tray/LevelObjects.h"
#include "ui/tweens/BezierSpline.h"

namespace TrayGame {

namespace {
using Kind = LevelObjectTypes;

/// Room to land from one jump and start the next, also from one chunk into another.
constexpr float HazardGap = 50;
/// How long a roller has lain still when the player reaches it, in seconds.
constexpr float RollerWarning = 0.8f;
constexpr float LineZ = PlayerController::LineZ;

// Fail throws a TableError and does not return, which is why the value can be read on the next
// line without another check.
template <NamedEnum E>
E EnumOf(const Table& value) {
    const std::optional<E> member = ParseEnum<E>(value.Text());
    if (!member) value.Fail("is not a known name");
    return *member;
}

// Lists the harmless kinds, so a kind added to the enum counts as a hazard, with its spacing
// rules, until it is named here.
bool IsHazard(Kind kind) {
    return kind != Kind::Bonus && kind != Kind::ScoreItem && kind != Kind::Separator && kind != Kind::Combiner;
}

bool StartsWithTwoLines(ChunkTypes type) {
    return type == ChunkTypes::Double || type == ChunkTypes::DoubleToSingle ||
           type == ChunkTypes::EnviromentDoubleTransition;
}

template <class Point>
SpawnPointBase& AddMovingPoint(SceneObject& place, float moveTime) {
    auto& point = place.AddComponent<Point>();
    point.moveTime = moveTime;
    point.holdTime = 0.15f;
    return point;
}

// The kinds with a spawn point class of their own are handled first. The rest share the universal
// point, which has to be told what to spawn.
SpawnPointBase& AddSpawnPoint(SceneObject& place, Kind kind) {
    if (kind == Kind::TripleBalk) return place.AddComponent<TripleBalkSpawnPoint>();
    if (kind == Kind::MovingThing) return AddMovingPoint<MovingThingSpawnPoint>(place, 0.5f);
    if (kind == Kind::TripleMovingThing) return AddMovingPoint<TripleMovingThingSpawnPoint>(place, 0.25f);
    auto& point = place.AddComponent<UniversalSpawnPoint>();
    point.spawnLevelObjectType = kind;
    return point;
}

void AddObjects(Chunk& chunk, const Table& rows, float speed) {
    std::set<float> hazardXs;
    for (const Table& row : rows.Rows(0)) {
        row.Only({"is", "x", "y", "side"});
        const Kind kind = EnumOf<Kind>(row["is"]);
        // Half the gap is kept free at both ends, so hazards lie between x 25 and 135. The last of
        // one chunk and the first of the next are then at least 25 + 25 = 50 apart, whichever
        // chunks meet.
        const float margin = IsHazard(kind) ? HazardGap / 2 : 0;
        const Vec3 position{row["x"].Number(margin, ChunkLength - margin), row.Has("y") ? row["y"].Number(0, 30) : 0,
                            row.Has("side") ? row["side"].Number(-1, 1) * LineZ : 0};
        SpawnPointBase& point = AddSpawnPoint(chunk.Object().AddChild(EnumName(kind), position), kind);
        // The player needs (x + trigger distance) / speed seconds to get here. Taking off the fall
        // and the warning leaves the wait: with 200 to go at speed 50, that is 4 - 0.8 = 3.2
        // seconds, less the fall. If too little time is left, the wait is 0 and the roller drops
        // at once.
        if (kind == Kind::Roller)
            point.triggerDelayTime =
                std::max((position.x + chunk.playerTriggerDistance) / speed - RollerFallSeconds - RollerWarning, 0.f);
        if (!IsHazard(kind)) continue;
        // Hazards at exactly the same x are allowed, so that they can stand side by side on
        // different lines. Next to one at 60, another at 100 is refused, but one at 110 passes,
        // being the full 50 away. Every earlier hazard is compared, so the rows need not be
        // sorted.
        const auto isTooNear = [&](float x) { return x != position.x && std::abs(x - position.x) < HazardGap; };
        if (std::ranges::any_of(hazardXs, isTooNear)) row.Fail("is too near to another hazard");
        hazardXs.insert(position.x);
    }
}

void AddRapids(SceneObject& chunk, float speed) {
    constexpr float Start = 20, Length = 60;
    SceneObject& rapids = AddModel(chunk, "Rapids", RapidsModel(Length), {Start, 0, 0});
    // The trigger spans the rapids from x 20 to 80 of the chunk. Its great height also catches a
    // player who is in the air.
    AddBoxTrigger(rapids, {Length, 200, FlumeWidth}, {Length / 2, 0, 0});
    auto& zone = rapids.AddComponent<AccelerationZone>();
    zone.targetSpeed = speed;
    zone.time = 0.3f;
}

void AddPaths(Chunk& chunk) {
    for (const float z : {-LineZ, LineZ}) {
        auto& path = chunk.Object().AddChild("Path").AddComponent<BezierSpline>();
        // Four evenly spaced points on a straight line, at 0, a third, two thirds and the full
        // length, so the path runs straight from one end of the chunk to the other.
        path.points = {{0, 0, z}, {ChunkLength / 3, 0, z}, {ChunkLength * 2 / 3, 0, z}, {ChunkLength, 0, z}};
        chunk._splines.emplace_back(path);
    }
}
}  // namespace

std::vector<Ref<SceneObject>> ChunkTemplates(const Table& chunks, const std::vector<std::string>& environments,
                                             float speed) {
    std::map<ChunkTypes, std::shared_ptr<Mesh>> flumes;
    std::vector<Ref<SceneObject>> templates;
    for (const Table& row : chunks.Rows()) {
        row.Only({"name", "type", "difficulty", "objects", "rapidsSpeed"});
        auto& chunk = CreateTemplate(row["name"].Text()).AddComponent<Chunk>();
        chunk.chunkType = EnumOf<ChunkTypes>(row["type"]);
        chunk.difficulty = EnumOf<ChunkDifficulty>(row["difficulty"]);
        chunk.endLocalPosition = {ChunkLength, 0, 0};
        chunk.environmentsNames = environments;

        // A reference into the map: the first chunk of a type finds an empty pointer and fills it
        // with the built mesh, and later ones of that type reuse it.
        std::shared_ptr<Mesh>& flume = flumes[chunk.chunkType];
        if (!flume) flume = FlumeModel(chunk.chunkType).Build();
        ShowMesh(chunk.Object(), flume);
        if (StartsWithTwoLines(chunk.chunkType)) AddPaths(chunk);
        // The lower bound is the player's own speed, so rapids never slow the player down; the
        // upper bound is twice that.
        if (row.Has("rapidsSpeed")) AddRapids(chunk.Object(), row["rapidsSpeed"].Number(speed, 2 * speed));
        AddObjects(chunk, row["objects"], speed);
        templates.emplace_back(chunk.Object());
    }
    return templates;
}

}  // namespace TrayGame
