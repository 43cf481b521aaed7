// Backstage: bare boards, purple drapes and everything that is waiting for its scene.

#include "scenes/runner/sets/SetPainting.h"

using namespace Palette;

namespace Zavrik {
namespace {

// Covers the strip between two x positions with rows of boards along z, four to a row, over the
// whole stretch. The shades come from the row and board numbers alone, so the floor looks the same
// whenever it is built.
void LayBoards(Model& floor, float fromX, float toX, Color light, Color dark) {
    constexpr int BoardsPerRow = 4;
    constexpr float BoardLength = SetLength / BoardsPerRow;
    // Rows are about 1.1 wide and stretch to fill the strip exactly. From 2.2 to 9, 6.8 / 1.1 =
    // 6.18 rounds to 6 rows of 1.13. A strip narrower than 0.55 rounds to no rows, and nothing is
    // laid.
    const int rows = static_cast<int>(std::round((toX - fromX) / 1.1f));
    const float width = (toX - fromX) / rows;
    for (int row = 0; row < rows; ++row) {
        for (int board = 0; board < BoardsPerRow; ++board) {
            floor.Plane({width, BoardLength}, Lerp(light, dark, Scatter(row * 5 + board)))
                .At(fromX + (row + 0.5f) * width, Coat(1), (board + 0.5f) * BoardLength);
        }
        // The dark joint lies one coat above the boards, since it overlaps them. It marks the side
        // of the row nearer `fromX`, so the far side of the strip gets none.
        floor.Plane({0.06f, SetLength}, Shade(dark, 0.3f)).At(fromX + row * width, Coat(2), SetLength / 2);
    }
}

Model Floor() {
    constexpr float Edge = LaneWidth / 2;
    Model floor;
    LayBoards(floor, BackdropX, -Edge, Lerp(Wood, Brown, 0.5f), Lerp(Brown, Plum, 0.2f));
    LayBoards(floor, Edge, FloorEdgeX, Lerp(Wood, Brown, 0.5f), Lerp(Brown, Plum, 0.2f));
    LayBoards(floor, -Edge, Edge, Lerp(Sand, Wood, 0.4f), Wood);
    // Yellow dashes are centred on 0.5, 2.5 and so on, and the charcoal ones on 1.5, 3.5 and so
    // on. Each is 1 long, so together they fill 0 to 32 and the pattern runs on into the next
    // stretch.
    floor.Plane({0.34f, 1}, Yellow).At(Edge, Coat(3), 0.5f).Repeat(16, {0, 0, 2}).MirrorX();
    floor.Plane({0.34f, 1}, Charcoal).At(Edge, Coat(3), 1.5f).Repeat(16, {0, 0, 2}).MirrorX();
    Model mark;
    mark.Plane({0.16f, 0.9f}, Cream).Turn(0, 45, 0).MirrorX();
    // The step moves in x as well as z: one cross is at x = 0.7, z = 9 and the other at x = -0.7,
    // z = 24.
    floor.Add(mark).At(0.7f, Coat(3), 9).Repeat(2, {-1.4f, 0, 15});
    return floor;
}

Model Backdrop() {
    Model wall;
    PaintBand(wall, -0.1f, BackdropHeight, Shade(Brick, 0.1f)).Gradient(Plum);
    for (int brick = 0; brick < 60; ++brick) {
        // The second argument of Scatter gives a brick separate values for its place, row and
        // tint. As long as these stay between 0 and 1, x runs from 1 to 31, and no brick, being
        // 1.1 wide, crosses the end of the stretch. std::floor snaps the heights to courses 0.55
        // apart.
        wall.Quad({1.1f, 0.42f}, Tint(Brick, 0.2f * Scatter(brick, 2)))
            .At(1 + 30 * Scatter(brick), 0.5f + 0.55f * std::floor(12 * Scatter(brick, 1)), -0.03f);
    }
    Model drape;
    drape.Cylinder(0.5f, BackdropHeight, Violet, 6).Gradient(Plum).On(0, 0, 0).Repeat(4, {2, 0, 0});
    // These folds fill the places between the violet ones: 1, 3, 5, 7 between 0, 2, 4, 6. With a
    // radius of 0.5 and a spacing of 1, neighbours just touch.
    drape.Cylinder(0.5f, BackdropHeight, Lerp(Violet, Lilac, 0.5f), 6)
        .Gradient(Violet)
        .On(1, 0, 0)
        .Repeat(4, {2, 0, 0});
    drape.Cylinder(0.54f, 0.3f, Gold, 6).On(0, 0.25f, 0).Repeat(8, {1, 0, 0});
    wall.Add(drape).At(1, 0, -0.2f).Repeat(2, {16, 0, 0});

    Model door;
    door.Box({2.6f, 4, 0.2f}, Cream).On(0, 0, 0);
    // The inner box is narrower but deeper, so its face comes out 0.05 in front of the cream one
    // and leaves that showing as a frame. The star sits a further 0.02 in front.
    door.Box({2.1f, 3.75f, 0.3f}, Teal).On(0, 0, 0);
    door.Cutout(Model::StarOutline(0.55f, 0.25f), Yellow).Glow().At(0, 2.7f, -0.17f);
    door.Box({1.5f, 0.5f, 0.3f}, Lime).Glow().At(0, 4.6f, 0);
    wall.Add(door).At(12.3f, 0, -0.1f).Repeat(2, {16, 0, 0});

    wall.Box({SetLength, 0.14f, 0.14f}, Silver).At(SetLength / 2, 6.4f, -1.2f).Repeat(2, {0, 1, 0});
    Model brace;
    // The mirrored rod makes a peak from the upper bar at 7.4 down to the lower at 6.4, 2 wide.
    // Sixteen of them fill the 32 units, so the zigzag meets itself at the seam.
    brace.Rod({0, 7.4f, 0}, {1, 6.4f, 0}, 0.05f, Silver, 3).MirrorX();
    wall.Add(brace).At(1, 0, -1.2f).Repeat(16, {2, 0, 0});
    const Color gels[] = {Cyan, Yellow, Magenta, Lime};
    for (int lamp = 0; lamp < 8; ++lamp) {
        Model can;
        can.CutCone(0.25f, 0.42f, 0.7f, Charcoal, 6);
        can.Disc(0.36f, gels[lamp % 4], 6).Glow().At(0, 0.36f, 0);
        // Lamps hang at x = 2, 6 and so on up to 30. The next stretch starts again at 32 + 2 = 34,
        // which keeps the spacing of 4 and the order of the four gels.
        wall.Add(can).Turn(-105, 25, 0).At(2 + 4.0f * lamp, 5.95f, -1.4f);
    }
    return wall;
}

// Builds a crate as a cube of 1 around the origin and scales it only at the end, so the numbers
// for the slats are fractions of `size`. One `side` serves for four faces: a front and back pair,
// then the same pair turned by 90 degrees. The top has no slats of its own.
Model Crate(float size) {
    Model side;
    side.Box({1.04f, 0.14f, 0.06f}, Wood).At(0, 0.45f, -0.5f).Around(4, {0, 0, 1});
    side.Quad({1.15f, 0.14f}, Wood).Turn(0, 0, 45).At(0, 0, -0.51f);
    Model box;
    box.Box(Vec3(1), Sand);
    box.Add(side).Around(2);
    box.Add(side).Turn(0, 90, 0).Around(2);
    Model crate;
    crate.Add(box).Scale(size).On(0, 0, 0);
    return crate;
}

Model CrateStack() {
    Model stack;
    stack.Add(Crate(1.9f)).At(-1, 0, 0);
    stack.Add(Crate(1.6f)).Turn(0, 14, 0).At(1, 0, 0);
    stack.Add(Crate(1.4f)).Turn(0, -20, 0).At(-0.7f, 1.95f, 0);
    return stack;
}

Model CostumeRack() {
    Model rack;
    rack.Rod({1.9f, 0, 0}, {1.9f, 3.2f, 0}, 0.07f, Silver).MirrorX();
    rack.Rod({-2, 3.2f, 0}, {2, 3.2f, 0}, 0.07f, Silver);
    rack.Box({0.16f, 0.14f, 1.3f}, Steel).On(1.9f, 0, 0).MirrorX();
    float x = -1.25f;
    for (const Color cloth : {Red, Sky, Yellow, Pink}) {
        rack.Lathe({{0, 0}, {0.62f, 0}, {0.24f, 1.3f}, {0.42f, 2}, {0, 2.3f}}, cloth, 6)
            .Scale(0.8f, 1, 1)
            .At(x, 0.85f, 0);
        x += 0.83f;
    }
    return rack;
}

Model MakeUpTable() {
    Model table;
    table.Box({3, 0.2f, 1.3f}, Cream).At(0, 1.3f, 0);
    table.Box({0.85f, 1.2f, 1.1f}, Pink).On(1, 0, 0).MirrorX();
    table.Box({2.6f, 2.5f, 0.2f}, Pink, 0.08f).On(0, 1.4f, 0.5f);
    table.Quad({1.7f, 1.8f}, Sky).Gradient(White).Glow().At(0, 2.55f, 0.38f);
    table.Sphere(0.15f, Lamplight, 4).Glow().At(1.08f, 1.8f, 0.32f).Repeat(4, {0, 0.62f, 0}).MirrorX();
    // These two close the row along the top: with the highest of the side bulbs, also at y = 3.66,
    // they stand at -1.08, -0.37, 0.37 and 1.08.
    table.Sphere(0.15f, Lamplight, 4).Glow().At(0.37f, 3.66f, 0.32f).MirrorX();
    table.Cylinder(0.1f, 0.4f, Red, 5).On(-0.9f, 1.4f, -0.2f);
    table.CutCone(0.35f, 0.5f, 0.8f, Crimson, 8).On(0, 0, -1.1f);
    return table;
}

Model Ladder() {
    Model ladder;
    ladder.Rod({0.5f, 0, 0.8f}, {0.4f, 3, 0.1f}, 0.08f, Red, 4).MirrorX().MirrorZ();
    // The step of 0.14 in z keeps the rungs on the sloping legs, which come in by 0.7 over a
    // height of 3: 0.6 * 0.7 / 3 = 0.14.
    ladder.Box({0.9f, 0.08f, 0.24f}, Cloud).At(0, 0.55f, -0.67f).Repeat(4, {0, 0.6f, 0.14f});
    ladder.Box({1.1f, 0.1f, 0.55f}, Cloud).At(0, 3, 0);
    return ladder;
}

Model Loudspeaker() {
    Model speaker;
    speaker.Box({1.4f, 2.3f, 1.1f}, Charcoal, 0.08f).On(0, 0, 0);
    Model cone;
    cone.Disc(0.52f, Gold, 10);
    cone.Disc(0.43f, Slate, 10).At(0, 0.01f, 0);
    cone.Dome(0.17f, Ink, 6);
    speaker.Add(cone).Turn(-90, 0, 0).At(0, 0.75f, -0.56f);
    speaker.Add(cone).Scale(0.6f).Turn(-90, 0, 0).At(0, 1.75f, -0.56f);
    return speaker;
}

Model FlightCases() {
    Model cases;
    cases.Box({1.9f, 1.1f, 1.1f}, Blue, 0.07f).On(0, 0, 0);
    cases.Box({1.94f, 0.1f, 1.14f}, Cloud).At(0, 0.75f, 0);
    cases.Box({0.22f, 0.3f, 1.18f}, Cloud).At(0.55f, 0.72f, 0).MirrorX();
    cases.Cylinder(0.45f, 0.07f, Ink).On(0.2f, 1.1f, 0);
    cases.CutCone(0.28f, 0.32f, 0.6f, Ink, 8).On(0.2f, 1.1f, 0);
    cases.Cylinder(0.305f, 0.14f, Red, 8).On(0.2f, 1.17f, 0);
    return cases;
}

Model PaintTins() {
    Model tins;
    tins.Cylinder(0.36f, 0.6f, Cloud, 8).Top(Magenta).On(-0.35f, 0, 0.1f);
    tins.Cylinder(0.3f, 0.48f, Cloud, 8).Top(Teal).On(0.4f, 0, 0.25f);
    tins.Disc(0.5f, Magenta, 7).Scale(1.3f, 1, 0.8f).At(0.1f, 0.03f, -0.45f);
    return tins;
}

Model CableDrum() {
    Model drum;
    drum.Cylinder(0.62f, 0.1f, Sand).On(0, 0, 0).Repeat(2, {0, 0.7f, 0});
    // The core fills the space between the two discs exactly, from 0.1 to 0.7.
    drum.Cylinder(0.46f, 0.6f, Orange, 8).On(0, 0.1f, 0);
    drum.Disc(0.14f, Cocoa, 6).At(0, 0.81f, 0);
    return drum;
}

}  // namespace

FilmSet BackstageSet() {
    using enum Prop::Size;
    // Layouts() deals the props out by size, each layout starting from the next one. With three
    // large and three medium props for three spots of each size, a layout shows each of those
    // once. A size with no props would leave its spots empty.
    return {.floor = Floor(),
            .backdrop = Backdrop(),
            .props = {{"MakeUpTable", Large, MakeUpTable(), 2},
                      {"CrateStack", Large, CrateStack(), 2.4f},
                      {"CostumeRack", Large, CostumeRack(), 1.9f},
                      {"Ladder", Medium, Ladder(), 1.1f},
                      {"Loudspeaker", Medium, Loudspeaker(), 1.3f},
                      {"FlightCases", Medium, FlightCases(), 1.4f},
                      {"Crate", Small, Crate(0.9f), 0.9f},
                      {"PaintTins", Small, PaintTins(), 0},
                      {"CableDrum", Small, CableDrum(), 0.9f}},
            .haze = Color::Hex(0x553578)};
}

}  // namespace Zavrik
