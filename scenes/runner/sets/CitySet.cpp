// The city: a sunny street of shop fronts, each only as deep as a flat.

#include "scenes/runner/sets/SetPainting.h"

using namespace Palette;

namespace Zavrik {
namespace {

// The four shops of the backdrop stand side by side and fill the stretch: 4 * 8 = 32. A different
// width would need another number of shops, or leave gaps or overlaps.
constexpr float ShopWidth = 8;

Model Floor() {
    constexpr float Kerb = 3.6f;
    const Color paving = Lerp(Cloud, Cream, 0.4f);
    Model floor;
    PaintChecks(floor, BackdropX, -Kerb, 2, paving, Shade(paving, 0.06f));
    PaintChecks(floor, Kerb, FloorEdgeX, 2, paving, Shade(paving, 0.06f));
    PaintStrip(floor, -Kerb, Kerb, Slate);
    // The stones are 1.94 long and 2 apart, which leaves joints of 0.06. The first starts at 0.03
    // and the last ends at 31.97, so the joint across the seam is 0.06 too.
    floor.Box({0.36f, 0.14f, 1.94f}, Silver).On(Kerb, Coat(0), 1).Repeat(16, {0, 0, 2}).MirrorX();
    floor.Plane({0.14f, SetLength}, Gold).At(LaneWidth / 2 + 0.5f, Coat(1), SetLength / 2).MirrorX();
    floor.Plane({0.22f, 1.8f}, White).At(0, Coat(1), 6.5f).Repeat(7, {0, 0, 3.8f});
    // The crossing covers z from 1.7 to 4.3. The dashes of the middle line begin only at 6.5 - 0.9
    // = 5.6, so the two don't overlap.
    floor.Plane({0.56f, 2.6f}, White).At(-2, Coat(1), 3).Repeat(5, {1, 0, 0});
    floor.Disc(0.6f, Charcoal).At(1.4f, Coat(1), 19);
    floor.Disc(0.48f, Steel).At(1.4f, Coat(2), 19);
    return floor;
}

Model ShopFront(Color walls, Color awning, int storeys) {
    const float height = 3.8f + 2.3f * storeys;
    Model shop;
    shop.Box({ShopWidth - 0.3f, height, 1}, walls).On(0, -0.05f, 0);
    shop.Box({ShopWidth, 0.45f, 1.5f}, Cream).At(0, height, 0);

    Model window;
    window.Quad({1.5f, 1.7f}, White);
    window.Quad({0.56f, 1.4f}, Blue).Gradient(Sky).Glow().At(0.33f, 0, -0.02f).MirrorX();
    window.Box({1.7f, 0.16f, 0.4f}, White).At(0, -0.85f, 0);
    // The first Repeat sets three windows across and the second stacks that row once per storey.
    // Its step must match the 2.3 used for the height, or the windows would drift off their
    // floors.
    shop.Add(window).At(-2.4f, 5, -0.52f).Repeat(3, {2.4f, 0, 0}).Repeat(storeys, {0, 2.3f, 0});

    shop.Quad({4.4f, 2.2f}, White).At(-1.2f, 1.7f, -0.52f);
    // The glass lies 0.02 in front of its white frame, which itself lies 0.02 in front of the
    // wall. The layers need this order to be seen and the distance not to flicker.
    shop.Quad({4, 1.8f}, Sky).Gradient(Navy).Glow().At(-1.2f, 1.7f, -0.54f);
    shop.Quad({1.4f, 2.6f}, Shade(awning, 0.3f)).At(2.4f, 1.3f, -0.52f);
    for (int stripe = 0; stripe < 10; ++stripe) {
        Model cloth;
        const Color color = stripe % 2 == 0 ? awning : White;
        cloth.Face({{0, 2.9f, -1.3f}, {0, 3.7f, 0}, {0.7f, 3.7f, 0}, {0.7f, 2.9f, -1.3f}}, color);
        // The scalloped edge is drawn flat at z = 0 and then moved forward by 1.3, where it hangs
        // from the front edge of the slope at y = 2.9. Both pieces take the same colour, so a
        // stripe runs on down.
        cloth.Cutout({{0, 2.9f}, {0.7f, 2.9f}, {0.7f, 2.65f}, {0.35f, 2.5f}, {0, 2.65f}}, color).At(0, 0, -1.3f);
        // Ten strips of 0.7 make an awning of 7, from x = -3.5 to 3.5.
        shop.Add(cloth).At(-3.5f + 0.7f * stripe, 0, -0.5f);
    }
    return shop;
}

Model Backdrop() {
    Model wall;
    PaintBand(wall, -0.1f, BackdropHeight, Tint(Sky, 0.5f)).Gradient(Sky).Glow();
    wall.Add(ShopFront(Brick, Forest, 2)).At(0.5f * ShopWidth, 0, -0.2f);
    wall.Add(ShopFront(Yellow, Red, 1)).At(1.5f * ShopWidth, 0, -0.2f);
    wall.Add(ShopFront(Teal, Orange, 3)).At(2.5f * ShopWidth, 0, -0.2f);
    wall.Add(ShopFront(Pink, Blue, 2)).At(3.5f * ShopWidth, 0, -0.2f);
    return wall;
}

Model Tree() {
    Model tree;
    tree.Cylinder(0.95f, 0.25f, Silver, 8).Top(Green).On(0, 0, 0);
    tree.CutCone(0.28f, 0.18f, 2.2f, Brown, 6).On(0, 0, 0);
    tree.Sphere(1.4f, Forest, 7).Rough(0.16f).Gradient(Lime).At(0, 3.2f, 0);
    tree.Sphere(0.85f, Forest, 6).Rough(0.1f, 1).Gradient(Green).At(1, 2.6f, 0).Around(3);
    return tree;
}

Model IceCreamCart() {
    Model cart;
    cart.Box({2.3f, 1.2f, 1.3f}, Mint, 0.12f).Top(White).On(0, 0.45f, 0);
    // One wheel becomes four by mirroring in both directions. Its centre is as high as its radius,
    // 0.45, so it just touches the ground.
    cart.Cylinder(0.45f, 0.14f, Charcoal, 8).Top(White).Turn(-90, 0, 0).At(0.7f, 0.45f, -0.7f).MirrorX().MirrorZ();
    cart.Cylinder(0.05f, 2, White, 4).On(0.4f, 1.6f, 0);
    cart.Lathe({{1.6f, 0}, {1, 0.5f}, {0, 0.75f}}, White, 10).Stripes(Magenta, 10).At(0.4f, 3.2f, 0);
    cart.Cone(0.26f, 0.7f, Sand, 6).Turn(180, 0, 0).On(-0.75f, 1.6f, -0.2f);
    cart.Sphere(0.3f, Pink, 6).At(-0.75f, 2.42f, -0.2f);
    return cart;
}

Model PhoneBox() {
    Model box;
    box.Box({1.5f, 3.1f, 1.5f}, Red).On(0, 0, 0);
    box.Box({1.7f, 0.4f, 1.7f}, Red).Taper(0.6f, 0.6f).On(0, 3.1f, 0);
    // One pane becomes 3 * 2 * 4 = 24: three up, mirrored, and then carried round to the four
    // walls. This works because the box is square, and the panes lie 0.01 outside its half width
    // of 0.75.
    box.Quad({0.48f, 0.52f}, Sky).Glow().At(0.29f, 0.95f, -0.76f).Repeat(3, {0, 0.62f, 0}).MirrorX().Around(4);
    box.Quad({1.06f, 0.24f}, Lamplight).Glow().At(0, 2.8f, -0.76f).Around(4);
    return box;
}

Model StreetLamp() {
    Model lamp;
    lamp.Lathe({{0.3f, 0}, {0.24f, 0.5f}, {0.09f, 0.7f}, {0.07f, 3.2f}, {0.24f, 3.35f}}, Navy, 6);
    lamp.CutCone(0.22f, 0.38f, 0.6f, Lamplight, 6).Glow().On(0, 3.35f, 0);
    lamp.Cone(0.5f, 0.4f, Navy, 6).On(0, 3.95f, 0);
    return lamp;
}

Model TrafficLight() {
    Model light;
    light.Cylinder(0.09f, 2.3f, Steel, 6).On(0, 0, 0);
    light.Box({0.65f, 1.6f, 0.5f}, Gold, 0.08f).On(0, 2.2f, 0);
    // The lights go down from here in steps of 0.48, to 3.48, 3 and 2.52. The middle one falls at
    // the centre of the case, which runs from 2.2 to 3.8.
    float y = 3.48f;
    for (const Color color : {Red, Yellow, Green}) {
        light.Disc(0.24f, Ink, 8).Turn(-90, 0, 0).At(0, y, -0.26f);
        light.Dome(0.17f, color, 6).Glow().Turn(-90, 0, 0).At(0, y, -0.25f);
        y -= 0.48f;
    }
    return light;
}

Model Bench() {
    Model bench;
    bench.Box({2.3f, 0.09f, 0.22f}, Wood).At(0, 0.6f, -0.26f).Repeat(3, {0, 0, 0.26f});
    // The upper slat is also 0.05 further back, so the backrest leans.
    bench.Box({2.3f, 0.22f, 0.09f}, Wood).At(0, 0.92f, 0.42f).Repeat(2, {0, 0.28f, 0.05f});
    bench.Box({0.12f, 0.56f, 0.75f}, Navy).On(0.9f, 0, 0).MirrorX();
    bench.Box({0.12f, 1.3f, 0.1f}, Navy).On(0.9f, 0, 0.53f).MirrorX();
    return bench;
}

Model Hydrant() {
    Model hydrant;
    hydrant.Lathe({{0.34f, 0}, {0.24f, 0.14f}, {0.24f, 0.72f}, {0.33f, 0.78f}, {0.2f, 1}, {0, 1.1f}}, Red, 8);
    hydrant.Cylinder(0.12f, 0.74f, Cloud, 6).Turn(0, 0, 90).At(0, 0.52f, 0);
    return hydrant;
}

Model TrafficCone() {
    Model cone;
    cone.Box({0.75f, 0.08f, 0.75f}, Orange).On(0, 0, 0);
    cone.CutCone(0.3f, 0.06f, 0.95f, Orange, 8).On(0, 0.05f, 0);
    // The band follows the slope of the cone a little outside it. At y = 0.45 the cone's radius is
    // 0.3 - 0.24 * 0.4 / 0.95 = 0.2, against 0.21 for the band. If one shape changes, the other
    // must too, or the band sinks in.
    cone.CutCone(0.21f, 0.16f, 0.2f, White, 8).On(0, 0.45f, 0);
    return cone;
}

Model FlowerTub() {
    Model tub;
    tub.Box({0.9f, 0.5f, 0.9f}, Brick).Taper(1.2f, 1.2f).On(0, 0, 0);
    tub.Dome(0.55f, Green, 7).Rough(0.05f).At(0, 0.5f, 0);
    // The flowers sit on the surface of the bush: 0.38 out and 0.38 up from its centre is 0.54
    // away, against a radius of 0.55.
    tub.Sphere(0.13f, Yellow, 4).At(0.38f, 0.88f, 0).Around(5);
    tub.Sphere(0.13f, Pink, 4).At(0, 1.08f, 0);
    return tub;
}

}  // namespace

FilmSet CitySet() {
    using enum Prop::Size;
    // The order within a size decides where Layouts() puts a prop. Seven small spots share three
    // props, so the first layout deals out Hydrant, FlowerTub and TrafficCone in turn and ends on
    // a third Hydrant.
    return {.floor = Floor(),
            .backdrop = Backdrop(),
            .props = {{"Tree", Large, Tree(), 1.9f},
                      {"IceCreamCart", Large, IceCreamCart(), 1.8f},
                      {"PhoneBox", Large, PhoneBox(), 1.5f},
                      {"StreetLamp", Medium, StreetLamp(), 0.6f},
                      {"Bench", Medium, Bench(), 1.3f},
                      {"TrafficLight", Medium, TrafficLight(), 0.5f},
                      {"Hydrant", Small, Hydrant(), 0.6f},
                      {"FlowerTub", Small, FlowerTub(), 0.9f},
                      {"TrafficCone", Small, TrafficCone(), 0.7f}},
            .haze = Color::Hex(0xBFE6FF)};
}

}  // namespace Zavrik
