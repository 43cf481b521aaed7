#include "scenes/trommel/Waves.h"

#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "scenes/trommel/TrommelArt.h"

namespace TrommelGame {

namespace {
/// Where a path starts and where it ends: beyond the near end of the drum, where missed stones go.
constexpr float FarZ = DrumDepth - 4;
constexpr float NearZ = -6;

/// A point on the stones' track, `degrees` round from the bottom.
Vec3 OnTrack(float degrees, float z) {
    const float a = Radians(degrees);
    return {StoneTrack * std::sin(a), -StoneTrack * std::cos(a), z};
}

/// From far to near, drifting from one angle to another.
SceneObject& PathTemplate(const std::string& name, float fromDegrees, float toDegrees) {
    SceneObject& path = CreateTemplate(name);
    path.AddComponent<StonePath>().localPoints = {OnTrack(fromDegrees, FarZ), OnTrack(fromDegrees, FarZ * 0.6f),
                                                  OnTrack(toDegrees, FarZ * 0.25f), OnTrack(toDegrees, NearZ)};
    return path;
}

struct Launch {
    float time;
    StoneKind kind;
};

SceneObject& WaveTemplate(const std::string& name, int level, bool isBoss, const std::vector<Launch>& launches,
                          const std::vector<Ref<SceneObject>>& paths, const std::vector<Ref<SceneObject>>& stones,
                          float moveTime, float spread) {
    SceneObject& wave = CreateTemplate(name);
    auto& chunk = wave.AddComponent<StoneChunk>();
    chunk.difficultyLevel = level;
    chunk.isBoss = isBoss;
    chunk.inverseChance = isBoss ? 0 : 0.3f;
    for (const Launch& launch : launches) {
        auto& item = wave.AddChild("Item").AddComponent<StoneChunkItem>();
        item.pathTemplate = paths.front();
        item.pathTemplates = paths;
        item.modelTemplate = stones[static_cast<size_t>(launch.kind)];
        item.triggerTime = launch.time;
        item.moveTime = moveTime;
        item.randomSplineRotation = {spread, spread};
        chunk.items.push_back(item);
    }
    return wave;
}
}  // namespace

std::shared_ptr<ChunkGenaratorSettings> WaveSettings() {
    using enum StoneKind;
    const std::vector<Ref<SceneObject>> paths = {PathTemplate("Straight", 0, 0), PathTemplate("DriftLeft", 20, -15),
                                                 PathTemplate("DriftRight", -20, 15)};
    std::vector<Ref<SceneObject>> stones;
    for (const StoneKind kind : {Common, Red, Boss, Bomb}) stones.push_back(StoneTemplate(kind));

    auto settings = std::make_shared<ChunkGenaratorSettings>();
    settings->GeneratorMilestones.Milestones = {
        {25, {{Difficulties::Easy, 3}, {Difficulties::Normal, 1}}},
        {35, {{Difficulties::Normal, 2}, {Difficulties::Medium, 1}}},
        {60, {{Difficulties::Medium, 2}, {Difficulties::Hard, 1}}},
    };
    // Later waves run faster.
    settings->endlessmovingTimeScaleCurve = Curve{{0, 1}, {1, 0.72f}};
    settings->Splines = paths;
    settings->Stones = stones;
    const auto wave = [&](std::string name, int level, std::vector<Launch> launches, float moveTime, float spread) {
        settings->chunkPool.push_back(WaveTemplate(name, level, false, launches, paths, stones, moveTime, spread));
    };
    wave("Trickle", 0, {{0, Common}, {1.2f, Common}, {2.4f, Red}, {3.6f, Common}, {4.8f, Common}}, 6.5f, 25);
    wave("Pairs", 0, {{0, Common}, {0.3f, Common}, {2.2f, Red}, {2.5f, Common}, {4.4f, Common}, {4.7f, Common}}, 6.5f,
         35);
    wave("Scatter", 1, {{0, Common}, {0.8f, Red}, {1.6f, Common}, {2.4f, Common}, {3.2f, Red}, {4, Common}}, 6, 45);
    wave("BombRow", 1, {{0, Common}, {0.2f, Common}, {0.4f, Bomb}, {0.6f, Common}, {2.5f, Red}, {3.5f, Common}}, 6, 30);
    wave("Volley", 2,
         {{0, Red}, {0.5f, Common}, {1, Common}, {1.5f, Red}, {2, Common}, {2.5f, Common}, {3, Bomb}, {3.5f, Red}},
         5.5f, 50);
    wave("Flood", 3,
         {{0, Common},
          {0.3f, Common},
          {0.6f, Red},
          {0.9f, Common},
          {1.8f, Red},
          {2.1f, Common},
          {2.4f, Common},
          {3.2f, Red},
          {3.5f, Bomb}},
         5, 55);

    const auto boss = [&](std::string name, int level, std::vector<Launch> launches) {
        settings->bossesChunkPool.push_back(WaveTemplate(name, level, true, launches, paths, stones, 7, 30));
    };
    boss("BossGuard", 0, {{0, Boss}, {0.4f, Common}, {0.8f, Common}});
    boss("BossPair", 1, {{0, Boss}, {1.5f, Boss}, {0.7f, Red}});
    boss("BossParade", 2, {{0, Boss}, {1, Red}, {2, Boss}, {3, Red}, {4, Boss}});
    return settings;
}

}  // namespace TrommelGame
