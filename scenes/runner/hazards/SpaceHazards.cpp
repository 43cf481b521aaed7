// The hazards of the moon base: rovers, lasers and rocks from above.
#include "scenes/art/Palette.h"
#include "scenes/runner/hazards/HazardModels.h"

using namespace Palette;

namespace Zavrik {
namespace {
Model RingedPlanet() {
    Model planet;
    planet.Sphere(0.85f, Coral, 10).Gradient(Yellow);
    // The ring's inner edge, 1.1 - 0.1 = 1, clears the sphere's 0.85, so a gap shows between them.
    planet.Torus(1.1f, 0.1f, Cream, 12, 4).Turn(-15, 0, 18);
    return planet;
}

Model Rover() {
    Model rover = Wheels(Orange, Ink, 0.4f);
    rover.Box({2.1f, 0.6f, 1.2f}, White, 0.14f).On(0, 0.4f, 0);
    rover.Dome(0.55f, Cyan, 8).At(0.3f, 1, 0);
    rover.Rod({-0.7f, 1, 0}, {-0.75f, 1.7f, 0}, 0.05f, Silver, 4);
    rover.Sphere(0.16f, Red, 5).Glow().At(-0.75f, 1.75f, 0);
    return rover;
}

Model Saucer() {
    Model saucer;
    // The profile starts and ends at radius 0, which closes the hull below and above. Its widest
    // part, 1.35 from y = 0.42 to 0.55, carries the lights, whose centres at 1.33 leave them half
    // sunk.
    saucer.Lathe({{0, 0}, {0.95f, 0}, {1.35f, 0.42f}, {1.35f, 0.55f}, {0.7f, 0.9f}, {0, 0.9f}}, Cloud, 12);
    saucer.Dome(0.7f, Lime, 8).At(0, 0.88f, 0);
    saucer.Sphere(0.15f, Magenta, 4).Glow().At(0, 0.5f, 1.33f).Around(8);
    return saucer;
}

Model LaserBlade() {
    Model blade;
    blade.Box({1.2f, 0.6f, 0.45f}, Cloud, 0.1f).On(0.5f, 0.1f, 0);
    blade.Extrude({{1.1f, 0}, {1.1f, 0.8f}, {4.2f, 0.8f}, {4.8f, 0.4f}, {4.2f, 0}}, 0.1f, Magenta).Glow();
    // The white core is 0.16 deep against the blade's 0.1, so it shows on both sides. It runs from
    // x = 1.1, where the hilt ends, to 4.2, where the point begins.
    blade.Box({3.1f, 0.26f, 0.16f}, White).Glow().At(2.65f, 0.4f, 0);
    return blade;
}

Model Emitter() {
    Model emitter;
    emitter.CutCone(0.5f, 0.2f, 1.5f, White, 6).On(0, 0, 0);
    emitter.Cylinder(0.46f, 0.1f, Orange, 8).At(0, 0.7f, 0).Repeat(2, {0, 0.45f, 0});
    emitter.Sphere(0.32f, Lime, 6).Glow().At(0, 1.75f, 0);
    return emitter;
}

Model Crystal() {
    Model crystal;
    crystal.Lathe({{0.3f, 0}, {0.48f, 1.1f}, {0, 1.75f}}, Magenta, 5).Gradient(Pink);
    crystal.Cone(0.2f, 0.8f, Cyan, 4).Turn(30, 0, 0).At(0, 0.35f, 0.42f).Around(3);
    return crystal;
}

Model Meteor() {
    Model meteor;
    meteor.Sphere(1.05f, Brick, 7).Rough(0.14f).Gradient(Orange).On(0, 0, 0);
    // The centres lie about 0.83 from the middle of the rock, so spheres of 0.3 reach about 1.13
    // and break through its surface.
    meteor.Sphere(0.3f, Yellow, 5).Glow().At(0, 1.4f, 0.75f).Around(5);
    return meteor;
}

Model MoonRocks() {
    Model rocks;
    // The centres are lower than the radii, so the rocks look partly buried. The outer ones reach
    // in to about x = 0.65 and overlap the middle one.
    rocks.Sphere(0.7f, Lilac, 5).Rough(0.15f).At(1.35f, 0.4f, 0).MirrorX();
    rocks.Sphere(0.8f, Cloud, 6).Rough(0.15f, 2).At(0, 0.4f, 0.1f);
    return rocks;
}
}  // namespace

HazardModels SpaceHazards() {
    return {.swinger = RingedPlanet(),
            .crosser = Rover(),
            .press = Saucer(),
            .blade = LaserBlade(),
            .pylon = Emitter(),
            .bollard = Crystal(),
            .faller = Meteor(),
            .hurdle = MoonRocks()};
}

}  // namespace Zavrik
