// The hazards behind the stage: ballast, cases and the carpenters' tools.
#include "scenes/art/Palette.h"
#include "scenes/runner/hazards/HazardModels.h"

using namespace Palette;

namespace Zavrik {
namespace {
// The profile runs from radius 0 to radius 0, which closes the bag at both ends. It lies around
// the origin because a swinger hangs by its centre.
Model Sandbag() {
    Model bag;
    bag.Lathe({{0, -0.9f}, {0.75f, -0.75f}, {0.95f, -0.2f}, {0.7f, 0.5f}, {0.22f, 0.85f}, {0.45f, 1.2f}, {0, 1.1f}},
              Cream, 8);
    // At this height the bag is 0.95 in radius, so the band stands out by 0.01 and is not
    // swallowed.
    bag.Cylinder(0.96f, 0.3f, Red, 8).At(0, -0.2f, 0);
    bag.Torus(0.26f, 0.08f, Brown, 6, 4).At(0, 0.85f, 0);
    return bag;
}

Model FlightCase() {
    Model box = Wheels(Ink, Silver, 0.2f);
    box.Box({2.1f, 1.25f, 1.4f}, Blue, 0.06f).On(0, 0.35f, 0);
    box.Box({2.16f, 0.12f, 1.46f}, Cloud).At(0, 1.15f, 0);
    // One corner mirrored twice makes four, and the repeat sets four more at y = 1.5.
    box.Box({0.26f, 0.26f, 0.26f}, Cloud).At(0.98f, 0.45f, 0.63f).MirrorX().MirrorZ().Repeat(2, {0, 1.05f, 0});
    // The front of the case is at z = -0.7. The star lies 0.01 before it, so the two do not
    // flicker.
    box.Cutout(Model::StarOutline(0.3f, 0.13f), Yellow).At(0, 0.73f, -0.71f);
    return box;
}

Model Loudspeaker() {
    Model cone;
    cone.Cylinder(0.48f, 0.08f, Magenta);
    cone.Cylinder(0.36f, 0.12f, Ink);
    cone.Sphere(0.15f, Cloud, 5);
    Model speaker;
    speaker.Box({2.6f, 1.3f, 2.2f}, Teal, 0.1f).On(0, 0, 0);
    // The cone is built along y, so it is turned to face -z here and sideways below.
    speaker.Add(cone).Turn(90, 0, 0).At(0.62f, 0.65f, -1.1f).MirrorX();
    speaker.Add(cone).Turn(0, 0, 90).At(1.3f, 0.65f, 0);
    return speaker;
}

Model Handsaw() {
    Model saw;
    // Ten teeth over 4 units are 0.4 each. The blade starts at 0.8, inside the handle, which ends
    // at 1.05.
    saw.Extrude(SawOutline(0.8f, 4.8f, 1.15f, 10), 0.1f, Cloud);
    saw.Box({1.1f, 1.1f, 0.3f}, Red, 0.14f).On(0.5f, 0.1f, 0);
    saw.Cylinder(0.1f, 0.36f, Gold, 5).Turn(90, 0, 0).At(0.8f, 0.45f, 0).Repeat(2, {0, 0.45f, 0});
    return saw;
}

Model Coil() {
    Model coil;
    coil.Box({0.85f, 0.45f, 0.85f}, Yellow, 0.06f).On(0, 0, 0);
    coil.Cylinder(0.16f, 1.2f, Charcoal, 5).On(0, 0.45f, 0);
    // The rings come to 0.7, 1 and 1.3, along a rod that ends at 1.65 inside the sphere.
    coil.Cylinder(0.34f, 0.12f, Orange, 8).At(0, 0.7f, 0).Repeat(3, {0, 0.3f, 0});
    coil.Sphere(0.36f, Cloud, 6).At(0, 1.8f, 0);
    return coil;
}

Model FoamFist() {
    Model fist;
    fist.Cylinder(0.2f, 0.7f, Silver, 6).On(0, 0, 0);
    fist.Cylinder(0.36f, 0.26f, White, 8).On(0, 0.55f, 0);
    // The top is at 1.2 + 0.52 = 1.72, which keeps to the height laid down for a bollard.
    fist.Sphere(0.52f, Red, 8).At(0, 1.2f, 0);
    fist.Sphere(0.24f, Red, 5).At(0.2f, 1.05f, -0.42f);
    return fist;
}

Model Piano() {
    Model piano;
    piano.Box({2.3f, 1.9f, 1}, Crimson, 0.08f).On(0, 0, 0.35f);
    piano.Box({2.3f, 0.25f, 0.8f}, Crimson).On(0, 0.7f, -0.5f);
    piano.Box({2.1f, 0.1f, 0.66f}, White).On(0, 0.95f, -0.53f);
    // Seven keys at steps of 0.28 run from -0.84 to 0.84, so the row stays centred.
    piano.Box({0.13f, 0.08f, 0.36f}, Ink).On(-0.84f, 1.05f, -0.36f).Repeat(7, {0.28f, 0, 0});
    piano.Box({0.18f, 0.7f, 0.18f}, Gold).On(1, 0, -0.75f).MirrorX();
    return piano;
}

Model PaintPots() {
    Model pots;
    // Four pots at steps of 1.1 end at 1.65, which centres the row. Another number of paints needs
    // another start.
    float x = -1.65f;
    for (const Color paint : {Magenta, Yellow, Cyan, Lime}) {
        pots.Cylinder(0.45f, 0.85f, Cloud, 8).Top(paint).On(x, 0, 0);
        pots.Cylinder(0.47f, 0.35f, paint, 8).On(x, 0.2f, 0);
        x += 1.1f;
    }
    return pots;
}
}  // namespace

HazardModels BackstageHazards() {
    // The initialisers must keep the order of the fields. A field left out would compile and give
    // an empty model.
    return {.swinger = Sandbag(),
            .crosser = FlightCase(),
            .press = Loudspeaker(),
            .blade = Handsaw(),
            .pylon = Coil(),
            .bollard = FoamFist(),
            .faller = Piano(),
            .hurdle = PaintPots()};
}

}  // namespace Zavrik
