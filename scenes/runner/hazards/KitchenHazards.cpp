// The kitchen's hazards: pans, knives and groceries, all far bigger than a goose.
#include "scenes/art/Palette.h"
#include "scenes/runner/hazards/HazardModels.h"

using namespace Palette;

namespace Zavrik {
namespace {
// The pan is built lying flat and then turned 90 degrees about x as one piece, so the egg stays in
// place on it. Its middle stays at the origin. The handle runs from y = 0.9 to 2.1, starting just
// inside the rim's radius of 1 so that no gap shows.
Model FryingPan() {
    Model pan;
    pan.CutCone(0.8f, 1, 0.4f, Red, 12).Top(Charcoal);
    pan.Cylinder(0.58f, 0.06f, White, 7).At(0.05f, 0.22f, 0);
    pan.Dome(0.25f, Gold, 6).At(0, 0.24f, 0.05f);
    Model hung;
    hung.Add(pan).Turn(-90, 0, 0);
    hung.Box({0.28f, 1.2f, 0.2f}, Cocoa, 0.06f).At(0, 1.5f, 0);
    return hung;
}

Model CheeseTrolley() {
    Model trolley = Wheels(Red, White, 0.26f);
    trolley.Box({2.2f, 0.2f, 1.3f}, Wood, 0.05f).On(0, 0.35f, 0);
    trolley.Extrude({{-1, 0}, {-1, 1.15f}, {1, 0.45f}, {1, 0}}, 1.15f, Gold).Top(Yellow).At(0, 0.55f, 0);
    // At 1.18 the cylinders are a little longer than the wedge's 1.15, so their ends show as holes
    // on both sides. The second lies at (0.2, 0.85), lower because the cheese slopes down that
    // way.
    trolley.Cylinder(0.2f, 1.18f, Orange, 7).Turn(90, 0, 0).At(-0.55f, 1.15f, 0).Repeat(2, {0.75f, -0.3f, 0});
    return trolley;
}

Model Stockpot() {
    Model pot;
    pot.Cylinder(1.18f, 1.1f, Red, 12).On(0, 0, 0);
    pot.Cylinder(1.25f, 0.14f, White, 12).On(0, 1.05f, 0);
    // Flattened to 0.3 of its height, the dome rises 1.12 * 0.3 = 0.34 from the top of the rim,
    // which is at 1.05 + 0.14 = 1.19.
    pot.Dome(1.12f, Coral, 12).Scale(1, 0.3f, 1).At(0, 1.19f, 0);
    pot.Sphere(0.17f, White, 5).Scale(1, 1, 0.3f).At(0, 0.55f, 1.15f).Around(8);
    pot.Torus(0.3f, 0.08f, Charcoal, 6, 4).At(1.3f, 0.85f, 0).MirrorX();
    return pot;
}

Model Cleaver() {
    Model cleaver;
    cleaver.Box({1.6f, 0.45f, 0.32f}, Cocoa, 0.1f).At(0.7f, 0.8f, 0);
    cleaver.Cylinder(0.08f, 0.36f, Gold, 5).Turn(90, 0, 0).At(0.6f, 0.8f, 0).Repeat(2, {0.5f, 0, 0});
    cleaver.Extrude({{1.4f, 0.28f}, {1.4f, 1.15f}, {4.8f, 1.35f}, {4.8f, 0.28f}}, 0.14f, Steel).Gradient(Silver);
    // The cutting edge shares the line y = 0.28 with the blade above, so the two outlines must
    // change together. It is 0.08 thick against 0.14, which makes it look ground down.
    cleaver.Extrude({{1.5f, 0}, {1.4f, 0.28f}, {4.8f, 0.28f}, {4.65f, 0}}, 0.08f, White);
    cleaver.Cylinder(0.14f, 0.17f, Charcoal, 6).Turn(90, 0, 0).At(4.4f, 1, 0);
    return cleaver;
}

Model Fork() {
    Model fork;
    fork.Sphere(0.48f, Yellow, 7).Scale(1, 0.8f, 1.2f).On(0, 0, 0);
    fork.Box({0.2f, 0.8f, 0.12f}, Steel).On(0, 0.6f, 0);
    fork.Box({0.7f, 0.22f, 0.12f}, Steel).On(0, 1.3f, 0);
    fork.Box({0.14f, 0.65f, 0.12f}, Steel).Taper(0.3f, 0.5f).On(-0.28f, 1.5f, 0).Repeat(3, {0.28f, 0, 0});
    return fork;
}

Model Carrot() {
    Model carrot;
    // The points are radius and height. The radius shrinks to 0 at 1.75, so the carrot stands on
    // its thick end with the leaves at the bottom.
    carrot.Lathe({{0.4f, 0}, {0.5f, 0.3f}, {0.4f, 0.8f}, {0.22f, 1.35f}, {0, 1.75f}}, Orange, 7);
    carrot.Cone(0.14f, 0.6f, Green, 4).Turn(60, 0, 0).At(0, 0.2f, 0.5f).Around(5);
    return carrot;
}

Model Tomato() {
    Model tomato;
    tomato.Sphere(1.1f, Red, 10).Scale(1, 0.88f, 1).On(0, 0, 0);
    tomato.Extrude(Model::StarOutline(0.7f, 0.22f), 0.14f, Green).Turn(90, 0, 0).At(0, 1.92f, 0);
    tomato.Cylinder(0.1f, 0.35f, Forest, 5).On(0, 1.9f, 0);
    return tomato;
}

Model Sausage() {
    Model hotDog;
    // Both halves of the bun have a radius of 0.42 and lie 0.42 off the middle, so they just touch
    // at z = 0.
    hotDog.Capsule(0.42f, 3.6f, Sand).Turn(0, 0, 90).At(0, 0.42f, 0.42f).MirrorZ();
    hotDog.Capsule(0.34f, 4.3f, Brick).Turn(0, 0, 90).At(0, 0.72f, 0);
    hotDog.Box({0.55f, 0.08f, 0.12f}, Yellow).Turn(0, 35, 0).At(-1.25f, 1.06f, 0).Repeat(6, {0.5f, 0, 0});
    return hotDog;
}
}  // namespace

HazardModels KitchenHazards() {
    return {.swinger = FryingPan(),
            .crosser = CheeseTrolley(),
            .press = Stockpot(),
            .blade = Cleaver(),
            .pylon = Fork(),
            .bollard = Carrot(),
            .faller = Tomato(),
            .hurdle = Sausage()};
}

}  // namespace Zavrik
