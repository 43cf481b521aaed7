/*
 * Assembles one template for each kind of thing on the course: pick-ups, gates and obstacles. An
 * obstacle usually goes through NewTemplate, then AddObstacle for its trigger and burst, then
 * AddPiece, AddRow or AddSpinner for the parts that fly off. AddObstacle also lists the obstacle
 * with its owner, and LevelObjectTemplates walks those lists at the end to hand out one shared
 * crash effect. Clips find their targets by child names, so the names given here are part of how
 * the animations work.
 */
#include "scenes/tray/LevelObjects.h"

#include "app/audio/AudioClipPlayer.h"
#include "app/audio/SoundsEnum.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "minigames/tray/course/RotateObject.h"
#include "minigames/tray/objects/Gates.h"
#include "minigames/tray/objects/MovingThings.h"
#include "minigames/tray/objects/Obstacle.h"
#include "minigames/tray/objects/ObstacleDestruction.h"
#include "minigames/tray/objects/PickUps.h"
#include "minigames/tray/objects/Roller.h"
#include "minigames/tray/objects/TripleBalk.h"
#include "minigames/tray/objects/VisualSwitchers.h"
#include "scenes/Colliders.h"
#include "scenes/art/Palette.h"
#include "scenes/tray/Course.h"
#include "scenes/tray/Flock.h"
#include "scenes/tray/HazardModels.h"
#include "scenes/tray/TrayEffects.h"
#include "ui/widgets/EffectsPool.h"

using namespace Palette;

namespace TrayGame {

namespace {
using namespace HazardModels;

template <class Kind>
Kind& NewTemplate() {
    auto& made = CreateTemplate("").AddComponent<Kind>();
    // The name comes from the component's own type, so it can be set only after the component
    // exists.
    made.Object().SetName(EnumName(made.LevelObjectType()));
    return made;
}

/// An obstacle right across the lane, `length` long, between two heights above `holder`.
ObstacleDestruction& AddObstacle(LevelObjectBase& owner, SceneObject& holder, float length, float bottom, float top) {
    // The box is centred between the two heights: 0 to 13 becomes a box 13 high around 6.5.
    AddBoxTrigger(holder, {length, top - bottom, FlumeWidth}, {0, (bottom + top) / 2, 0});
    owner._obstacles.emplace_back(holder.AddComponent<Obstacle>());
    return holder.AddComponent<ObstacleDestruction>();
}

/// Returns the model's own object, which is free to turn inside the piece.
SceneObject& AddPiece(ObstacleDestruction& burst, SceneObject& parent, const Model& model, Vec3 position = {}) {
    auto& part = parent.AddChild("Piece", position).AddComponent<ObstacleDestructionPart>();
    // Shifted outwards to the side on which the piece stands; a piece in the middle counts as
    // being on the +z side.
    part.centerOfMass = {0, 4, position.z < 0 ? -4 : 4};
    part.destrForce = 75;
    burst.obstacleParts.emplace_back(part);
    return AddModel(part.Object(), "Model", model);
}

/// Three pieces side by side, on a new child of the obstacle.
SceneObject& AddRow(ObstacleDestruction& burst, const Model& model, Vec3 position = {}, Vec3 spin = {}) {
    SceneObject& row = burst.Object().AddChild("Row", position);
    for (const float z : {-FlumeWidth / 3, 0.f, FlumeWidth / 3}) {
        SceneObject& piece = AddPiece(burst, row, model, {0, 0, z});
        // Rows that stand still get no RotateObject at all.
        if (spin != Vec3(0)) piece.AddComponent<RotateObject>().rotationSpeed = spin;
    }
    return row;
}

// Turns a single piece by a looping clip, with `turn` covered once in `seconds`. The player is
// listed with the burst, so that the burst can reach the animation.
void AddSpinner(ObstacleDestruction& burst, const Model& model, Vec3 position, Vec3 turn, float seconds) {
    SceneObject& spinner = AddPiece(burst, burst.Object(), model, position);
    burst.obstacleAnimation.emplace_back(Animate(spinner, Clip("Spin", seconds).Loop().Spin("", turn)));
}

LevelObjectBase& Hurdle() {
    auto& hurdle = NewTemplate<BottomBalk>();
    ObstacleDestruction& burst = AddObstacle(hurdle, hurdle.Object(), 3, 0, 4);
    // All three looks share one trigger and one burst, so the burst lists nine pieces, whichever
    // look is shown.
    hurdle.Object().AddComponent<RandomVisualSwitcher>()._visualVariants = {
        {{AddRow(burst, StripedBar(Red), {0, 2.2f, 0})}}, {{AddRow(burst, Crate())}}, {{AddRow(burst, Barrel())}}};
    return hurdle;
}

LevelObjectBase& Bars() {
    auto& bars = NewTemplate<TripleBalk>();
    AddModel(bars.Object(), "Posts", Post(27, Red));
    const std::array heights{2.2f, 13.f, 25.f};
    for (size_t i = 0; i < heights.size(); ++i) {
        // Every bar is its own child with its own trigger and burst, so one can break without the
        // other two.
        bars.balks[i] = bars.Object().AddChild("Bar", {0, heights[i], 0});
        AddRow(AddObstacle(bars, *bars.balks[i], 2.5f, -1.4f, 1.4f), StripedBar(Red));
    }
    return bars;
}

LevelObjectBase& BigDrill() {
    auto& hill = NewTemplate<DrillHill>();
    // The trigger ends at 13 while the drill is 16 high, so brushing the tip does not count.
    AddSpinner(AddObstacle(hill, hill.Object(), 5, 0, 13), Drill(5.5f, 16), {}, {0, 360, 0}, 1);
    return hill;
}

LevelObjectBase& SmallDrills() {
    auto& drills = NewTemplate<DoubleBottomDrill>();
    // Two separate obstacles, one behind the other; the collars have a radius of 2.2, which leaves
    // 0.6 between the rows.
    for (const float x : {-2.5f, 2.5f}) {
        AddRow(AddObstacle(drills, drills.Object().AddChild("Drills", {x, 0, 0}), 2, 0, 4), Drill(2, 5.5f), {},
               {0, 400, 0});
    }
    return drills;
}

LevelObjectBase& Cutter() {
    auto& cutter = NewTemplate<SimpleCutter>();
    ObstacleDestruction& burst = AddObstacle(cutter, cutter.Object(), 7, 0, 3);
    Model blades;
    blades.Add(SawBlade(3.6f)).At(0, 2.2f, 3.6f).MirrorZ();
    blades.Cylinder(1, 3.6f, Yellow, 6).On(0, 0, 0);
    // This is the inner model, so the cutter's motion leaves the piece and the trigger where they
    // are.
    cutter.movingTarget = AddPiece(burst, cutter.Object(), blades);
    cutter.positions = {{0, 0, 0}, {0, 180, 0}};
    cutter.moveTimeRange = {0.35f, 0.5f};
    cutter.delayTimeRange = {0.1f, 0.3f};
    return cutter;
}

// Makes a template whose "Mover" child is what travels. Whatever should travel along goes on
// movingTarget, and what should stay, such as posts, goes on the template's own object.
template <class Kind>
Kind& Mover(std::vector<Vec3> positions) {
    auto& mover = NewTemplate<Kind>();
    mover.movingTarget = mover.Object().AddChild("Mover");
    mover.positions = std::move(positions);
    return mover;
}

LevelObjectBase& BobbingLog() {
    auto& log = Mover<MovingThing>({{0, 2, 0}, {0, 6, 0}});
    AddModel(log.Object(), "Posts", Post(10, Yellow));
    // The trigger reaches 2 up and down from the log, so it covers heights 0 to 4 at the low end
    // and 4 to 8 at the high end, where the way below is free.
    AddSpinner(AddObstacle(log, *log.movingTarget, 3, -2, 2), SpikedLog(1.8f, FlumeWidth), {}, {0, 0, 360}, 1.2f);
    return log;
}

LevelObjectBase& SlidingSaws() {
    auto& saws = Mover<TripleMovingThing>({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}});
    Model upright;
    // SawBlade lies flat, so this turn stands it on edge, and the row then spins it around z.
    upright.Add(SawBlade(4.4f)).Turn(90, 0, 0);
    AddRow(AddObstacle(saws, *saws.movingTarget, 4, 0, 4), upright, {0, 0.6f, 0}, {0, 0, 500});
    return saws;
}

LevelObjectBase& Spikes() {
    auto& pit = NewTemplate<Pit>();
    AddObstacle(pit, pit.Object(), 10, 0, 1.5f);
    // Added as a plain model and not as a piece, so the burst has no parts and the bed stays
    // whole.
    AddModel(pit.Object(), "Bed", SpikeBed(12));
    return pit;
}

LevelObjectBase& Drain() {
    auto& hole = NewTemplate<Hole>();
    AddObstacle(hole, hole.Object(), 8, 0, 1);
    // Makes one look, for chunks with `lines` lanes, and the lane indices on which it may appear:
    // lane 0 when there is one, 0 or 1 when there are two.
    const auto look = [&](Color color, int lines, std::vector<int> validOn) {
        SceneObject& pool = AddModel(hole.Object(), "Whirlpool", Whirlpool(6.4f, color));
        pool.AddComponent<RotateObject>().rotationSpeed = {0, 240, 0};
        return VisualPartsChunkLine{{{pool}}, lines, std::move(validOn)};
    };
    hole.Object().AddComponent<ChunkLineVisualSwitcher>()._visualVariants = {look(Crimson, 1, {0}),
                                                                             look(Plum, 2, {0, 1})};
    return hole;
}

/// Something to stay under.
template <class Kind>
LevelObjectBase& Fan(float hubHeight) {
    constexpr float Radius = 6.5f;
    auto& fan = NewTemplate<Kind>();
    AddModel(fan.Object(), "Gantry", Gantry(hubHeight, hubHeight + Radius + 3));
    // The trigger starts 1 above the rim's lowest point, which forgives a near miss. With the hub
    // at 21 it covers 15.5 to 27.5; at 16.5 it covers 11 to 23.
    AddSpinner(AddObstacle(fan, fan.Object(), 2, hubHeight - Radius + 1, hubHeight + Radius), Propeller(Radius),
               {0, hubHeight, 0}, {360, 0, 0}, 0.8f);
    return fan;
}

LevelObjectBase& FishingNet() {
    constexpr float Height = 15;
    auto& net = NewTemplate<Net>();
    AddModel(net.Object(), "Posts", Post(Height + 1, Red));
    AddRow(AddObstacle(net, net.Object(), 1.5f, 0, Height - 0.5f), NetPanel(Height));
    return net;
}

LevelObjectBase& FallingLog() {
    auto& roller = NewTemplate<Roller>();
    SceneObject& log = roller.Object().AddChild("Log");
    // The trigger sits on the log, so it comes down with it. Once the log lies at 2.4, it covers
    // heights 0 to 4.6.
    AddPiece(AddObstacle(roller, log, 4, -2.4f, 2.2f), log, SpikedLog(2.4f, FlumeWidth - 1));
    AddBlobShadow(log, 6).fadeHeight = 90;
    // The log drops from 45, touches down, bounces to 8 and settles. The resting height 2.4 is the
    // log's radius, so it lies on the water. The "Land" event has the same time as the first
    // touch, so the two must be changed together.
    const Clip fall = Clip(Roller::FallClip, RollerFallSeconds)
                          .Position("Log", {{0, {16, 45, 0}},
                                            {0.45f, {10, 2.4f, 0}, Ease::InQuad},
                                            {0.65f, {6, 8, 0}, Ease::OutQuad},
                                            {0.85f, {2, 2.4f, 0}, Ease::InQuad},
                                            {1, {0, 2.4f, 0}}})
                          .Spin("Log/Piece/Model", {0, 0, 540})
                          .Event(0.45f, "Land");
    // The player is on the root because the clip's paths start there, at "Log".
    roller.rollAnim = roller.Object().AddComponent<ClipPlayer>().AddClip(fall);

    auto& thud = roller.Object().AddComponent<Audio::AudioClipPlayer>();
    // The roller and the thud share one audio source.
    thud.source = roller.soundAudioSource = roller.Object().AddComponent<AudioSource>();
    thud.clip = SoundsEnum::traygame_spike_barrel;
    // The sound has to wait for the "Land" event.
    thud.playOnInitialize = false;
    roller.rollAnim->OnClipEvent("Land").AddListener(thud, &Audio::AudioClipPlayer::Play);
    return roller;
}

template <class Kind>
LevelObjectBase& GateOf(Color color) {
    auto& gate = NewTemplate<Kind>();
    // The width of 60 spans both lanes and reaches past the arch's posts at 25 on either side.
    AddBoxTrigger(gate.Object(), {4, 200, 60});  // Too high to jump.
    AddModel(gate.Object(), "Arch", Arch(color));
    return gate;
}

SceneObject& AddHovering(SceneObject& parent, const Model& model) {
    SceneObject& hovering = parent.AddChild("Look");
    AddModel(hovering, "Model", model);
    // The clip moves the inner "Model", so "Look" itself stays free to be shown, hidden or placed
    // by other code.
    Animate(hovering, Clip("Hover", 1.6f).Loop().Bob("Model", {0, 0.6f, 0}, 2).Spin("Model", {0, 360, 0}));
    return hovering;
}

LevelObjectBase& StrayGosling() {
    auto& bonus = NewTemplate<Bonus>();
    AddBoxTrigger(bonus.Object(), {6, 12, FlumeWidth});
    Model stray;
    // Lowered, so the gosling sits around the point about which the clip spins it.
    stray.Add(GoslingModel(Yellow)).Scale(1.4f).At(0, -2, 0);
    stray.Torus(3, 0.9f, Green, 10, 5).Stripes(White, 10).At(0, -1.4f, 0);
    stray.Extrude(Model::StarOutline(1.1f, 0.5f), 0.3f, Lamplight).Glow().At(4.6f, 3, 0).Around(3);
    bonus.visualPart = AddHovering(bonus.Object(), stray);
    bonus._collectEffect = CollectEffect();
    bonus.collectSound = SoundsEnum::traygame_pick_element;
    return bonus;
}

LevelObjectBase& Nugget() {
    auto& item = NewTemplate<ScoreItem>();
    AddBoxTrigger(item.Object(), {4, 8, FlumeWidth});
    auto& looks = item.Object().AddComponent<ModificatorsBasedVisualSwitcher>();
    const auto revealBy = [&](MinigameModificators vision, int points, Color color) {
        Model nugget;
        nugget.Sphere(2.2f, color, 5).Rough(0.4f);
        looks._visualPartsModificators.push_back({{{AddHovering(item.Object(), nugget)}}, {vision}});
        // The last look wins, but the first amount.
        item._modificatorsConfigs.insert(item._modificatorsConfigs.begin(), {vision, points});
    };
    // Call these from the weaker vision to the stronger. The looks end up as Gold, Magenta and the
    // amounts as 10, 5, so with both visions active the magenta nugget is worth 10. The other
    // order would show gold and pay 5.
    revealBy(MinigameModificators::GoldVision, 5, Gold);
    revealBy(MinigameModificators::GoldVision2, 10, Magenta);
    item._collectEffect = CollectEffect();
    item.collectClipName = SoundsEnum::shared_pickup_pickupItem01;
    return item;
}
}  // namespace

std::vector<Ref<LevelObjectBase>> LevelObjectTemplates() {
    const std::vector<Ref<LevelObjectBase>> templates{StrayGosling(),
                                                      Nugget(),
                                                      GateOf<Separator>(Magenta),
                                                      GateOf<Combiner>(Green),
                                                      Hurdle(),
                                                      Bars(),
                                                      BigDrill(),
                                                      SmallDrills(),
                                                      Cutter(),
                                                      BobbingLog(),
                                                      SlidingSaws(),
                                                      Spikes(),
                                                      Drain(),
                                                      Fan<TopFan>(21),
                                                      Fan<MiddleFan>(16.5f),
                                                      FishingNet(),
                                                      FallingLog()};
    PoolableEffect& crash = CrashEffect();
    for (const auto& each : templates) {
        // Pick-ups and gates list no obstacles and are passed over, while Bars has three and
        // SmallDrills two.
        for (const auto& obstacle : each->_obstacles)
            obstacle->GetComponent<ObstacleDestruction>()->_destructionEffect = crash;
    }
    return templates;
}

}  // namespace TrayGame
