// Space: a lit gangway across a violet moon, under painted planets.

#include "scenes/runner/sets/SetPainting.h"

using namespace Palette;

namespace Zavrik {
namespace {

// Floor, craters and peaks share this color, so they read as one ground.
const Color Dust = Lerp(Violet, Navy, 0.45f);

Model Crater() {
    Model crater;
    // The profile pairs are radius and height: up the outer slope to a rim 0.2 high, then down
    // inside to 0.02. The disc is slightly wider than the 0.62 opening, so no gap shows round it.
    crater.Lathe({{1, 0}, {0.8f, 0.2f}, {0.62f, 0.02f}}, Tint(Dust, 0.14f), 9);
    crater.Disc(0.64f, Shade(Dust, 0.35f), 9).At(0, 0.02f, 0);
    return crater;
}

Model Floor() {
    constexpr float Edge = LaneWidth / 2;
    Model floor;
    // The three strips share coat 0, so they must meet without overlapping; surfaces at one height
    // would flicker.
    PaintStrip(floor, BackdropX, -Edge, Dust);
    PaintStrip(floor, Edge, FloorEdgeX, Dust);
    PaintStrip(floor, -Edge, Edge, Charcoal);
    // Panels 1.88 long repeat every 2 units, which leaves a charcoal seam of 0.12 between them.
    floor.Plane({LaneWidth - 0.7f, 1.88f}, Lerp(Steel, Slate, 0.35f)).At(0, Coat(1), 1).Repeat(16, {0, 0, 2});
    // These strips may share coat 1 with the panels because they end 0.25 inside the lane's edge,
    // while the panels stop 0.35 inside it. The chevrons do cross the panels and so need coat 2.
    floor.Plane({0.16f, 1.5f}, Cyan).Glow().At(Edge - 0.17f, Coat(1), 1).Repeat(16, {0, 0, 2}).MirrorX();
    floor.Cutout({{0, 0.55f}, {0.8f, -0.1f}, {0.8f, -0.5f}, {0, 0.15f}, {-0.8f, -0.5f}, {-0.8f, -0.1f}}, Silver)
        .Turn(90, 0, 0)
        .At(0, Coat(2), 3)
        .Repeat(8, {0, 0, 4});
    for (int crater = 0; crater < 14; ++crater) {
        // Every third crater goes to the right, between x = 3.6 and 5.6, and the rest to the left,
        // between -3.6 and -9.6. Crater 0 lands at about 3.73.
        const float x = crater % 3 == 0 ? 3.6f + 2 * Scatter(crater) : -3.6f - 6 * Scatter(crater);
        floor.Add(Crater()).Scale(0.55f + 0.7f * Scatter(crater, 1)).At(x, Coat(0), 1.3f + 2.25f * crater);
    }
    return floor;
}

Model Backdrop() {
    Model wall;
    // The gradient ends in Night, the flat color of the band above, so the join at height 4
    // doesn't show.
    PaintBand(wall, -0.1f, 4, Lerp(Magenta, Plum, 0.55f)).Gradient(Night).Glow();
    PaintBand(wall, 4, BackdropHeight, Night).Glow();
    for (int star = 0; star < 70; ++star) {
        // Cubing keeps most stars small: a scatter of 0.5 gives a size of about 0.13, in a range
        // from 0.1 to 0.35. Size, x and height use separate channels, so they don't vary together.
        const float size = 0.1f + 0.25f * std::pow(Scatter(star, 2), 3.0f);
        wall.Cutout(Model::StarOutline(size * 1.3f, size * 0.45f, 4), star % 4 == 0 ? Cyan : Lamplight)
            .Glow()
            .At(SetLength * Scatter(star), 1.8f + 10 * Scatter(star, 1), -0.03f);
    }
    for (int peak = 0; peak < 8; ++peak) {
        // Peaks stand 4 apart on bases of radius 2.6, so neighbors overlap into a ridge. Squashing
        // their depth to 0.35 keeps them close to the wall.
        wall.Cone(2.6f, 1.4f + 1.8f * Scatter(peak), Dust, 5)
            .Gradient(Lilac)
            .Scale(1, 1, 0.35f)
            .On(2 + 4.0f * peak, -0.1f, -0.1f);
    }
    wall.Sphere(1.5f, Coral, 12).Gradient(Yellow).Glow().At(8, 5.6f, -2);
    // The ring shares the planet's center. Its inner radius, (2.8 - 0.3) * 0.9 = 2.25, clears the
    // sphere's 1.5.
    wall.Torus(2.8f, 0.3f, Cream, 16, 3).Glow().Scale(0.9f, 0.3f, 0.9f).Turn(-12, 0, 18).At(8, 5.6f, -2);
    wall.Sphere(1.5f, Blue, 12)
        .Paint([](Vec3 at, Vec3, Color sea) {
            // Two crossed waves mark out the land. The point (0, 0, 1.5) sums to about 1 and turns
            // green, while (1.5, 0, 0) sums to about -0.69 and stays sea.
            return std::sin(at.x * 2.6f) + std::sin(at.y * 3 + at.z) > 0.4f ? Green : sea;
        })
        .At(24, 6, -1.4f);
    wall.Sphere(0.6f, Pink, 8).At(17, 4.4f, -0.4f);
    return wall;
}

Model Rocket() {
    Model rocket;
    rocket.Lathe({{0.6f, 0.8f}, {1.05f, 1.9f}, {1.1f, 3}, {0.85f, 4.1f}}, White, 10);
    // The nose starts at the radius and height where the hull ends, so the two meet without a gap.
    rocket.Lathe({{0.85f, 4.1f}, {0.5f, 4.9f}, {0, 5.6f}}, Red, 10);
    rocket.CutCone(0.65f, 0.45f, 0.5f, Slate, 8).On(0, 0.35f, 0);
    rocket.Extrude({{0.7f, 1}, {1, 2.3f}, {1.75f, 1.2f}, {1.75f, 0}}, 0.18f, Red).Turn(0, 30, 0).Around(3);
    rocket.Cylinder(0.5f, 0.3f, Gold, 10).Turn(-90, 0, 0).At(0, 3.1f, -0.98f);
    // The window frame's front face is at z = -0.98 - 0.15 = -1.13, so the glass sits just 0.01 in
    // front of it.
    rocket.Disc(0.37f, Cyan, 10).Glow().Turn(-90, 0, 0).At(0, 3.1f, -1.14f);
    return rocket;
}

Model Saucer() {
    Model saucer;
    saucer.Lathe({{0.7f, 1}, {2.1f, 1.55f}, {2.1f, 1.7f}, {1, 2.15f}}, Silver, 12);
    saucer.Dome(1.02f, Teal, 12).Gradient(Cyan).Glow().At(0, 2.13f, 0);
    saucer.Sphere(0.17f, Yellow, 4).Glow().At(1.7f, 1.9f, 0).Around(8);
    saucer.Rod({0.9f, 1.2f, 0}, {1.45f, 0, 0}, 0.09f, Steel, 4).Around(3);
    return saucer;
}

Model RadioDish() {
    Model bowl;
    // The profile runs out along the underside and back along the inside, which gives the bowl its
    // thickness.
    bowl.Lathe({{0, 0}, {1, 0.2f}, {1.7f, 0.75f}, {1.6f, 0.78f}, {0.95f, 0.32f}, {0, 0.15f}}, White, 10);
    bowl.Rod({0, 0, 0}, {0, 1.4f, 0}, 0.06f, Steel, 4);
    bowl.Sphere(0.2f, Red, 5).Glow().At(0, 1.5f, 0);
    Model dish;
    dish.CutCone(1, 0.25f, 2.3f, Silver, 6).On(0, 0, 0);
    // The bowl and its antenna are tilted as one model, so the antenna stays on the bowl's axis.
    dish.Add(bowl).Turn(-50, 0, 0).At(0, 2.4f, 0);
    return dish;
}

Model Crystals(Color color, float size) {
    Model shard;
    shard.Lathe({{0.14f, 0}, {0.24f, 0.75f}, {0, 1.1f}}, Shade(color, 0.35f), 5)
        .Gradient(Tint(color, 0.4f))
        .Stripes(color, 5)
        .Glow();
    Model cluster;
    cluster.Add(shard).Scale(size);
    // Scale affects the shard alone, so the offset is multiplied by size too. At size 2.2 the
    // middle shard is 2.42 tall and the three around it about 1.5 long.
    cluster.Add(shard).Scale(size * 0.62f).Turn(30, 20, 0).At(0, -0.05f, 0.12f * size).Around(3);
    return cluster;
}

Model Alien() {
    Model alien;
    alien.Lathe({{0.5f, 0}, {0.55f, 0.3f}, {0.28f, 1.05f}}, Orange, 8);
    alien.Sphere(0.58f, Lime, 8).Scale(1.15f, 0.9f, 1).At(0, 1.45f, 0);
    alien.Sphere(0.27f, White, 8).At(0, 1.55f, -0.42f);
    // The pupil reaches z = -0.74, past the eyeball's -0.69, so it shows on the side that faces
    // the camera.
    alien.Sphere(0.12f, Ink, 6).At(0, 1.57f, -0.62f);
    alien.Rod({0.25f, 1.85f, 0}, {0.45f, 2.35f, 0}, 0.04f, Lime, 3).MirrorX();
    alien.Sphere(0.12f, Magenta, 4).Glow().At(0.46f, 2.4f, 0).MirrorX();
    alien.Tube({{{0.3f, 0.8f, 0}, 0.09f}, {{0.75f, 0.95f, -0.1f}, 0.08f}, {{0.95f, 1.4f, -0.1f}, 0.11f}}, Lime, 4)
        .MirrorX();
    return alien;
}

Model Flag() {
    Model flag;
    flag.Dome(0.45f, Lilac, 6).Scale(1, 0.5f, 1);
    flag.Cylinder(0.05f, 2.8f, Cloud, 4).On(0, 0, 0);
    flag.Box({1.4f, 0.9f, 0.04f}, White).At(0.72f, 2.3f, 0);
    flag.Cutout({{0, -0.3f}, {-0.34f, 0.22f}, {-0.14f, 0.16f}, {0, 0.34f}, {0.14f, 0.16f}, {0.34f, 0.22f}}, Orange)
        .Glow()
        .At(0.72f, 2.3f, -0.04f);  // A webbed footprint.
    return flag;
}

Model MoonRocks() {
    Model rocks;
    rocks.Sphere(0.55f, Violet, 5).Rough(0.12f).Gradient(Lilac).At(0, 0.3f, 0);
    rocks.Sphere(0.28f, Violet, 5).Rough(0.07f, 1).Gradient(Lilac).At(0.65f, 0.14f, -0.3f);
    return rocks;
}

}  // namespace

FilmSet SpaceSet() {
    using enum Prop::Size;
    // Only models are built here; ShowStage and ShowProp turn them into meshes when first shown.
    // The number ending each prop is its shadow radius.
    return {.floor = Floor(),
            .backdrop = Backdrop(),
            .props = {{"Rocket", Large, Rocket(), 2},
                      {"Saucer", Large, Saucer(), 2.3f},
                      {"RadioDish", Large, RadioDish(), 1.7f},
                      {"Alien", Medium, Alien(), 0.9f},
                      {"TallCrystals", Medium, Crystals(Magenta, 2.2f), 1},
                      {"Flag", Medium, Flag(), 0.6f},
                      {"Crystals", Small, Crystals(Cyan, 1.1f), 0.6f},
                      {"MoonRocks", Small, MoonRocks(), 0.9f}},
            .haze = Night};
}

}  // namespace Zavrik
