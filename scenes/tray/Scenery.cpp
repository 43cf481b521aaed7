/*
 * Builds the land around the flume, with one template for each ordered pair of sceneries, so that
 * a chunk can lead from one into another. Each scenery's function returns a kit of models,
 * PlotMesh lays a kit out over half a chunk, and EnvironmentTemplates joins a near half of one
 * scenery to a far half of the next. Each kit is built into just two meshes, and the templates
 * share them. Placement follows fixed arithmetic instead of random numbers, so the land is the
 * same in every run.
 */
#include "scenes/tray/Scenery.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/course/CoursePools.h"
#include "scenes/art/Palette.h"
#include "scenes/tray/Course.h"

using namespace Palette;

namespace TrayGame {

namespace {
constexpr float PlotLength = ChunkLength / 2;

/// What one scenery is furnished with.
struct Furnishing {
    Color ground;
    std::vector<Model> low;   ///< Beside the flume, where nothing may hide it.
    std::vector<Model> tall;  ///< Behind it.
    // Indexed by the plot's variant, 0 for the near half and 1 for the far one.
    std::array<Model, 2> landmarks;
    Model skyline;
};

Model Rock(Color color) {
    Model rock;
    rock.Sphere(3, color, 5).Rough(0.6f).Scale(1.2f, 0.8f, 1).At(0, 1, 0);
    return rock;
}

Model Cloudlet() {
    Model cloud;
    cloud.Sphere(14, White, 6).Scale(1.2f, 0.7f, 1.2f).Glow();
    // The second puff lands at (9, -3, -17), diagonally opposite the first.
    cloud.Sphere(10, White, 5).Scale(1.2f, 0.7f, 1.2f).Glow().At(-9, -3, 17).Repeat(2, {18, 0, -34});
    return cloud;
}

Model House(Color walls, Color roof) {
    Model house;
    house.Box({22, 13, 16}, walls).On(0, 0, 0);
    // Turned so that the ridge runs along x; at 25 by 20 the roof overhangs the 22 by 16 walls on
    // all sides.
    house.Extrude({{-10, 0}, {10, 0}, {0, 9}}, 25, roof).Turn(0, 90, 0).At(0, 13, 0);
    house.Box({0.5f, 8, 4.5f}, Cocoa).On(-11, 0, 0);
    // The windows are on the -z wall, the one that faces the camera.
    house.Box({4, 4.5f, 0.5f}, Sky).At(-5, 7.5f, -8).Repeat(2, {10, 0, 0});
    return house;
}

Furnishing Meadow() {
    Model bush, flowers, pine, apple, mill, mountain;
    bush.Sphere(3.5f, Green, 6).Rough(0.4f).At(0, 1.8f, 0);
    flowers.Cone(1.3f, 1.2f, Pink, 5).Turn(180, 0, 0).At(2.5f, 1.5f, 0).Around(3);
    flowers.Cone(1.3f, 1.2f, White, 5).Turn(180, 0, 0).At(0, 2.2f, 0);
    pine.Cylinder(1.3f, 6, Brown, 5).On(0, 0, 0);
    // Radii shrink from 8 to 6.2 and 4.4 while the bases rise by 6. As each cone is 11 high,
    // neighbours overlap by 5 and no trunk shows between them.
    for (int tier = 0; tier < 3; ++tier)
        pine.Cone(8 - tier * 1.8f, 11, Forest, 7).Gradient(Green).On(0, 5 + tier * 6.f, 0);
    apple.Cylinder(1.4f, 10, Brown, 5).On(0, 0, 0);
    apple.Sphere(8, Green, 7).Rough(0.7f).Gradient(Lime).At(0, 15, 0);
    apple.Sphere(1.1f, Red, 4).At(7.2f, 17, 0).Around(5);
    Model sails;
    sails.Box({0.5f, 15, 4}, White).On(0, 1.5f, 1).Around(4, Axis::Right);
    mill.CutCone(8, 5, 26, Cream, 8).On(0, 0, 0);
    mill.Cone(6.5f, 8, Red).On(0, 26, 0);
    // Set off to -x, clear of the tower, whose radius is little more than 5 at this height.
    mill.Add(sails).Turn(30, 0, 0).At(-7.5f, 25, 0);
    mountain.Cone(62, 75, Teal, 7).Rough(4).On(0, -4, 0);
    // At height 48 the mountain has narrowed to about 62 * 23 / 75 = 19, so a cap of radius 22
    // wraps around it.
    mountain.Cone(22, 26, White, 7).On(0, 48, 0);
    return {Color::Hex(0x8ED94F),
            {bush, flowers, Rock(Cloud), flowers},
            {pine, apple, pine},
            {House(Cream, Coral), mill},
            mountain};
}

Furnishing Desert() {
    Model stub, cactus, palm, pyramid, mesa;
    stub.Sphere(2.4f, Green, 6).Stripes(Forest, 6).At(0, 1.8f, 0);
    stub.Cone(1, 1, Magenta, 5).Turn(180, 0, 0).At(0, 4.5f, 0);
    cactus.Capsule(2.2f, 22, Green, 6).On(0, -2, 0);
    cactus.Tube({{{0, 8, 0}, 1.4f}, {{0, 8.5f, 5}, 1.5f}, {{0, 15, 5.6f}, 1.3f}}, Green, 5).MirrorZ();
    palm.CutCone(1.5f, 0.9f, 20, Brown, 5).On(0, 0, 0);
    // A cone flattened into a leaf and tipped 108 degrees, so it droops 18 below the level; six of
    // them make the crown.
    palm.Cone(2.6f, 11, Forest, 4).Scale(0.3f, 1, 1).Turn(0, 0, -108).At(5, 19, 0).Around(6);
    pyramid.Cone(24, 26, Gold, 4).Gradient(Yellow).Turn(0, 20, 0).On(0, 0, 0);
    mesa.CutCone(52, 32, 24, Coral, 7).On(0, 0, 0);
    // Stands on the lower tier, which is 24 high and 32 wide at its top, so a narrow ledge
    // remains.
    mesa.CutCone(30, 25, 28, Brick, 7).Top(Peach).On(0, 24, 0);
    return {Color::Hex(0xF7D488),
            {stub, Rock(Coral), Rock(Peach)},
            {cactus, palm, cactus},
            {House(Peach, Teal), pyramid},
            mesa};
}

Furnishing FactoryYard() {
    Model drums, cog, pipe, chimney, tank, works, towers;
    drums.Cylinder(1.8f, 4.5f, Teal, 7).Top(Mint).On(2.2f, 0, 0).Around(3);
    cog.Extrude(Model::StarOutline(4.5f, 3.3f, 8), 1.2f, Orange).Turn(90, 0, 0).At(0, 0.6f, 0);
    cog.Disc(1.4f, Slate, 6).At(0, 1.3f, 0);
    pipe.Torus(3.5f, 1.1f, Blue, 5, 5, 180).Turn(-90, 0, 0);
    chimney.CutCone(3.6f, 2.6f, 32, Coral, 7).On(0, 0, 0);
    chimney.Cylinder(3.3f, 3, White, 7).At(0, 21, 0).Repeat(2, {0, 7, 0});
    chimney.Sphere(3, White, 5).At(0, 36, 0).Repeat(2, {3, 5, 2});
    tank.Cylinder(7, 12, Mint, 9).On(0, 0, 0);
    tank.Dome(7, Teal, 9).At(0, 12, 0);
    works.Box({30, 16, 20}, Brick).On(0, 0, 0);
    // Three wedges, each 10 wide, cover the 30 units of the roof as a sawtooth.
    works.Extrude({{-5, 0}, {5, 0}, {5, 7}}, 20, Navy).At(-10, 16, 0).Repeat(3, {10, 0, 0});
    works.Box({5, 6, 0.5f}, Lamplight).Glow().At(-9, 9, -10).Repeat(3, {9, 0, 0});
    works.Box({0.5f, 10, 10}, Yellow).On(-15, 0, 0);
    towers.Box({30, 70, 30}, Violet).On(-20, 0, 0);
    towers.Box({34, 46, 34}, Blue).On(18, 0, -12);
    // Bands of lit windows at 28, 39, 50 and 61, half a unit proud of the tower's walls.
    towers.Box({31, 3, 31}, Lamplight).At(-20, 28, 0).Repeat(4, {0, 11, 0});
    return {Color::Hex(0xBDB8E0), {drums, cog, pipe}, {chimney, tank}, {works, House(Gold, Navy)}, towers};
}

/// Half a chunk of land. The camera looks at it from -z, so all that is tall stands towards +z.
std::shared_ptr<Mesh> PlotMesh(const Furnishing& kit, int variant) {
    Model plot;
    // Two strips in slightly different shades, each half a plot long, reach from z = -100 to 420.
    plot.Plane({PlotLength / 2, 520}, kit.ground).At(PlotLength / 4, 0, 160);
    plot.Plane({PlotLength / 2, 520}, Tint(kit.ground, 0.1f)).At(PlotLength * 3 / 4, 0, 160);

    // Counts on through all the calls below, so each of them continues the pattern. The second
    // variant starts 5 further on, which gives it other props, sizes and turns.
    int placed = variant * 5;
    // Gives every prop its own slot along x and shifts it by at most 0.6 of the slot, so the props
    // stay in order and inside the plot. With placed = 1, i = 1 and count = 6, spread is 0.618, x
    // is 1.37 slots, and a first row from -15 with depth -17 puts z at -25.5.
    const auto scatter = [&](const std::vector<Model>& props, int count, float nearZ, float depth) {
        for (int i = 0; i < count; ++i, ++placed) {
            // Steps of the golden ratio never bunch up.
            const float spread = Repeat(placed * 0.618f, 1);
            plot.Add(props[placed % props.size()])
                .Scale(0.85f + 0.4f * Repeat(placed * 0.37f, 1))
                .Turn(0, placed * 47.f, 0)
                .At((i + spread * 0.6f) * PlotLength / count, 0, nearZ + spread * depth);
        }
    };
    // The negative depth runs towards the camera, from -15 to -32; only low props go on that side.
    scatter(kit.low, 6, -15, -17);
    scatter(kit.low, 4, 31, 9);
    scatter(kit.tall, 3, 44, 16);
    scatter(kit.tall, 3, 100, 45);
    // Stands in the gap between the two tall bands, which end at 60 and begin at 100.
    plot.Add(kit.landmarks[variant]).At(PlotLength / 2, 0, 80);
    plot.Add(kit.skyline).Scale(1 + 0.3f * variant).At(PlotLength / 2, 0, 215 + 35.f * variant);
    // Only near halves have variant 0, so a chunk gets a single cloud.
    if (variant == 0) plot.Add(Cloudlet()).At(0, 105, 130);
    return plot.Build();
}
}  // namespace

std::vector<Ref<SceneObject>> EnvironmentTemplates() {
    std::vector<std::array<std::shared_ptr<Mesh>, 2>> plots;
    // The order of the kits must match Sceneries, because the loops below use the same index for
    // both, and Sceneries may not have more entries than there are kits.
    for (const Furnishing& kit : {Meadow(), Desert(), FactoryYard()})
        plots.push_back({PlotMesh(kit, 0), PlotMesh(kit, 1)});

    std::vector<Ref<SceneObject>> templates;
    for (size_t from = 0; from < Sceneries.size(); ++from) {
        // Includes from == to, which gives the plain chunk of one scenery.
        for (size_t to = 0; to < Sceneries.size(); ++to) {
            const EnvironmentTypes type = ChunkGenerator::TransitionEnvitomentType(Sceneries[from], Sceneries[to]);
            SceneObject& land = CreateTemplate(EnumName(type));
            land.AddComponent<Environment>().environmentType = type;
            ShowMesh(land.AddChild("Near", {0, LandHeight, 0}), plots[from][0]);
            // Begins where the near half ends, and uses the other variant, so the halves differ
            // even within one scenery.
            ShowMesh(land.AddChild("Far", {PlotLength, LandHeight, 0}), plots[to][1]);
            templates.emplace_back(land);
        }
    }
    return templates;
}

}  // namespace TrayGame
