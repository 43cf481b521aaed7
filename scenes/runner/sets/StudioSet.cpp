// The studio: a red carpet on opening night, under a golden sunburst.

#include "scenes/art/GooseModel.h"
#include "scenes/runner/sets/SetPainting.h"

using namespace Palette;

namespace Zavrik {
namespace {

Model Floor() {
    constexpr float Edge = LaneWidth / 2;
    Model floor;
    // Each side fits its tiles to its own width, so tiles left and right of the carpet may differ
    // slightly in size.
    PaintChecks(floor, BackdropX, -Edge, 2, Cream, Peach);
    PaintChecks(floor, Edge, FloorEdgeX, 2, Cream, Peach);
    PaintStrip(floor, -Edge, Edge, Lerp(Red, Crimson, 0.35f));
    // The trim's outer edge is 0.3 - 0.11 = 0.19 inside the carpet's edge, leaving a thin red
    // border. MirrorX makes the opposite trim.
    floor.Plane({0.22f, SetLength}, Gold).At(Edge - 0.3f, Coat(1), SetLength / 2).MirrorX();
    floor.Cutout(Model::StarOutline(0.85f, 0.38f), Tint(Red, 0.1f))
        .Turn(90, 0, 0)
        .At(0, Coat(1), 2)
        .Repeat(8, {0, 0, 4});
    return floor;
}

Model Sunburst() {
    // The count is odd, so the alternating colors begin and end with yellow.
    constexpr int Rays = 11;
    constexpr float Radius = 6.4f;
    const auto onArc = [](float radius, float ray) {
        // Ray 0 is at 180 degrees on the left and ray 11 at 0 on the right. The ray is a float so
        // that halves work: 0.5 gives about 171.8 degrees, the middle of the first ray.
        const float angle = glm::radians(180 - 180 * ray / Rays);
        return Vec3(radius * std::cos(angle), radius * std::sin(angle), 0);
    };
    Model burst;
    for (int ray = 0; ray < Rays; ++ray) {
        burst.Face({{0, 0, 0}, onArc(Radius, ray), onArc(Radius, ray + 1)}, ray % 2 == 0 ? Yellow : Orange).Glow();
        burst.Sphere(0.24f, Lamplight, 5).Glow().At(onArc(Radius, ray + 0.5f) + Vec3(0, 0, -0.35f));
    }
    // The half ring gets as many segments as there are rays, so its corners meet the edges of the
    // rays. It is built lying down and then stood up.
    burst.Torus(Radius, 0.36f, Crimson, Rays, 4, 180).Turn(-90, 0, 0);
    burst.Extrude(Model::StarOutline(2, 0.9f), 0.4f, White).At(0, 2.9f, -0.2f);
    return burst;
}

Model Backdrop() {
    Model wall;
    PaintBand(wall, -0.1f, BackdropHeight, Coral).Gradient(Magenta);
    // The bursts are centered at x = 8 and 24. With its rim the first spans 1.24 to 14.76, which
    // clears the columns at 0 and 16, each 0.6 to a side.
    wall.Add(Sunburst()).At(8, 0.6f, -0.05f).Repeat(2, {16, 0, 0});
    wall.Box({SetLength, 0.7f, 0.8f}, Crimson).Top(Gold).On(SetLength / 2, -0.05f, -0.4f);
    wall.Box({1.2f, BackdropHeight, 0.7f}, Cream).On(0, 0, -0.35f).Repeat(2, {16, 0, 0});
    for (int star = 0; star < 12; ++star) {
        const float size = 0.4f + 0.35f * Scatter(star, 2);
        // Stars step evenly in x from 1.5 to 30.65 and only their height is scattered, between 8
        // and 11, so they can't bunch up.
        wall.Cutout(Model::StarOutline(size, size * 0.45f), Lamplight)
            .Glow()
            .At(1.5f + star * 2.65f, 8 + 3 * Scatter(star), -0.03f);
    }
    return wall;
}

Model Tripod(float height) {
    Model tripod;
    // The legs meet at the given height and spread by 0.42 of it: a height of 1.7 puts each foot
    // about 0.71 from the middle. Callers add their equipment to the returned model.
    tripod.Rod({0, height, 0}, {0, 0, height * 0.42f}, 0.07f, Brown, 4).Around(3);
    return tripod;
}

Model FilmReel(float radius) {
    Model reel;
    reel.Cylinder(radius, radius * 0.4f, Silver);
    // The holes are dark cylinders, slightly thicker than the reel so that they show on both
    // faces. They reach 0.56 + 0.24 = 0.8 of the radius and so stay within the rim.
    reel.Cylinder(radius * 0.24f, radius * 0.44f, Charcoal, 5).At(radius * 0.56f, 0, 0).Around(4);
    return reel;
}

Model FilmCamera() {
    Model camera = Tripod(1.7f);
    camera.Box({0.7f, 0.8f, 1.3f}, Charcoal, 0.1f).At(0, 2.05f, 0);
    // The wide end becomes the glass: Top colors it, and the turn points it towards -z.
    camera.CutCone(0.2f, 0.42f, 0.6f, Slate, 8).Top(Sky).Turn(-90, 0, 0).At(0, 2.05f, -0.9f);
    // The reel's radius equals its z offset of 0.46, so it and its mirror image just touch in the
    // middle.
    camera.Add(FilmReel(0.46f)).Turn(0, 0, 90).At(0, 2.85f, 0.46f).MirrorZ();
    camera.Sphere(0.09f, Red, 4).Glow().At(0.36f, 2.25f, -0.4f).MirrorX();
    return camera;
}

Model StudioLight() {
    Model lamp;
    lamp.CutCone(0.4f, 0.6f, 0.95f, Charcoal, 8);
    lamp.Disc(0.52f, Lamplight, 8).Glow().At(0, 0.49f, 0);
    lamp.Box({0.8f, 0.45f, 0.04f}, Slate).Turn(32, 0, 0).At(0, 0.64f, 0.68f).Around(4);
    Model light = Tripod(1.2f);
    light.Cylinder(0.07f, 1.8f, Steel, 5).On(0, 1.1f, 0);
    // The lamp is built facing up. A turn of -90 would level it towards -z, and the further 15
    // degrees tip it down at the floor.
    light.Add(lamp).Turn(-105, 0, 0).At(0, 3.1f, 0);
    return light;
}

Model CanvasChair() {
    Model chair;
    // One slanted rod, mirrored both ways, makes two crossed pairs of legs.
    chair.Rod({-0.55f, 0, 0.45f}, {0.55f, 0.95f, 0.45f}, 0.06f, Wood, 4).MirrorX().MirrorZ();
    chair.Box({1.2f, 0.08f, 1}, Teal).At(0, 0.97f, 0);
    chair.Box({0.1f, 1.1f, 0.1f}, Wood).On(0.6f, 0.95f, 0.45f).MirrorX();
    chair.Box({0.14f, 0.08f, 1}, Wood).At(0.6f, 1.4f, 0).MirrorX();
    chair.Box({1.2f, 0.5f, 0.06f}, Teal).At(0, 1.8f, 0.45f);
    // The star sits 0.01 in front of the backrest, whose front face is at z = 0.42.
    chair.Cutout(Model::StarOutline(0.2f, 0.09f), White).At(0, 1.8f, 0.41f);
    return chair;
}

Model GoldenGoose() {
    Model statue;
    statue.CutCone(1.5f, 1.35f, 0.4f, Charcoal, 8).On(0, 0, 0);
    statue.Cylinder(1.05f, 0.9f, Cream, 8).On(0, 0.4f, 0);
    // The statue stands at 1.3, the top of the plinth: 0.4 for the base and 0.9 for the block.
    statue.Add(GooseModel::Whole({Gold, Yellow, Orange, Red})).Scale(1.7f).Turn(0, 235, 0).At(0, 1.3f, 0);
    return statue;
}

Model Palm() {
    Model palm;
    palm.CutCone(0.7f, 0.95f, 1, White, 8).Top(Cocoa).On(0, 0, 0);
    palm.Tube({{{0, 1, 0}, 0.28f}, {{0.25f, 2.4f, 0}, 0.22f}, {{0.2f, 3.7f, 0}, 0.18f}, {{0, 4.7f, 0}, 0.16f}}, Wood,
              5);
    Model frond;
    // The last radius of 0 brings the leaf to a point. The scale flattens the arch along with the
    // leaf, so the tip's drop of 1.6 becomes 0.56.
    frond
        .Tube({{{0, 0, 0}, 0.08f}, {{0, 1.5f, 0.9f}, 0.42f}, {{0, 0.9f, 1.8f}, 0.36f}, {{0, -1.6f, 2.4f}, 0}}, Forest,
              4)
        .Gradient(Lime)
        .Scale(1, 0.35f, 1);
    // Fronds start at 4.6, just below the trunk's end at 4.7, so their bases are sunk into it.
    palm.Add(frond).At(0, 4.6f, 0).Around(7);
    palm.Sphere(0.22f, Brown, 5).At(0.25f, 4.4f, 0).Around(3);
    return palm;
}

Model Popcorn() {
    Model tub;
    tub.CutCone(1, 1.45f, 2.8f, White, 12).Stripes(Red, 12).Top(Yellow).On(0, 0, 0);
    // The lower ring reaches 0.95 + 0.5 = 1.45, exactly the tub's rim, and dips below its top at
    // 2.8. The upper ring fills the middle.
    tub.Sphere(0.5f, Cream, 5).Rough(0.1f).At(0.95f, 3, 0).Around(7);
    tub.Sphere(0.55f, Tint(Yellow, 0.5f), 5).Rough(0.1f, 1).At(0.42f, 3.5f, 0).Around(3);
    return tub;
}

Model VelvetRope() {
    Model rope;
    rope.Lathe({{0.3f, 0}, {0.07f, 0.16f}, {0.06f, 1}, {0.15f, 1.12f}, {0, 1.28f}}, Gold, 6).At(0.9f, 0, 0).MirrorX();
    // The rope's ends lie inside the posts at x = 0.9 and -0.9, and the two middle points make it
    // sag.
    rope.Tube(
        {{{-0.9f, 0.98f, 0}, 0.06f}, {{-0.4f, 0.62f, 0}, 0.07f}, {{0.4f, 0.62f, 0}, 0.07f}, {{0.9f, 0.98f, 0}, 0.06f}},
        Crimson, 4);
    return rope;
}

Model FilmCans() {
    Model cans;
    cans.Cylinder(0.62f, 0.22f, Steel).On(0, 0, 0);
    cans.Cylinder(0.62f, 0.22f, Teal).On(0.12f, 0.22f, 0.05f);
    cans.Add(FilmReel(0.6f)).On(-0.05f, 0.43f, 0);
    return cans;
}

Model Megaphone() {
    Model horn;
    // This narrower cone is the inner wall of the bell; its profile runs downwards, opposite to
    // the outer one.
    horn.Lathe({{0.1f, 0.7f}, {0.5f, 0}}, Shade(Teal, 0.4f), 8);
    horn.Lathe({{0.55f, 0}, {0.3f, 0.45f}, {0.15f, 1.05f}}, Teal, 8);
    horn.Torus(0.53f, 0.06f, White, 8, 3);
    horn.Cylinder(0.2f, 0.3f, White, 8).On(0, 1, 0);
    horn.Box({0.5f, 0.16f, 0.14f}, Charcoal).At(0.35f, 0.85f, 0);
    Model lying;
    // The finished horn is wrapped in another model so that it can be turned and laid on the floor
    // as one piece.
    lying.Add(horn).Turn(108, 50, 0).On(-0.4f, 0, -0.3f);
    return lying;
}

}  // namespace

FilmSet StudioSet() {
    using enum Prop::Size;
    // The rope's shadow radius is 0, so ShowProp gives it no blob shadow.
    return {.floor = Floor(),
            .backdrop = Backdrop(),
            .props = {{"GoldenGoose", Large, GoldenGoose(), 2},
                      {"Palm", Large, Palm(), 1.7f},
                      {"Popcorn", Large, Popcorn(), 1.7f},
                      {"FilmCamera", Medium, FilmCamera(), 1.1f},
                      {"StudioLight", Medium, StudioLight(), 0.9f},
                      {"CanvasChair", Medium, CanvasChair(), 1},
                      {"VelvetRope", Small, VelvetRope(), 0},
                      {"FilmCans", Small, FilmCans(), 0.95f},
                      {"Megaphone", Small, Megaphone(), 0.8f}},
            .haze = Color::Hex(0xFFC9A8)};
}

}  // namespace Zavrik
