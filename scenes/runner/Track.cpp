/*
 * Fills one ThemePooler for each of the five sets with templates and with the patterns that
 * arrange them, and hands the poolers to the PathCreator. Patterns refer to templates by tag, so
 * the tags made here and those in the converted tables have to agree. The tables are loaded once
 * and shared, whereas obstacles, props and set changes are made separately for each theme. The
 * checkpoint is a single template that all the poolers share.
 */
#include "scenes/runner/Track.h"

#include "app/audio/SoundsEnum.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "minigames/runner/PathCreator.h"
#include "scenes/art/Effects.h"
#include "scenes/runner/CheckpointTemplate.h"
#include "scenes/runner/FloorPieces.h"
#include "scenes/runner/SetChange.h"
#include "scenes/runner/hazards/HazardModels.h"
#include "scenes/runner/hazards/Hazards.h"
#include "scenes/runner/sets/SetDressing.h"

namespace Zavrik {
namespace {
/// Most runs see few of the sets, so the pools start small and grow to what the track needs.
constexpr int FirstCopies = 1;
// The same tag serves in every set: each pooler keeps its own list of backgrounds, and AddProps
// uses the tag both for the template and for the layouts that place it.
constexpr auto StageTag = "Stage";

void AddObstacles(ThemePooler& pooler, const TrackTables& tables, const ThemeRow& theme, const HazardModels& models) {
    std::vector<Ref<ObstacleBase>>& obstacles = pooler.obstacleTemplates.assets;
    for (const auto& [kind, seconds] : tables.cycles) {
        ObstacleBase& normal = CyclingHazardTemplate(kind, seconds.normal, theme, models);
        // The fast variant is a copy of the normal one, renamed with its own tag so that patterns
        // can ask for either. Only the speed differs: a cycle of 3 s normally and 2 s when fast
        // would give 1.5.
        ObstacleBase& fast = Instantiate(normal, CreateTemplate("Fast"));
        fast.Object().SetName(PieceTag(theme.name, kind, true));
        fast.speed = seconds.normal / seconds.fast;
        obstacles.insert(obstacles.end(), {normal, fast});
    }
    obstacles.insert(obstacles.end(),
                     {FallerTemplate(theme, models), TrampolineTemplate(theme, models.hurdle),
                      BeltTemplate(PieceKind::BeltAhead, theme), BeltTemplate(PieceKind::BeltBack, theme)});
    // Runs over the whole list after the last insertion, so the pieces added below the loop are
    // covered too.
    for (const Ref<ObstacleBase>& obstacle : obstacles) obstacle->poolAmount = FirstCopies;
}

void AddPatterns(ThemePooler& pooler, const PatternTable& patterns, const std::string& setName) {
    // The tables are written once for all the sets. Each pattern is converted into a new one with
    // the tags of this set, and the shared table stays as it was.
    const auto retagged = [&](Difficulty difficulty) {
        std::vector<ObstaclePattern> list;
        for (const ObstaclePatternData& pattern : patterns.at(difficulty)) {
            list.push_back(
                std::make_shared<const ObstaclePatternData>(ObstaclePatternData::ConvertToTheme(pattern, setName)));
        }
        return list;
    };
    // The intro patterns fill two lists: the one kept for that difficulty and the general one,
    // which therefore starts out with them.
    pooler.obstaclePatterns = pooler.obstaclePatternsIntro = retagged(Difficulty::INTRO);
    pooler.obstaclePatternsEasy = retagged(Difficulty::EASY);
    pooler.obstaclePatternsMedium = retagged(Difficulty::MEDIUM);
    pooler.obstaclePatternsHard = retagged(Difficulty::HARD);
    pooler.obstaclePatternsInsane = retagged(Difficulty::INSANE);
}

/// The floor and backdrop are the first prop of every layout.
void AddProps(ThemePooler& pooler, const FilmSet& set) {
    // Registers an empty template with the pooler and returns its object for the caller to dress,
    // so stage and props go through the same steps.
    const auto addTemplate = [&](const std::string& tag) -> SceneObject& {
        auto& prop = CreateTemplate(tag).AddComponent<PoolableSceneObject>();
        prop.poolAmount = FirstCopies;
        pooler.backgroundTemplates.assets.emplace_back(prop);
        return prop.Object();
    };
    ShowStage(addTemplate(StageTag), set);
    for (const Prop& prop : set.props) ShowProp(addTemplate(prop.tag), prop);

    for (const std::vector<PropPlacement>& layout : set.Layouts()) {
        auto& elements = pooler.backgroundPatterns.emplace_back().patternElements;
        // Has no position of its own and so lies at the start of the stretch; the props that
        // follow are placed relative to that same start.
        elements.push_back({.tag = StageTag});
        for (const PropPlacement& place : layout)
            elements.push_back({place.tag, place.position, place.rotation, place.scale});
    }
}

PoolableSceneObject& ExplosionTemplate() {
    auto& explosion = CreateTemplate("Explosion").AddComponent<TemporaryPoolableSceneObject>();
    explosion.lifeTime = 1;
    // Starts the blast whenever a copy is switched on, so nobody has to play it by hand. The
    // copy's life is set to 1 s.
    AddParticles(explosion.Object(), "Blast", Effects::Blast(2), {0, 1, 0}).settings.playOnEnable = true;
    return explosion;
}
}  // namespace

PathCreator& BuildTrack() {
    const TrackTables tables = TrackTables::Load();
    SceneObject& track = CreateObject("Track");
    // One plane lies under the whole run, independent of the stretches that come and go above it.
    track.AddChild("Floor").AddComponent<PlaneCollider>();
    Checkpoint& checkpoint = CheckpointTemplate();
    checkpoint.poolAmount = FirstCopies;

    // AddObstacles comes before AddSetChange, which appends to the same list of templates and
    // relies on the theme's forward belt.
    const auto addPooler = [&](Theme which, const FilmSet& set, const HazardModels& models) -> ThemePooler& {
        const ThemeRow& theme = tables.themes.at(which);
        auto& pooler = track.AddChild(theme.name).AddComponent<ThemePooler>();
        pooler.checkpointTemplate = checkpoint;
        AddObstacles(pooler, tables, theme, models);
        AddPatterns(pooler, tables.patterns, theme.name);
        AddProps(pooler, set);
        AddSetChange(pooler, theme, set);
        return pooler;
    };

    // Kept in a variable because it is used three times: for the light, for the stretch behind the
    // start and for the studio's pooler.
    const FilmSet studio = StudioSet();
    LightTheSets(Atmosphere::Current(), studio);
    // Placed one length back, it ends at z 0, where the goose starts, so there is scenery behind
    // it as well.
    ShowDressedStage(track.AddChild("BehindTheStart", {0, 0, -SetLength}), studio);

    auto& path = track.AddComponent<PathCreator>();
    path.studioPooler = addPooler(Theme::STUDIO, studio, StudioHazards());
    path.backstagePooler = addPooler(Theme::BACKSTAGE, BackstageSet(), BackstageHazards());
    path.cityPooler = addPooler(Theme::CITY, CitySet(), CityHazards());
    path.kitchenPooler = addPooler(Theme::KITCHEN, KitchenSet(), KitchenHazards());
    path.spacePooler = addPooler(Theme::SPACE, SpaceSet(), SpaceHazards());
    path.explosionEffectTemplate = ExplosionTemplate();
    path.explosionSound = SoundsEnum::zavrik_Enviroment_Explosion;
    return path;
}

}  // namespace Zavrik
