/*
 * Builds the still models of the obstacles and gates from simple solids; motion and triggers are
 * added by whoever places them. Some models span the whole lane, while StripedBar and NetPanel
 * fill a third of it and are meant to be set side by side in threes. Models that spin are built
 * around their own axis at the origin, so that turning them does not make them wobble. Sizes tied
 * to the lane come from FlumeWidth through Third and PostZ.
 */
#include "scenes/tray/HazardModels.h"

#include "scenes/art/Palette.h"
#include "scenes/tray/Course.h"

using namespace Palette;

namespace TrayGame::HazardModels {
namespace {
constexpr float Third = FlumeWidth / 3;
// Puts posts on the flume's side walls, which cover the 1.4 units beyond the water's edge.
constexpr float PostZ = FlumeWidth / 2 + 1;
}  // namespace

Model StripedBar(Color color) {
    Model bar;
    // The two halves are centred a quarter of a Third off the middle, so together they fill it
    // exactly, and three bars in a row keep alternating colours.
    bar.Cylinder(1.8f, Third / 2, color, 8).Turn(90, 0, 0).At(0, 0, -Third / 4);
    bar.Cylinder(1.8f, Third / 2, White, 8).Turn(90, 0, 0).At(0, 0, Third / 4);
    return bar;
}

Model Crate() {
    Model crate;
    crate.Box(Vec3(4.2f), Red).On(0, 0, 0);
    // Sticks out 0.15 beyond the crate on each side, and the upper frame tops it at 4.4, so no
    // faces coincide.
    crate.Box({4.5f, 0.8f, 4.5f}, Cream).On(0, 0, 0).Repeat(2, {0, 3.6f, 0});
    crate.Box({4.4f, 0.7f, 4.6f}, Cream).Turn(38, 0, 0).At(0, 2.2f, 0);
    return crate;
}

Model Barrel() {
    Model barrel;
    barrel.Lathe({{1.8f, 0}, {2.3f, 1.6f}, {2.3f, 3.2f}, {1.8f, 4.8f}, {0, 4.8f}}, Yellow, 8);
    barrel.Cylinder(2.35f, 0.6f, Charcoal, 8).At(0, 1.5f, 0).Repeat(2, {0, 1.8f, 0});
    return barrel;
}

Model Post(float height, Color cap) {
    Model posts;
    posts.Box({1.4f, height, 1.4f}, Slate).On(0, 0, PostZ).MirrorZ();
    posts.Sphere(1.3f, cap, 6).At(0, height, PostZ).MirrorZ();
    return posts;
}

Model Drill(float radius, float height) {
    Model drill;
    drill.Cylinder(radius * 1.1f, height * 0.2f, Red, 8).On(0, 0, 0);
    // The collar takes a fifth of the height and the cone the rest: a height of 16 gives 3.2 and
    // 12.8.
    drill.Cone(radius, height * 0.8f, Cloud).Stripes(Slate, 8).On(0, height * 0.2f, 0);
    return drill;
}

Model SpikedLog(float radius, float length) {
    Model spikes;
    // Sunk 0.2 into the log so that no gap shows below the flat base on the round side.
    spikes.Cone(0.8f, 1.8f, White, 4).On(0, radius - 0.2f, 0).Around(6, Axis::Forward);
    Model log;
    log.Cylinder(radius, length, Crimson, 8).Turn(90, 0, 0);
    log.Cylinder(radius * 0.6f, length + 0.6f, Gold, 6).Turn(90, 0, 0);
    // Centres one ring of spikes in each quarter of the log, at -0.375, -0.125, 0.125 and 0.375 of
    // its length.
    log.Add(spikes).At(0, 0, -length * 0.375f).Repeat(4, {0, 0, length / 4});
    return log;
}

Model SawBlade(float radius) {
    Model saw;
    saw.Extrude(Model::StarOutline(radius, radius * 0.75f, 10), 0.5f, Cloud).Turn(90, 0, 0);
    saw.Cylinder(radius * 0.42f, 0.9f, Red, 8);
    return saw;
}

Model Propeller(float radius) {
    Model fan;
    fan.Sphere(1.3f, Yellow, 6);
    // Blades end inside the rim: with a radius of 6.5 they run from 0.6 to 6.1, and the ring's
    // tube begins at 6.05.
    fan.Box({0.5f, radius - 1, 1.4f}, Red).Taper(1, 2.4f).Turn(0, 20, 0).On(0, 0.6f, 0).Around(4, Axis::Right);
    fan.Torus(radius, 0.45f, White, 12, 4).Turn(0, 0, 90);
    return fan;
}

Model Gantry(float hubHeight, float topHeight) {
    Model gantry = Post(topHeight, Yellow);
    gantry.Box({1.2f, 1.2f, 2 * PostZ}, Slate).At(0, topHeight - 1, 0);
    // Hangs 1 unit off the middle along x, to the side of the plane in which the propeller turns.
    gantry.Rod({1, topHeight - 1, 0}, {1, hubHeight, 0}, 0.5f, Slate);
    return gantry;
}

Model NetPanel(float height) {
    constexpr int Rows = 7;
    Model net;
    // The uprights are half a Third apart, and so are the nearest ones of neighbouring panels,
    // which keeps the mesh even across a joint.
    net.Box({0.45f, height, 0.45f}, White).On(0, 0, -Third / 4).Repeat(2, {0, 0, Third / 2});
    net.Box({0.45f, 0.45f, Third}, White).At(0, 1, 0).Repeat(Rows, {0, height / Rows, 0});
    net.Box({1, 1.6f, Third}, Red).At(0, height - 0.5f, 0);
    return net;
}

Model SpikeBed(float length) {
    Model bed;
    bed.Box({length + 2, 0.6f, FlumeWidth}, Yellow);
    // Slightly higher than the yellow box and smaller, so the yellow remains visible as a border.
    bed.Box({length, 0.7f, FlumeWidth - 1.5f}, Charcoal);
    bed.Cone(1.2f, 2.6f, Red, 4)
        .Gradient(White)
        .On(-length / 3, 0, -4.8f)
        .Repeat(3, {length / 3, 0, 0})
        .Repeat(4, {0, 0, 3.2f});
    return bed;
}

Model Whirlpool(float radius, Color color) {
    Model pool;
    // The layers rise in steps of 0.1, so that the discs and the foam do not flicker through each
    // other.
    pool.Disc(radius, color).At(0, 0.2f, 0);
    pool.Disc(radius * 0.55f, Ink).At(0, 0.3f, 0);
    pool.Torus(radius * 0.6f, 0.35f, White, 6, 3, 130).At(radius * 0.3f, 0.4f, 0).Around(3);
    pool.Cone(0.8f, 2.2f, White, 4).On(radius, 0, 0).Around(10);
    return pool;
}

Model Arch(Color color) {
    constexpr float HalfSpan = 25, Height = 34;
    Model arch;
    arch.Cylinder(0.8f, Height, White, 6).On(0, 0, HalfSpan).MirrorZ();
    arch.Sphere(1.8f, color, 6).At(0, Height, HalfSpan).MirrorZ();
    arch.Rod({0, Height - 1, -HalfSpan}, {0, Height - 1, HalfSpan}, 0.2f, White);
    // Two rows of five flags interleave: one starts at -21, the other 4.7 further on, and both
    // step by 9.4, so the colours alternate.
    for (const auto& [z, flag] : {std::pair{-21.f, color}, {-16.3f, Yellow}}) {
        arch.Extrude({{-1.9f, 0}, {1.9f, 0}, {0, -4}}, 0.2f, flag)
            .Turn(0, 90, 0)
            .At(0, Height - 1, z)
            .Repeat(5, {0, 0, 9.4f});
    }
    return arch;
}

}  // namespace TrayGame::HazardModels
