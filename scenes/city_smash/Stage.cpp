// The ground and the street round the stage, the goose's zone, the skyline and the park.
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/DeathZone.h"
#include "minigames/city_smash/ForestController.h"
#include "scenes/Colliders.h"
#include "scenes/art/Palette.h"
#include "scenes/city_smash/CityArt.h"
#include "scenes/city_smash/CityLayout.h"

using namespace Palette;

namespace CitySmash {

using namespace AnimationConsts;

namespace {
// The stage object stands at StageMiddle, so its models count z from the middle of the stage.
// Street and Bunting belong to the scenery at the origin and use world z instead.
constexpr float StageDepth = StageFar - StageNear;
constexpr float StageMiddle = (StageFar + StageNear) / 2;

// The slab is 0.3 high and starts at -0.3, which puts the top of the sand at y = 0.
Model Plaza() {
    Model plaza;
    plaza.Box({StageHalfWidth * 2, 0.3f, StageDepth}, Sand).On(0, -0.3f, 0);
    // Paving in a chequer of two tones.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Of the 35 cells the 18 with an even sum get a tile; the bare sand makes the other
            // tone.
            if ((row + column) % 2) continue;
            // The tiles are 2 deep at a pitch of 2.1, which leaves a joint of 0.1 between rows.
            // Their tops lie 0.02 above the sand.
            plaza.Box({2, 0.02f, 2}, Palette::Tint(Sand, 0.3f))
                .On(-4 + 2.f * static_cast<float>(column), 0, -6.3f + 2.1f * static_cast<float>(row));
        }
    }
    // The line of fire, dotted from the gap in front of the goose to the far wall.
    for (float z = StageNear + 0.4f; z < StageFar - 0.4f; z += 0.6f) {
        // The loop counts in world z, and taking off StageMiddle brings the dot into the plaza's
        // own space. At 0.03 the dots clear the tiles, whose tops are at 0.02.
        plaza.Disc(0.12f, White, 8).At(MuzzlePosition.x, 0.03f, z - StageMiddle);
    }
    return plaza;
}

// Seven lamps from z = -6.6 to 6.6, half a unit outside the stage's left edge, with the mirror
// adding the right side. The model's name "Lights" in BuildStage has to match the name in
// StageGraph's clips.
Model Lights() {
    Model lights;
    for (int i = 0; i < 7; ++i) {
        lights.Sphere(0.12f, Yellow, 5)
            .Glow()
            .At(-StageHalfWidth - 0.5f, 0.1f, -6.6f + 2.2f * static_cast<float>(i))
            .MirrorX();
    }
    return lights;
}

AnimatorGraph StageGraph() {
    AnimatorGraph graph;
    // A closed stage puts its lights out.
    graph.State(Clip("Closed", 0.5f).Show("Lights", {{0, false}}));
    graph.State(Clip("Open", 1).Loop().Pulse("Lights", Vec3(0.25f), 2));
    // ANIMATION_Enable decides between the two states. BuildStage returns the animator so that its
    // caller can set the flag.
    graph.Switch("Closed", "Open", ANIMATION_Enable);
    return graph;
}

Model Street() {
    Model street;
    // The grass lies below the pavement's top, since the two in one plane flicker in stripes.
    street.Plane({70, 90}, Palette::Shade(Green, 0.1f)).At(0, -0.04f, 20);
    // The layers rise in small steps so that no two tops share a plane: grass at -0.04, pavement
    // at -0.08 + 0.06 = -0.02, road at -0.03 + 0.04 = 0.01 and the dashes at 0.04. Keep these
    // apart when changing a thickness.
    street.Box({StageHalfWidth * 2 + 3, 0.06f, StageDepth + 4.5f}, Silver).On(0, -0.08f, StageMiddle - 0.6f);
    street.Box({StageHalfWidth * 2 + 8, 0.04f, 3}, Slate).On(0, -0.03f, -0.6f);
    for (int dash = 0; dash < 6; ++dash) street.Box({0.9f, 0.05f, 0.18f}, White).On(-5 + 2.f * dash, -0.01f, -0.6f);
    return street;
}

Model Lamp() {
    Model lamp;
    lamp.Cylinder(0.07f, 2.4f, Charcoal, 6).On(0, 0, 0);
    lamp.Sphere(0.22f, Lamplight, 6).Glow().At(0, 2.5f, 0);
    return lamp;
}

Model Skyline() {
    Model skyline;
    const Color colors[] = {Lilac, Sky, Cloud, Peach, Mint};
    for (int i = 0; i < 11; ++i) {
        const float x = -22 + 4.4f * static_cast<float>(i);
        // Looks random but is fixed: (i * 7) % 5 runs 0, 2, 4, 1, 3, giving heights of 6, 11, 16,
        // 8.5 and 13.5. Colours repeat after five as well, but the depth repeats after three, so
        // towers alike in height and colour, such as 0 and 5, stand at different distances.
        const float height = 6 + static_cast<float>((i * 7) % 5) * 2.5f;
        const Color color = colors[i % 5];
        skyline.Box({3.6f, height, 3}, color).On(x, 0, 40 + static_cast<float>(i % 3) * 2);
        // Three columns of windows, with rows to suit the height: 6 / 2.4 is cut to 2 rows, and 16
        // / 2.4 to 6, whose top window ends at 13.1. They sit just in front of the wall, whose
        // face is at 38.5 for the nearest towers.
        skyline.Box({0.5f, 0.6f, 0.1f}, Palette::Tint(color, 0.5f))
            .Glow()
            .On(x - 1, 1.5f, 38.4f + static_cast<float>(i % 3) * 2)
            .Repeat(3, {1, 0, 0})
            .Repeat(static_cast<int>(height / 2.4f), {0, 2.2f, 0});
    }
    return skyline;
}

Model Bunting() {
    Model bunting;
    const Color flags[] = {Red, Yellow, Cyan, Lime, Magenta, Orange};
    for (int i = 0; i < 12; ++i) {
        const float x = -StageHalfWidth + 0.45f + 0.85f * static_cast<float>(i);
        // Half a sine wave over the twelve flags: the first and last hang at 3.2, those in the
        // middle almost 0.3 lower.
        const float sag = 0.3f * std::sin(3.14159f * static_cast<float>(i) / 11);
        bunting.Cutout({{-0.2f, 0}, {0.2f, 0}, {0, -0.38f}}, flags[i % 6]).At(x, 3.2f - sag, StageFar + 0.3f);
    }
    bunting.Rod({-StageHalfWidth, 3.2f, StageFar + 0.3f}, {StageHalfWidth, 3.2f, StageFar + 0.3f}, 0.02f, Ink);
    bunting.Cylinder(0.08f, 3.3f, Wood, 6).On(-StageHalfWidth, 0, StageFar + 0.3f).MirrorX();
    return bunting;
}
}  // namespace

// Scenery and stage are separate objects, and just the stage has an animator.
Animator& BuildStage() {
    SceneObject& scenery = CreateObject("Scenery").SetLayer(Layer::Scenery);
    AddModel(scenery, "Street", Street());
    AddModel(scenery, "Skyline", Skyline());
    AddModel(scenery, "Bunting", Bunting());
    SceneObject& lamps = scenery.AddChild("Lamps");
    // Built once and shared by the six lamps, three on either side.
    const auto lamp = Lamp().Build();
    for (const float z : {4.f, 10.f, 16.f}) {
        for (const float x : {-StageHalfWidth - 1.2f, StageHalfWidth + 1.2f})
            ShowMesh(lamps.AddChild("Lamp", {x, 0, z}), lamp);
    }

    SceneObject& stage = CreateObject("Stage", {0, 0, StageMiddle}).SetLayer(Layer::Scenery);
    AddModel(stage, "Plaza", Plaza());
    AddModel(stage, "Lights", Lights());
    Animator& animator = stage.AddComponent<Animator>();
    animator.graph = StageGraph();
    return animator;
}

void BuildDeathZone() {
    SceneObject& zone = CreateObject("GooseZone", {0, 0, 1.3f}).SetLayer(Layer::DeathZone);
    // The box is 0.4 wider than the gap, so it reaches 0.2 past the opening on both sides and
    // leaves no slit at the edges. The mat below keeps to the gap's true width.
    AddBoxCollider(zone, {GooseGapHalfWidth * 2 + 0.4f, 3, 1.8f}, {0, 1.5f, 0});
    zone.AddComponent<DeathZone>();
    Model mat;
    mat.Box({GooseGapHalfWidth * 2, 0.04f, 1.8f}, Red).On(0, 0, 0);
    // Each layer of the mat is 0.01 higher than the one beneath, so the tops don't flicker. Coral
    // is 0.3 narrower and shorter than red, which leaves a red border of 0.15.
    mat.Box({GooseGapHalfWidth * 2 - 0.3f, 0.05f, 1.5f}, Coral).On(0, 0, 0);
    for (int i = 0; i < 5; ++i) mat.Box({0.22f, 0.06f, 1.5f}, Yellow).Turn(0, 35, 0).On(-1.1f + 0.55f * i, 0, 0);
    AddModel(zone, "Mat", mat);

    // Whatever gets past the goose is used up there.
    SceneObject& backstop = CreateObject("Backstop", {0, 0, -1.5f}).SetLayer(Layer::Absorber);
    // Spans z from -2 to -1, behind the goose's zone, which ends at 0.4 on that side. The width of
    // 40 also catches balls that come past at a slant.
    AddBoxCollider(backstop, {40, 3, 1}, {0, 1.5f, 0});
}

ForestController& BuildPark() {
    SceneObject& object = CreateObject("Park");
    auto& park = object.AddComponent<ForestController>();
    Model lawn, tree, bush, bench, fountain;
    lawn.Box({2.5f, 0.3f, 2.4f}, Green, 0.05f).Top(Lime).On(0, -0.3f, 0);
    tree.Cylinder(0.1f, 0.8f, Brown, 5).On(0, 0, 0);
    tree.Sphere(0.5f, Forest, 6).Rough(0.15f).Gradient(Green).At(0, 1.1f, 0);
    bush.Sphere(0.32f, Green, 6).Rough(0.1f).Top(Lime).At(0, 0.25f, 0);
    bush.Sphere(0.07f, Magenta, 4).At(0.22f, 0.45f, 0).Around(4);
    bench.Box({0.8f, 0.08f, 0.3f}, Wood).On(0, 0.3f, 0);
    bench.Box({0.8f, 0.3f, 0.06f}, Wood).On(0, 0.38f, 0.14f);
    bench.Box({0.06f, 0.3f, 0.26f}, Charcoal).On(0.33f, 0, 0).MirrorX();
    fountain.Cylinder(0.5f, 0.25f, Cloud, 10).On(0, 0, 0);
    fountain.Cylinder(0.4f, 0.05f, Cyan, 10).Glow().On(0, 0.22f, 0);
    fountain.Cylinder(0.06f, 0.5f, Cloud, 6).On(0, 0.25f, 0);
    // Each mesh goes with its own place on the lawn, so pieces from different entries don't land
    // on one spot. The tree appears twice, at two places.
    const std::vector<std::pair<std::shared_ptr<Mesh>, Vec3>> furnishings{{tree.Build(), {-0.7f, 0, 0.5f}},
                                                                          {bush.Build(), {0.6f, 0, 0.7f}},
                                                                          {bench.Build(), {0.4f, 0, -0.6f}},
                                                                          {fountain.Build(), {-0.4f, 0, -0.5f}},
                                                                          {tree.Build(), {0.8f, 0, 0.1f}}};
    const auto lawnMesh = lawn.Build();

    AnimatorGraph sway;
    sway.State(Clip("Resting", 1));
    sway.State(Clip("Grown", 1.6f).Loop().Swing("", {0, 0, 2}));
    sway.Switch("Resting", "Grown", ANIMATION_IsGrow);

    for (int tile = 0; tile < 4; ++tile) {
        SceneObject& lawnTile = object.AddChild("Lawn", {-3.9f + 2.6f * static_cast<float>(tile), 0, StageFar + 1.6f});
        ShowMesh(lawnTile, lawnMesh);
        for (int piece = 0; piece < 3; ++piece) {
            // A sliding window of three over the five entries: tile 0 gets tree, bush and bench,
            // while tile 3 gets the fountain and both trees, wrapping round to entry 0. Three
            // neighbours in a list of five are distinct, so no tile gets an entry twice.
            const auto& [mesh, at] = furnishings[(tile + piece) % furnishings.size()];
            SceneObject& grown = lawnTile.AddChild("Growing", at);
            ShowMesh(grown, mesh);
            // Every piece has an animator of its own, and each needs ANIMATION_IsGrow set to start
            // swaying.
            grown.AddComponent<Animator>().graph = sway;
        }
        // The park is given the tiles, not the pieces; those are found as children of their tile.
        park._parkFloorTiles.emplace_back(lawnTile);
    }
    return park;
}

}  // namespace CitySmash
