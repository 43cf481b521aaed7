// The city blocks: buildings of stacked storeys, the piñata mascots on their roofs, and the walls and arrow walls
// that the balls bounce off.
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/ArrowsRotationController.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/DestroyableObjectBehaviour.h"
#include "minigames/city_smash/PinataMascotController.h"
#include "minigames/city_smash/PlatformController.h"
#include "scenes/Colliders.h"
#include "scenes/art/Palette.h"
#include "scenes/city_smash/CityArt.h"
#include "scenes/city_smash/CityLayout.h"
#include "ui/widgets/EffectsPool.h"

using namespace Palette;

namespace CitySmash {

using namespace AnimationConsts;

namespace {

struct Look {
    Color walls, trim, roof;
};

// Built once on first use and kept for the whole run, so references into it stay valid.
// AddBuilding takes the index modulo the size, so a look can be added here without touching that
// code.
const std::vector<Look>& Looks() {
    static const std::vector<Look> looks{
        {Brick, Cream, Slate}, {Sky, White, Navy},   {Gold, Brown, Crimson},
        {Mint, Teal, Forest},  {Coral, Cream, Plum}, {Lilac, White, Violet},
    };
    return looks;
}

/// One storey of a building `width` wide and `depth` deep, standing on its origin.
Model Storey(const Look& look, Vec2 size, bool isTop, bool isGround) {
    Model storey;
    const float w = size.x, d = size.y, h = FloorHeight;
    // The walls stop 0.08 short of the storey's height and the trim fills the rest, 1.22 + 0.08 =
    // 1.3, so the next storey sits on this one without a gap.
    storey.Box({w, h - 0.08f, d}, look.walls).On(0, 0, 0);
    storey.Box({w + 0.08f, 0.08f, d + 0.08f}, look.trim).On(0, h - 0.08f, 0);
    // Windows are spread evenly, each in the middle of its own share of the front. A width of 1.9
    // gives 1.9 / 0.7 = 2.7, cut to 2 windows, a step of 0.95 and centres at -0.475 and 0.475. At
    // least one is kept, which also keeps the division below from being by zero.
    const int windows = std::max(1, static_cast<int>(w / 0.7f));
    const float step = w / static_cast<float>(windows);
    const float firstX = -w / 2 + step / 2;
    if (isGround) {
        // The pavement of its plot, so that it reads as a city block from above.
        storey.Box({w + 0.5f, 0.05f, d + 0.5f}, Cloud).On(0, 0, 0);
        // The door and its awning are on the -z face, the one towards the goose, as are the front
        // windows.
        storey.Box({0.42f, 0.7f, 0.06f}, Cocoa).On(0, 0, -d / 2 - 0.02f);
        storey.Box({w * 0.9f, 0.08f, 0.3f}, look.roof).On(0, 0.78f, -d / 2 - 0.12f);
    }
    for (int i = 0; i < windows; ++i) {
        const float x = firstX + static_cast<float>(i) * step;
        // Leaves out a window that would land on the door. The two windows of a 1.9 wide front are
        // kept at 0.475 from the middle, but with an odd count the central one, at x = 0, is
        // dropped on the ground floor.
        if (isGround && std::abs(x) < 0.35f) continue;
        storey.Box({0.32f, 0.42f, 0.05f}, Lamplight).Glow().On(x, 0.42f, -d / 2 - 0.01f);
    }
    const int sideWindows = std::max(1, static_cast<int>(d / 0.8f));
    for (int i = 0; i < sideWindows; ++i) {
        // Centres each window in its share of the depth: a depth of 1.6 gives two, at z = -0.4 and
        // 0.4. Only the -x side is computed, and MirrorX supplies the other.
        const float z = -d / 2 + (static_cast<float>(i) + 0.5f) * d / static_cast<float>(sideWindows);
        storey.Box({0.05f, 0.42f, 0.3f}, Sky).On(-w / 2 - 0.01f, 0.42f, z).MirrorX();
    }
    // All of this stands above the storey's own height, where another storey would swallow it, so
    // it belongs to the top one alone. The roof slab is 0.12 thick, a figure AddBuilding repeats
    // when it places a mascot.
    if (isTop) {
        storey.Box({w - 0.3f, 0.12f, d - 0.3f}, look.roof).On(0, h, 0);
        storey.Cylinder(0.22f, 0.4f, Wood, 8).On(w / 2 - 0.4f, h + 0.12f, d / 2 - 0.4f);
        storey.Cone(0.26f, 0.2f, Brown, 8).On(w / 2 - 0.4f, h + 0.52f, d / 2 - 0.4f);
        storey.Box({0.36f, 0.22f, 0.3f}, Silver, 0.03f).On(-w / 2 + 0.45f, h + 0.12f, -d / 2 + 0.45f);
        storey.Rod({-w / 2 + 0.4f, h + 0.12f, d / 2 - 0.35f}, {-w / 2 + 0.4f, h + 0.75f, d / 2 - 0.35f}, 0.025f,
                   Charcoal);
    }
    return storey;
}

/// A piñata donkey in rainbow stripes, about 1 tall, facing the goose.
Model Pinata(int seed) {
    // The seed rotates these colours, so neighbouring mascots differ: seed 4 makes the body slices
    // Orange, Pink, Magenta, Yellow, Cyan. The seed must not be negative, as it goes straight into
    // the index, and the literal 6 used below has to stay equal to the number of stripes.
    static const std::vector<Color> stripes{Magenta, Yellow, Cyan, Lime, Orange, Pink};
    Model pinata;
    for (int slice = 0; slice < 5; ++slice) {
        const Color color = stripes[(slice + seed) % stripes.size()];
        // The slices are 0.13 deep and 0.13 apart, so five of them join into one body from about z
        // = -0.33 to 0.33.
        pinata.Box({0.42f, 0.36f, 0.13f}, color).On(0, 0.34f, -0.26f + 0.13f * static_cast<float>(slice));
    }
    for (const float z : {-0.2f, 0.22f})
        pinata.Box({0.1f, 0.34f, 0.1f}, stripes[(seed + 2) % 6]).On(0.14f, 0, z).MirrorX();
    pinata.Box({0.2f, 0.34f, 0.16f}, stripes[(seed + 1) % 6]).On(0, 0.6f, -0.3f);
    pinata.Box({0.26f, 0.24f, 0.36f}, stripes[(seed + 3) % 6]).On(0, 0.86f, -0.42f);
    pinata.Cone(0.07f, 0.26f, stripes[(seed + 4) % 6], 5).On(0.08f, 1.08f, -0.34f).MirrorX();
    pinata.Sphere(0.035f, Ink, 5).At(0.1f, 1.0f, -0.6f).MirrorX();
    pinata.Box({0.16f, 0.06f, 0.04f}, Ink).At(0, 0.92f, -0.61f);
    for (int tassel = 0; tassel < 3; ++tassel)
        pinata.Box({0.04f, 0.26f, 0.04f}, stripes[(seed + tassel) % 6])
            .Turn(-35, 0, 0)
            .At(-0.05f + 0.05f * static_cast<float>(tassel), 0.5f, 0.4f);
    return pinata;
}

// The mascot's states: Idle and Worried swap on a parameter, while Celebrate and the three hits
// are short clips that lead back to Idle. The parameter names come from AnimationConsts, which the
// code that drives the animator must share.
AnimatorGraph PinataGraph() {
    // The clips find what they move by this name, so it must match the child that AddMascot
    // creates.
    const std::string figure = "Figure";
    AnimatorGraph graph;
    graph.State(Clip("Idle", 1.2f).Loop().Bob(figure, {0, 0.05f, 0}, 1).Swing(figure, {0, 0, 4}, 1, 0.25f))
        .SpeedFrom(ANIMATION_Speed);
    graph.State(Clip("Worried", 0.4f).Loop().Swing(figure, {0, 0, 7}, 2).Bob(figure, {0, 0.02f, 0}, 4));
    graph.Switch("Idle", "Worried", ANIMATION_Worried);
    graph.OneShot(ANIMATION_Celebrate, Clip("Celebrate", 0.8f).Hop(figure, {0, 0.45f, 0}, 2).Spin(figure, {0, 360, 0}),
                  "Idle");
    // A clip's place in this list is the value of ANIMATION_HitType that selects it, and its name
    // must be "Hit" followed by that same number, because the transitions below are built from the
    // index.
    const std::vector<Clip> hits{
        Clip("Hit0", 0.35f).Stretch(figure, {{0, Vec3(1)}, {0.2f, {1.3f, 0.7f, 1.3f}}, {1, Vec3(1), Ease::OutBack}}),
        Clip("Hit1", 0.35f).Turn(figure, {{0, Vec3(0)}, {0.2f, {-25, 0, 12}}, {1, Vec3(0), Ease::OutBack}}),
        Clip("Hit2", 0.4f).Hop(figure, {0, 0.3f, 0}).Turn(figure, {{0, Vec3(0)}, {0.3f, {0, 0, -20}}, {1, Vec3(0)}}),
    };
    for (int type = 0; type < static_cast<int>(hits.size()); ++type) {
        const std::string name = "Hit" + std::to_string(type);
        graph.State(hits[type]);
        // A hit can break in on any state, with a fade short enough to read as an impact.
        // Transitions exist for types 0, 1 and 2 only, so another value starts no clip.
        graph.FromAny(name).On(ANIMATION_Hit).IfEqual(ANIMATION_HitType, type).Fade(0.05f);
        graph.Transition(name, "Idle");
    }
    return graph;
}

// The Animator sits on "Mascot" and its clips move only the "Figure" child. The caller can
// therefore place the mascot on a roof or a stand by its own position without the animation
// overwriting it.
PinataMascotController& AddMascot(SceneObject& roof, const CityEffects& effects, int seed) {
    SceneObject& object = roof.AddChild("Mascot");
    SceneObject& figure = object.AddChild("Figure");
    AddModel(figure, "Pinata", Pinata(seed)).SetLocalScale(1.35f);
    auto& mascot = object.AddComponent<PinataMascotController>();
    Animator& animator = object.AddComponent<Animator>();
    animator.graph = PinataGraph();
    mascot._pinataAnimator = animator;
    mascot._detonateVFXPrefab = effects.mascotPop;
    // Loops once started, but does not start by itself when the mascot appears; the controller
    // holds the reference to set it off. It is a child of the mascot and not of the figure, so the
    // hops and spins do not carry it along.
    mascot._sweatVFX = AddParticles(object, "Sweat",
                                    {.loop = true,
                                     .playOnEnable = false,
                                     .rate = 10,
                                     .shape = EmitterShape::Sphere(0.3f),
                                     .lifetime = {0.4f, 0.6f},
                                     .speed = {0.5f, 1.2f},
                                     .size = {0.08f, 0.13f},
                                     .colors = {Cyan, White},
                                     .gravity = 4},
                                    {0, 1.05f, -0.3f});
    return mascot;
}

// A building's place within its block. The block tables fill this by position, as in {{0, 0,
// 12.5f}, 2, true}, so the order of the fields matters; leaving out the last ones gives no mascot
// and a 1.9 by 1.6 footprint.
struct Plot {
    Vec3 position;
    int floors;
    bool mascot = false;
    Vec2 size{1.9f, 1.6f};
};

// Puts up one object with a single collider and a separate child for each storey, from the ground
// upwards. The number of floors must be at least 1: with 0 there would be no storey and a collider
// without height.
DestroyableObjectBehaviour& AddBuilding(SceneObject& block, const Plot& plot, const CityEffects& effects, int seed) {
    const Look& look = Looks()[static_cast<std::size_t>(seed) % Looks().size()];
    SceneObject& object = block.AddChild("Building", plot.position).SetLayer(Layer::Building);
    const float height = FloorHeight * static_cast<float>(plot.floors);
    // One box covers all the floors, raised by half its height because the object's origin is on
    // the ground: 3 floors make it 3.9 high with its centre at 1.95.
    AddBoxCollider(object, {plot.size.x, height, plot.size.y}, {0, height / 2, 0});
    AddBlobShadow(object, std::max(plot.size.x, plot.size.y) * 0.75f);
    for (int floor = 0; floor < plot.floors; ++floor) {
        const bool isTop = floor == plot.floors - 1;
        SceneObject& storey = object.AddChild("Storey", {0, FloorHeight * static_cast<float>(floor), 0});
        ShowMesh(storey, Storey(look, plot.size, isTop, floor == 0).Build());
    }
    auto& building = object.AddComponent<DestroyableObjectBehaviour>();
    building._exlosionVfxPrefab = effects.buildingHit;
    if (plot.mascot) {
        building._pinataObject = AddMascot(object, effects, seed);
        // Stands the mascot on the roof slab and not in it: on 2 floors that is 2.6 + 0.12 = 2.72.
        // Without a mascot `_pinataObject` keeps its default.
        building._pinataObject->Object().SetLocalPosition({0, height + 0.12f, 0});
    }
    return building;
}

/// A stand with only a mascot on it: one hit sets it off.
DestroyableObjectBehaviour& AddMascotStand(SceneObject& block, Vec3 position, const CityEffects& effects, int seed) {
    SceneObject& object = block.AddChild("MascotStand", position).SetLayer(Layer::Building);
    // As tall as a storey, though the base is a mere 0.25 high, so that balls flying at 0.8 meet
    // it.
    AddBoxCollider(object, {0.9f, FloorHeight, 0.9f}, {0, FloorHeight / 2, 0});
    Model stand;
    stand.Cylinder(0.45f, 0.25f, Wood, 10).Stripes(Cream, 10).On(0, 0, 0);
    stand.Cylinder(0.06f, 0.9f, Silver, 5).On(0, 0.25f, 0);
    ShowMesh(object.AddChild("Stand"), stand.Build());
    auto& building = object.AddComponent<DestroyableObjectBehaviour>();
    building.isJustMascot = true;
    building._exlosionVfxPrefab = effects.buildingHit;
    building._pinataObject = AddMascot(object, effects, seed);
    // The pole ends at 0.25 + 0.9 = 1.15. With its feet at 0.55 and a scale of 1.35, the donkey's
    // body begins near 0.55 + 0.46 = 1.01, so the pole's tip is hidden inside it.
    building._pinataObject->Object().SetLocalPosition({0, 0.55f, 0});
    return building;
}

// Makes one template out of its buildings and stands, whose positions are relative to the block.
Ref<PlatformController> Block(const std::string& name, const std::vector<Plot>& plots, const CityEffects& effects,
                              const std::vector<Vec3>& stands = {}) {
    SceneObject& block = CreateTemplate(name);
    // The name picks the first look, and each building or stand after it takes the next seed. A
    // start of 5 gives looks 5, 0, 1 and so on, so up to six buildings in a block all differ. The
    // hash depends on the standard library, so the same block may be coloured differently on
    // another platform, but renaming a block can also change its colours.
    int seed = static_cast<int>(std::hash<std::string>{}(name) % 6);
    for (const Plot& plot : plots) AddBuilding(block, plot, effects, seed++);
    for (const Vec3& stand : stands) AddMascotStand(block, stand, effects, seed++);
    return block.AddComponent<PlatformController>();
}

}  // namespace

// The outer index is the tier, and BuildLevels reads exactly five of them; the inner list holds
// the variants of that tier. Each plot reads as position, floors, mascot, and the trailing list
// places the mascot stands. Positions keep within 3.6 of the middle and between z = 9 and 15.5,
// which leaves them clear of the walls at 5.2 and 17.2 and of the arrows nearer the goose.
std::vector<std::vector<Ref<PlatformController>>> PlatformTemplates(const CityEffects& effects) {
    return {
        {Block("Block1a", {{{-2.6f, 0, 10}, 1}, {{0, 0, 12.5f}, 2, true}, {{2.6f, 0, 10}, 1}}, effects),
         Block("Block1b", {{{-2, 0, 12}, 2, true}, {{1.8f, 0, 9.5f}, 1}, {{2.6f, 0, 13.5f}, 1}}, effects)},
        {Block("Block2a", {{{-3, 0, 9}, 1}, {{-1, 0, 13}, 2, true}, {{1.6f, 0, 10.5f}, 2}, {{3.2f, 0, 14}, 1}},
               effects),
         Block("Block2b", {{{-2.8f, 0, 12.5f}, 2}, {{0, 0, 9.5f}, 1}, {{2.8f, 0, 12.5f}, 2, true}}, effects,
               {{0, 0, 14.5f}})},
        {Block("Block3a",
               {{{-3.2f, 0, 9}, 2}, {{-1.2f, 0, 12}, 3, true}, {{1.2f, 0, 9.5f}, 1}, {{3.2f, 0, 12.5f}, 2, true}},
               effects, {{0, 0, 15.2f}}),
         Block("Block3b", {{{-3, 0, 13}, 3, true}, {{-0.6f, 0, 10}, 2}, {{1.6f, 0, 13.5f}, 2}, {{3.4f, 0, 9.5f}, 1}},
               effects)},
        {Block("Block4a",
               {{{-3.3f, 0, 9.5f}, 2, true},
                {{-1.2f, 0, 13}, 3},
                {{1, 0, 9}, 2},
                {{1.6f, 0, 14.5f}, 3, true},
                {{3.5f, 0, 11}, 2}},
               effects, {{-3.4f, 0, 15.3f}}),
         Block("Block4b",
               {{{-3.4f, 0, 12}, 3, true}, {{-1.2f, 0, 9}, 2}, {{0.6f, 0, 12.8f}, 3}, {{3.2f, 0, 10}, 2, true}},
               effects, {{2.8f, 0, 15.2f}, {-1.6f, 0, 15.4f}})},
        {Block("Block5a",
               {{{-3.4f, 0, 9}, 3, true},
                {{-1.4f, 0, 12.5f}, 4},
                {{0.9f, 0, 9.5f}, 2},
                {{1.2f, 0, 14.5f}, 3, true},
                {{3.4f, 0, 11.5f}, 3}},
               effects, {{-3.4f, 0, 15.2f}, {3.6f, 0, 15.4f}}),
         Block("Block5b",
               {{{-3.2f, 0, 13.5f}, 4, true},
                {{-2.6f, 0, 9}, 2},
                {{0, 0, 11.5f}, 3, true},
                {{2.6f, 0, 9}, 2},
                {{3.2f, 0, 13.5f}, 4}},
               effects, {{0, 0, 15.5f}})},
    };
}

// Walls and arrows.

namespace {
constexpr float WallHeight = 1.3f;
constexpr float WallThickness = 0.4f;
constexpr float ArrowHeight = 1.1f;  ///< Low enough to clear the balls once sunk.
constexpr float ArrowLength = 2.4f;

// Takes the two ends of the wall's centre line, which must run along x or z: a slanting pair would
// give a box filling the whole rectangle between them.
void AddWall(SceneObject& walls, Vec3 from, Vec3 to) {
    const Vec3 middle = (from + to) / 2.0f;
    // The thickness is added along the length too, so a wall overruns each end by 0.2 and corners
    // close. The side wall from z = 2.4 to 17.2 comes out 0.4 by 15.2.
    const Vec3 extent = glm::abs(to - from) + Vec3(WallThickness, 0, WallThickness);
    SceneObject& wall = walls.AddChild("Wall", middle).SetLayer(Layer::Bouncer);
    // The collider is 3 high against 1.3 for the visible wall, and like the model it starts at the
    // ground.
    AddBoxCollider(wall, {extent.x, 3, extent.z}, {0, 1.5f, 0});
    Model model;
    model.Box({extent.x, WallHeight, extent.z}, Brick, 0.04f).On(0, 0, 0);
    model.Box({extent.x + 0.1f, 0.14f, extent.z + 0.1f}, Cream).On(0, WallHeight, 0);
    ShowMesh(wall, model.Build());
}

// A round bush on the Absorber layer, unlike the walls, which are on Bouncer.
void AddHedge(SceneObject& walls, Vec3 position) {
    SceneObject& hedge = walls.AddChild("Hedge", position).SetLayer(Layer::Absorber);
    // Centred at the height of the balls' flight, so they meet the sphere at its full radius of
    // 0.75.
    AddSphereCollider(hedge, 0.75f, {0, BallY, 0});
    Model bush;
    bush.Sphere(0.7f, Green, 7).Rough(0.2f).Gradient(Lime).Scale(1, 0.85f, 1).At(0, 0.6f, 0);
    bush.Sphere(0.45f, Forest, 6).Rough(0.15f).At(0.45f, 0.35f, -0.3f);
    bush.Sphere(0.09f, Pink, 4).At(0.3f, 1.1f, -0.35f).Around(5);
    ShowMesh(hedge, bush.Build());
}

/// A bumper board in hazard yellow, so that it stands out from the paving seen from above, with glowing chevrons on
/// its faces.
Model ArrowPanel() {
    Model panel;
    panel.Box({ArrowLength, ArrowHeight, 0.26f}, Charcoal, 0.03f).Top(Yellow).On(0, 0, 0);
    for (int stripe = 0; stripe < 6; ++stripe) {
        // Six slanted stripes along the top edge, from x = -1 to 1 in steps of 0.4, which keeps
        // them within the 2.4 long board.
        panel.Box({0.12f, 0.02f, 0.28f}, Ink).Turn(0, 35, 0).On(-1 + 0.4f * static_cast<float>(stripe), ArrowHeight, 0);
    }
    for (int chevron = 0; chevron < 3; ++chevron) {
        const float x = -0.7f + 0.7f * static_cast<float>(chevron);
        panel
            .Extrude({{-0.18f, -0.3f}, {0.05f, -0.3f}, {0.28f, 0}, {0.05f, 0.3f}, {-0.18f, 0.3f}, {0.05f, 0}}, 0.3f,
                     Yellow)
            .Glow()
            .At(x, ArrowHeight / 2, 0);
    }
    panel.Cylinder(0.14f, ArrowHeight + 0.1f, Silver, 8).On(0, 0, 0);
    panel.Sphere(0.16f, Red, 8).At(0, ArrowHeight + 0.1f, 0);
    return panel;
}

/// The track painted round an arrow's pivot, which tells from afar that the board turns, and how far it reaches.
Model SwingTrack() {
    Model track;
    // The radius is half the board's length, 1.2, so the ring passes under the tips of the board
    // as it turns. The ring is squashed to a fifth of its height to lie like paint on the ground.
    track.Torus(ArrowLength / 2, 0.09f, Palette::Shade(Sand, 0.35f), 28, 4).Scale(1, 0.2f, 1).At(0, 0.01f, 0);
    track.Disc(0.34f, Palette::Shade(Sand, 0.35f), 16).At(0, 0.012f, 0);
    return track;
}

// Filled by position in the tables of ArrowTemplates: where it stands, its starting angle, whether
// it keeps turning or swings back and forth, and its speed.
struct Arrow {
    Vec3 position;
    float startAngle = 0;
    bool continuous = false;
    float speed = 60;  ///< Degrees a second.
};

Ref<SceneObject> Arrows(const std::string& name, const std::vector<Arrow>& arrows) {
    SceneObject& group = CreateTemplate(name);
    group.SetActive(false);  // Until its platform is played.
    // Each mesh is built once and shared by all the arrows of the group.
    const auto panel = ArrowPanel().Build();
    const auto track = SwingTrack().Build();
    for (const Arrow& arrow : arrows) {
        SceneObject& wall = group.AddChild("Arrow", arrow.position).SetLayer(Layer::Bouncer);
        wall.SetEulerAngles({0, arrow.startAngle, 0});
        AddBoxCollider(wall, {ArrowLength, ArrowHeight, 0.26f}, {0, ArrowHeight / 2, 0});
        ShowMesh(wall, panel);
        // The track is a child of the turning board and turns with it, which does not show because
        // it is round.
        ShowMesh(wall.AddChild("Track"), track);
        auto& turn = wall.AddComponent<ArrowsRotationController>();
        turn._randomizeStartingRotation = true;
        turn._continuousMovement = arrow.continuous;
        // Only the fields of the chosen way of moving are set; the others keep the controller's
        // defaults.
        if (arrow.continuous) {
            turn._continuousRotationSpeed = arrow.speed;
            turn._continuousRotationTime = 3;
            // Read from T - 1 to T: a little faster in the middle of each period.
            turn._continuousCurve = Curve({{2, 0.8f}, {2.5f, 1.2f, Ease::InOutSine}, {3, 0.8f, Ease::InOutSine}});
        } else {
            // The speed is the middle of a range: 55 gives a swing of between 44 and 66 degrees a
            // second.
            turn._pingPongMinimumRotationSpeed = arrow.speed * 0.8f;
            turn._pingPongMaximumRotationSpeed = arrow.speed * 1.2f;
            // The curve's keys below run from 1 to 2 to end at this time, just as the continuous
            // ones run from 2 to 3 for a time of 3. Change a time and its keys together.
            turn._pingPongRotationTime = 2;
            // Eases in and out of each swing.
            turn._pingPongCurve = Curve({{1, 0.2f}, {1.5f, 1.4f, Ease::OutSine}, {2, 0.2f, Ease::InSine}});
        }
    }
    return group;
}
}  // namespace

// The outer index is again the tier, with one group in each. Every group's first arrow stands at x
// = 0.45, the same x as the muzzle, so it is straight ahead of the goose's launch point.
std::vector<std::vector<Ref<SceneObject>>> ArrowTemplates() {
    return {
        {Arrows("Arrows1", {{{0.45f, 0, 5}, 30, false, 40}})},
        {Arrows("Arrows2", {{{0.45f, 0, 5}, 0, true, 45}})},
        {Arrows("Arrows3", {{{0.45f, 0, 5}, 20, false, 55}, {{-2.8f, 0, 7}, 60, true, 40}})},
        {Arrows("Arrows4", {{{0.45f, 0, 5}, 0, true, 60}, {{3, 0, 7.5f}, 45, false, 50}})},
        {Arrows("Arrows5", {{{0.45f, 0, 5}, 10, true, 70}, {{-3, 0, 7}, 80, false, 60}, {{3, 0, 7}, 30, true, 50}})},
    };
}

SceneObject& WallsTemplate() {
    SceneObject& walls = CreateTemplate("Walls");
    walls.SetActive(false);  // Until its platform is played.
    const float x = StageHalfWidth, near = StageNear, far = StageFar;
    AddWall(walls, {-x, 0, near}, {-x, 0, far});
    AddWall(walls, {x, 0, near}, {x, 0, far});
    AddWall(walls, {-x, 0, far}, {x, 0, far});
    // The near wall is two pieces with the goose's gap between them. As each piece overruns its
    // end by 0.2, the opening is 2.0 wide, from -1 to 1, and not the full 2.4 between the given
    // ends.
    AddWall(walls, {-x, 0, near}, {-GooseGapHalfWidth, 0, near});
    AddWall(walls, {GooseGapHalfWidth, 0, near}, {x, 0, near});
    // The hedges fill the two far corners, at x = -4.3 and 4.3 and z = 16.3.
    AddHedge(walls, {-x + 0.9f, 0, far - 0.9f});
    AddHedge(walls, {x - 0.9f, 0, far - 0.9f});
    return walls;
}

}  // namespace CitySmash
