// The city's hazards: traffic and building sites.
#include "scenes/art/Palette.h"
#include "scenes/runner/hazards/HazardModels.h"

using namespace Palette;

namespace Zavrik {
namespace {
Model WreckingBall() {
    Model ball;
    ball.Sphere(0.95f, Red, 10).Gradient(Coral);
    // The band is 0.02 wider than the ball, or it would vanish inside it.
    ball.Cylinder(0.97f, 0.3f, White, 10);
    ball.Torus(0.22f, 0.08f, Steel, 6, 4).Turn(90, 0, 0).At(0, 1.08f, 0);
    return ball;
}

Model Taxi() {
    // The tops of these wheels are at 0.68 and the body starts at 0.25, so the body hides their
    // upper part.
    Model taxi = Wheels(Ink, Cloud, 0.34f);
    taxi.Box({2.3f, 0.65f, 1.4f}, Gold, 0.14f).On(0, 0.25f, 0);
    taxi.Box({1.4f, 0.5f, 1.25f}, Sky).Taper(0.72f, 0.85f).On(-0.1f, 0.9f, 0);
    // The roof is sunk 0.02 into the cabin, which ends at 1.4, to leave no gap.
    taxi.Box({1.1f, 0.12f, 1.14f}, Gold).On(-0.1f, 1.38f, 0);
    taxi.Box({0.3f, 0.2f, 0.6f}, White).On(-0.1f, 1.5f, 0);
    // Each check is one box right through the body. At 1.42 against 1.4 deep, it shows by 0.01 on
    // both sides.
    taxi.Box({0.14f, 0.14f, 1.42f}, Ink).At(-0.42f, 0.7f, 0).Repeat(4, {0.28f, 0, 0});
    taxi.Sphere(0.15f, Lamplight, 5).Glow().At(1.12f, 0.62f, 0.42f).MirrorZ();
    return taxi;
}

Model Container() {
    Model container;
    container.Box({2.5f, 1.3f, 2.1f}, Orange).On(0, 0, 0);
    // Six ribs at steps of 0.4 run from x = -1 to 1, and stand out by 0.05 at front and back.
    container.Box({0.16f, 1.2f, 2.2f}, Shade(Orange)).On(-1, 0.08f, 0).Repeat(6, {0.4f, 0, 0});
    container.Box({2.6f, 0.16f, 2.24f}, Brick).On(0, 0, 0).Repeat(2, {0, 1.18f, 0});
    return container;
}

Model Barrier() {
    Model barrier;
    // Centred at 2.4, the plank starts at the hinge and ends at x = 4.8, as a blade must.
    barrier.Box({4.8f, 0.6f, 0.26f}, White).On(2.4f, 0.3f, 0);
    barrier.Add(WarningStripes(4.7f, 0.56f, White, Red)).At(2.4f, 0.6f, -0.14f);
    // The teeth reach down to y = 0, below the plank. Their back goes up into the plank, which is
    // thicker and hides it.
    barrier.Extrude(SawOutline(0.6f, 4.8f, 0.6f, 7), 0.1f, Silver);
    barrier.Sphere(0.18f, Red, 5).Glow().At(4.5f, 1, 0);
    return barrier;
}

Model Transformer() {
    Model box;
    box.Box({0.8f, 1.5f, 0.9f}, Forest, 0.08f).On(0, 0, 0);
    box.Cutout({{-0.3f, 0}, {0, 0.55f}, {0.3f, 0}}, Yellow).At(0, 0.6f, -0.46f);
    // The insulators come to 1.6, 1.77 and 1.94, for a pylon of about 2.
    box.Cylinder(0.26f, 0.1f, White, 6).At(0, 1.6f, 0).Repeat(3, {0, 0.17f, 0});
    return box;
}

Model RoadBollard() {
    Model bollard;
    bollard.Cylinder(0.42f, 1.45f, Orange, 8).On(0, 0, 0);
    bollard.Cylinder(0.44f, 0.22f, White, 8).At(0, 0.6f, 0).Repeat(2, {0, 0.5f, 0});
    // Flattened to 0.6 of its radius, the dome adds 0.25 to the 1.45 below it and gives the 1.7 of
    // a bollard.
    bollard.Dome(0.42f, Yellow, 8).Scale(1, 0.6f, 1).At(0, 1.45f, 0);
    return bollard;
}

Model Safe() {
    Model safe;
    safe.Box({1.9f, 1.9f, 1.8f}, Teal, 0.15f).On(0, 0, 0);
    safe.Box({1.4f, 1.4f, 0.1f}, Mint).At(0, 0.95f, -0.9f);
    // The ring is 0.07 thick and centred 0.07 before the door's face at z = -0.95, so it just
    // touches it.
    safe.Torus(0.36f, 0.07f, Gold, 8, 4).Turn(90, 0, 0).At(0, 0.95f, -1.02f);
    safe.Box({0.7f, 0.1f, 0.1f}, Gold).At(0, 0.95f, -1.02f);
    return safe;
}

Model Roadworks() {
    Model works;
    works.Box({4, 0.5f, 0.12f}, White).At(0, 0.85f, 0);
    // The board's face is at z = -0.06, so the stripes lie 0.01 before it.
    works.Add(WarningStripes(3.9f, 0.46f, White, Orange)).At(0, 0.85f, -0.07f);
    works.Box({0.2f, 1.1f, 0.9f}, Charcoal).Taper(1, 0.2f).On(1.9f, 0, 0).MirrorX();
    works.Sphere(0.17f, Yellow, 5).Glow().At(1.9f, 1.25f, 0).MirrorX();
    return works;
}
}  // namespace

HazardModels CityHazards() {
    return {.swinger = WreckingBall(),
            .crosser = Taxi(),
            .press = Container(),
            .blade = Barrier(),
            .pylon = Transformer(),
            .bollard = RoadBollard(),
            .faller = Safe(),
            .hurdle = Roadworks()};
}

}  // namespace Zavrik
