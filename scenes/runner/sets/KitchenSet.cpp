// The kitchen: a breakfast table built so large that the goose is the size of an egg.

#include "scenes/runner/sets/SetPainting.h"

using namespace Palette;

namespace Zavrik {
namespace {

// Lays mint checks on both sides and a checked cloth along the lane, five columns of 4.4 / 5 =
// 0.88 across.
Model Floor() {
    constexpr float Edge = LaneWidth / 2;
    constexpr float Check = LaneWidth / 5;
    const Color cloth = Lerp(Blue, Sky, 0.25f);
    Model floor;
    PaintChecks(floor, BackdropX, -Edge, 4, Mint, Tint(Mint, 0.6f));
    PaintChecks(floor, Edge, FloorEdgeX, 4, Mint, Tint(Mint, 0.6f));
    for (int column = 0; column < 5; ++column) {
        const float x = -Edge + column * Check;
        const float paleness = column % 2 == 0 ? 0 : 0.25f;
        // Even columns mix tints of 0 and 0.25, and odd ones 0.25 and 0.5. The middle tone thus
        // turns up in both, as in a woven cloth where pale threads cross.
        PaintChecks(floor, x, x + Check, 1, Tint(cloth, paleness), Tint(cloth, paleness + 0.25f));
    }
    // The edging has 64 dots 0.5 apart, from 0.25 to 31.75, so the spacing holds across the seam.
    floor.Disc(0.3f, White, 6).At(Edge, Coat(1), 0.25f).Repeat(64, {0, 0, 0.5f}).MirrorX();
    return floor;
}

Model Utensils() {
    Model rail;
    rail.Box({8, 0.2f, 0.2f}, Silver).At(0, 7.4f, -0.3f);
    // The handles hang from the rail at 7.4 down to 4.8. The pan, spoon and spatula below reach up
    // to between 4.9 and 5.2, so they overlap the handles and look joined to them.
    rail.Box({0.3f, 2.6f, 0.12f}, Wood).At(-2.6f, 6.1f, -0.3f).Repeat(3, {2.6f, 0, 0});
    rail.Cylinder(1.35f, 0.3f, Red, 12).Top(Charcoal).Turn(-90, 0, 0).At(0, 3.8f, -0.3f);
    rail.Disc(0.8f, White, 9).Turn(-90, 0, 0).At(0.1f, 3.75f, -0.48f);
    rail.Dome(0.32f, Gold, 8).Turn(-90, 0, 0).At(0, 3.85f, -0.48f);
    rail.Sphere(0.65f, Wood, 8).Scale(0.9f, 1.3f, 0.25f).At(-2.6f, 4.3f, -0.3f);
    rail.Box({1.2f, 1.5f, 0.1f}, Teal).At(2.6f, 4.2f, -0.3f);
    rail.Quad({0.12f, 1}, Cream).At(2.3f, 4.2f, -0.37f).Repeat(3, {0.3f, 0, 0});
    return rail;
}

Model KitchenWindow() {
    Model window;
    window.Box({7, 5.4f, 0.3f}, White).At(0, 5.6f, 0);
    // One pane is mirrored and the pair repeated upwards, which makes four. The frame shows
    // between them as bars: panes 3 wide at 1.62 leave 0.24 in the middle, and those 2.2 high at a
    // step of 2.4 leave 0.2.
    window.Quad({3, 2.2f}, Tint(Sky, 0.4f))
        .Gradient(Sky)
        .Glow()
        .At(1.62f, 4.4f, -0.17f)
        .MirrorX()
        .Repeat(2, {0, 2.4f, 0});
    window.Box({7.8f, 0.3f, 1}, White).At(0, 2.9f, -0.3f);
    // Only the right curtain is outlined. MirrorX draws the left one from the same points.
    window.Extrude({{4, 8.6f}, {1, 8.6f}, {2, 6.4f}, {3.4f, 5.2f}, {3, 3.4f}, {4, 3.4f}}, 0.2f, Coral)
        .At(0, 0, -0.35f)
        .MirrorX();
    return window;
}

Model Backdrop() {
    Model wall;
    PaintBand(wall, -0.1f, BackdropHeight, Tint(Yellow, 0.3f)).Glow();
    // Stripes 2 wide at a step of 4 leave plain ones of the same width between them. The last
    // plain one ends at 32, so the next stretch goes on with a pale stripe.
    wall.Quad({2, BackdropHeight}, Tint(Yellow, 0.55f)).Glow().On(1, 0, -0.02f).Repeat(8, {4, 0, 0});
    PaintBand(wall, -0.1f, 2.4f, Silver, 2);
    // The tiles are 0.1 smaller than their steps in both directions, and the silver band behind
    // shows through as the joints. Sixteen steps of 2 fill the stretch.
    wall.Quad({1.9f, 1.1f}, White).On(1, 0.05f, -0.06f).Repeat(16, {2, 0, 0}).Repeat(2, {0, 1.2f, 0});
    wall.Box({SetLength, 0.25f, 0.3f}, Teal).At(SetLength / 2, 2.5f, -0.1f);
    // The two groups stand at a quarter and three quarters of the stretch. That keeps them 16
    // apart across the seam as well, since 24 + 16 = 32 + 8.
    wall.Add(Utensils()).At(8, 0, 0);
    wall.Add(KitchenWindow()).At(24, 0, 0);
    return wall;
}

Model Teapot() {
    Model pot;
    pot.Lathe({{1, 0}, {1.6f, 0.7f}, {1.7f, 1.5f}, {1.35f, 2.3f}, {0.85f, 2.6f}}, Red, 12);
    pot.Dome(0.9f, White, 12).Scale(1, 0.45f, 1).At(0, 2.58f, 0);
    pot.Sphere(0.25f, Red, 6).At(0, 3.1f, 0);
    // The spout is a path of points, each with its own radius, thinning from 0.45 to 0.2. It
    // starts at x = 1.3, inside the body, so that its open end is hidden.
    pot.Tube({{{1.3f, 0.9f, 0}, 0.45f}, {{2.1f, 1.4f, 0}, 0.3f}, {{2.5f, 2.4f, 0}, 0.2f}}, Red);
    pot.Torus(0.75f, 0.16f, White, 10, 5).Turn(90, 0, 0).At(-1.7f, 1.5f, 0);
    // A sphere flattened along x makes a dot. Its place is about 15 degrees round from the x axis,
    // as 0.42 / 1.58 is the tangent of that, so the turn of 15 lays it flat against the pot before
    // Around makes six.
    pot.Sphere(0.26f, White, 6).Scale(0.3f, 1, 1).Turn(0, 15, 0).At(1.58f, 1.2f, -0.42f).Around(6);
    return pot;
}

Model Toaster() {
    Model toaster;
    toaster.Box({3.4f, 2.2f, 2}, Teal, 0.35f).Top(Cloud).On(0, 0.1f, 0);
    toaster.Box({3.3f, 0.25f, 1.9f}, Charcoal).On(0, 0, 0);
    const std::vector<Vec2> slice{{-0.9f, 0},    {-0.9f, 0.8f}, {-1.1f, 1.1f}, {-0.7f, 1.45f},
                                  {0.7f, 1.45f}, {1.1f, 1.1f},  {0.9f, 0.8f},  {0.9f, 0}};
    toaster.Extrude(slice, 0.26f, Brown).At(0, 2.1f, 0.36f).MirrorZ();
    // The same outline, smaller but thicker, makes the crumb. It comes out 0.02 beyond the brown
    // slice on either face and leaves a rim of that showing as the crust.
    toaster.Extrude(slice, 0.3f, Sand).Scale(0.86f, 0.9f, 1).At(0, 2.1f, 0.36f).MirrorZ();
    toaster.Cylinder(0.3f, 0.2f, White, 8).Turn(90, 0, 0).At(0.9f, 0.9f, -1.05f);
    toaster.Box({0.4f, 0.2f, 0.6f}, Charcoal).At(1.85f, 1.6f, 0);
    return toaster;
}

Model MilkCarton() {
    Model carton;
    carton.Box({2, 3.4f, 2}, White).On(0, 0, 0);
    carton.Box({2.04f, 1, 2.04f}, Blue).On(0, 0, 0);
    // The gable is drawn across x and turned by 90 degrees, so its ridge runs along x. The ridge
    // is at 3.4 + 0.9 = 4.3, and the white strip starts just below it, at 4.25.
    carton.Extrude({{-1, 0}, {0, 0.9f}, {1, 0}}, 2, Blue).Turn(0, 90, 0).At(0, 3.4f, 0);
    carton.Box({2, 0.35f, 0.12f}, White).On(0, 4.25f, 0);
    carton.Cutout({{0, 0.7f}, {0.45f, -0.1f}, {0.3f, -0.5f}, {-0.3f, -0.5f}, {-0.45f, -0.1f}}, Sky)
        .At(0, 2.1f, -1.02f)
        .Around(4);
    return carton;
}

Model Mug() {
    Model mug;
    // The profile goes up the outside, over the rim and a little way down the inside, to 1.3. The
    // cocoa lies above that end at 1.35 and is a touch wider than the inner wall, 0.73 against
    // 0.72, so there is no seeing past it into the mug.
    mug.Lathe({{0.7f, 0}, {0.85f, 0.25f}, {0.85f, 1.6f}, {0.72f, 1.6f}, {0.72f, 1.3f}}, Orange, 10).Top(Cream);
    mug.Disc(0.73f, Cocoa, 10).At(0, 1.35f, 0);
    mug.Torus(0.42f, 0.12f, Orange, 8, 4).Turn(90, 0, 0).At(0.98f, 0.85f, 0);
    return mug;
}

Model Cupcake() {
    Model cake;
    cake.CutCone(0.65f, 0.9f, 0.85f, Lilac, 14).Stripes(Violet, 14).On(0, 0, 0);
    cake.Lathe({{0.85f, 0}, {1.02f, 0.2f}, {0.7f, 0.45f}, {0.74f, 0.6f}, {0.38f, 0.85f}, {0.38f, 0.98f}, {0, 1.15f}},
               Pink, 8)
        .Gradient(White)
        .At(0, 0.82f, 0);
    cake.Sphere(0.24f, Red, 6).At(0, 2.12f, 0);
    return cake;
}

Model Cheese() {
    Model cheese;
    cheese.Extrude({{-1.1f, -0.6f}, {0.9f, -0.6f}, {0.95f, 0.2f}, {0.6f, 0.9f}}, 1.1f, Yellow)
        .Turn(90, 0, 0)
        .On(0, 0, 0);
    // `hole` is no point in space: x and y place it on the cheese, and z is its radius. The depth
    // is the same for all three, 0.01 in front of the side at z = -0.6.
    for (const Vec3& hole : {Vec3(-0.5f, 0.35f, 0.17f), Vec3(0.1f, 0.72f, 0.23f), Vec3(0.55f, 0.3f, 0.14f)}) {
        cheese.Disc(hole.z, Orange, 7).Turn(-90, 0, 0).At(hole.x, hole.y, -0.61f);
    }
    cheese.Disc(0.22f, Gold, 7).At(0.35f, 1.11f, 0);
    return cheese;
}

Model Tomato() {
    Model tomato;
    tomato.Sphere(0.6f, Red, 8).Scale(1, 0.82f, 1).On(0, 0, 0);
    tomato.Extrude(Model::StarOutline(0.38f, 0.12f), 0.06f, Forest).Turn(90, 0, 0).At(0, 0.98f, 0);
    tomato.Rod({0, 0.95f, 0}, {0.06f, 1.2f, 0}, 0.05f, Forest, 4);
    return tomato;
}

Model Doughnut() {
    Model doughnut;
    doughnut.Torus(0.46f, 0.27f, Sand, 10, 6).Top(Magenta).On(0, 0, 0);
    doughnut.Plane({0.06f, 0.18f}, White).Turn(0, 35, 0).At(0.46f, 0.48f, 0).Around(7);
    return doughnut;
}

Model Broccoli() {
    Model broccoli;
    broccoli.CutCone(0.18f, 0.3f, 0.7f, Lime, 6).On(0, 0, 0);
    broccoli.Sphere(0.34f, Forest, 5).Gradient(Green).At(0.3f, 0.85f, 0).Around(4);
    broccoli.Sphere(0.36f, Green, 5).At(0, 1.08f, 0);
    return broccoli;
}

}  // namespace

FilmSet KitchenSet() {
    using enum Prop::Size;
    // Each layout starts its dealing one prop further on. In the second, the large spots get
    // Toaster, MilkCarton and Teapot. The fourth starts from the first prop again, 3 % 3 = 0, and
    // differs from the first layout only by its nudges and turns.
    return {.floor = Floor(),
            .backdrop = Backdrop(),
            .props = {{"Teapot", Large, Teapot(), 2.2f},
                      {"Toaster", Large, Toaster(), 2.4f},
                      {"MilkCarton", Large, MilkCarton(), 2},
                      {"Cupcake", Medium, Cupcake(), 1.2f},
                      {"Mug", Medium, Mug(), 1.25f},
                      {"Cheese", Medium, Cheese(), 1.3f},
                      {"Tomato", Small, Tomato(), 0.8f},
                      {"Doughnut", Small, Doughnut(), 1},
                      {"Broccoli", Small, Broccoli(), 0.7f}},
            .haze = Color::Hex(0xFFF6CF)};
}

}  // namespace Zavrik
