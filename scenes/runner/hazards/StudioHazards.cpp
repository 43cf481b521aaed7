// The studio's hazards: the gear of a film crew.
#include "scenes/art/Palette.h"
#include "scenes/runner/hazards/HazardModels.h"

using namespace Palette;

namespace Zavrik {
namespace {
Model MirrorBall() {
    Model ball;
    // The colour depends only on `middle`, so the pattern comes out the same each time. std::abs
    // matters because the remainder of a negative number is negative and would index before the
    // array. For example, (0.1, 0.2, 0.9) gives 3.1 + 3.4 + 47.7 = 54.2, cut to 54, and 54 % 5 = 4
    // picks Blue.
    ball.Sphere(0.95f, Sky, 10).Paint([](Vec3 middle, Vec3, Color) {
        const Color tiles[] = {White, Sky, Lilac, Cyan, Blue};
        return tiles[static_cast<int>(std::abs(middle.x * 31 + middle.y * 17 + middle.z * 53)) % 5];
    });
    ball.Cylinder(0.22f, 0.25f, Gold, 6).At(0, 1, 0);
    return ball;
}

Model CameraDolly() {
    Model dolly = Wheels(Ink, Gold);
    dolly.Box({2.2f, 0.3f, 1.3f}, Teal, 0.08f).On(0, 0.3f, 0);
    dolly.Cylinder(0.2f, 0.4f, Silver, 6).On(0, 0.6f, 0);
    dolly.Box({1.3f, 0.8f, 0.8f}, Charcoal, 0.1f).On(-0.2f, 0.9f, 0);
    dolly.CutCone(0.22f, 0.45f, 0.65f, Slate, 8).Top(Cyan).Turn(0, 0, -90).At(0.75f, 1.3f, 0);
    dolly.Cylinder(0.42f, 0.25f, Silver, 8).Turn(90, 0, 0).At(-0.65f, 2, 0).Repeat(2, {0.85f, 0, 0});
    dolly.Cylinder(0.14f, 0.3f, Red, 5).Turn(90, 0, 0).At(-0.65f, 2, 0).Repeat(2, {0.85f, 0, 0});
    return dolly;
}

Model StarStamp() {
    Model stamp;
    stamp.Box({2.6f, 0.3f, 2.2f}, Gold, 0.06f).On(0, 0, 0);
    stamp.Box({2.4f, 1, 2}, Violet, 0.14f).On(0, 0.3f, 0);
    // One star runs right through the block: 2.1 long in a body 2 deep, it sticks out by 0.05 at
    // both ends and so marks two sides at once. The next does the same across the width, 2.5
    // against 2.4.
    stamp.Extrude(Model::StarOutline(0.42f, 0.19f), 2.1f, Yellow).At(0, 0.78f, 0);
    stamp.Extrude(Model::StarOutline(0.42f, 0.19f), 2.5f, Yellow).Turn(0, 90, 0).At(0, 0.78f, 0);
    return stamp;
}

Model ClapperStick() {
    Model stick;
    stick.Box({4.8f, 0.7f, 0.3f}, Ink).On(2.4f, 0.3f, 0);
    // The stripes lie 0.01 in front of the stick, whose face is at z = -0.15. In the same plane
    // the two would flicker.
    stick.Add(WarningStripes(4.7f, 0.62f, Ink, White)).At(2.4f, 0.65f, -0.16f);
    stick.Extrude(SawOutline(0.6f, 4.8f, 0.6f, 9), 0.1f, Cloud);
    return stick;
}

Model FlashLamp() {
    Model lamp;
    lamp.CutCone(0.5f, 0.14f, 0.5f, Charcoal, 6).On(0, 0, 0);
    lamp.Box({0.4f, 1.5f, 0.7f}, Teal, 0.08f).On(0, 0.45f, 0);
    lamp.Sphere(0.27f, Lamplight, 6).Glow().Scale(1.3f, 1, 1).At(0, 0.85f, 0).Repeat(2, {0, 0.7f, 0});
    return lamp;
}

Model Stanchion() {
    Model post;
    post.Lathe({{0.5f, 0}, {0.3f, 0.25f}, {0.26f, 1}, {0.46f, 1.1f}, {0, 1.15f}}, Gold, 8);
    post.Sphere(0.36f, Teal, 6).At(0, 1.38f, 0);
    return post;
}

Model Trophy() {
    Model cup;
    cup.Box({1.7f, 0.45f, 1.7f}, Charcoal, 0.08f).On(0, 0, 0);
    cup.Lathe({{0.6f, 0.45f}, {0.18f, 0.7f}, {0.2f, 0.95f}, {0.8f, 1.35f}, {0.95f, 2.1f}, {0, 1.9f}}, Gold, 10);
    cup.Torus(0.36f, 0.08f, Yellow, 8, 4).Turn(90, 0, 0).At(1.02f, 1.6f, 0).MirrorX();
    return cup;
}

Model Reels() {
    Model reels;
    // The first Repeat lays three reels side by side, and the second puts a copy of that row 0.32
    // higher, which makes six. The teal pair lies on top at 2 * 0.32 = 0.64, over the places where
    // the reels below meet.
    reels.Cylinder(0.7f, 0.3f, Steel).Top(Cloud).On(-1.4f, 0, 0).Repeat(3, {1.4f, 0, 0}).Repeat(2, {0.06f, 0.32f, 0});
    reels.Cylinder(0.7f, 0.3f, Teal).Top(Mint).On(0.7f, 0.64f, 0).MirrorX();
    return reels;
}
}  // namespace

HazardModels StudioHazards() {
    return {.swinger = MirrorBall(),
            .crosser = CameraDolly(),
            .press = StarStamp(),
            .blade = ClapperStick(),
            .pylon = FlashLamp(),
            .bollard = Stanchion(),
            .faller = Trophy(),
            .hurdle = Reels()};
}

}  // namespace Zavrik
