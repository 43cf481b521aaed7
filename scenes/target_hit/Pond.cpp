/*
 * Builds the scenery from simple coloured shapes, all children of one "Pond" object, and sets the
 * sky and fog of the current atmosphere. The models are only for show: the one collider made here
 * is the plane on the ground layer, level with the top of the boardwalk. The water lies a little
 * lower, at y -0.6, and the heights of the posts and lily pads follow from that.
 */
#include "scenes/target_hit/Pond.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "scenes/art/Palette.h"
#include "scenes/target_hit/Knives.h"

using namespace Palette;

namespace TargetHit {

namespace {
const Color Wood = Color::Hex(0xC98B55);
const Color DarkWood = Color::Hex(0x8F5A34);
const Color Water = Color::Hex(0x3FB6E0);

Model Boardwalk() {
    Model walk;
    // Centred 0.2 below zero with a thickness of 0.4, so the top is at y 0, the height of the
    // ground plane. Moving one without the other would leave shed knives floating or sunk.
    walk.Box({44, 0.4f, 3.4f}, Wood, 0.05f).At(0, -0.2f, 0);
    // Dark seams between the planks, 45 of them at steps of 1 from x -22 to 22, raised slightly so
    // that they show above the wood.
    walk.Box({0.08f, 0.02f, 3.4f}, DarkWood).At(-22, 0.005f, 0).Repeat(45, {1, 0, 0});
    walk.Box({44, 0.5f, 0.25f}, DarkWood).At(0, -0.35f, -1.75f);
    walk.Cylinder(0.22f, 2.2f, DarkWood, 6).On(-20, -2.2f, -1.8f).Repeat(9, {5, 0, 0});
    return walk;
}

Model FarBank() {
    Model bank;
    bank.Box({70, 1.2f, 30}, Green, 0.3f).At(0, -0.5f, 27).Gradient(Lime);
    bank.Box({70, 0.6f, 1}, Color::Hex(0xD9B27A), 0.2f).At(0, -0.2f, 12.2f);
    // A kitchen tent behind the chef.
    bank.Box({10, 0.25f, 6}, Cream).At(0, 0.1f, 17);
    bank.Cylinder(0.15f, 10, White, 6).On(-4.6f, 0, 19.5f).MirrorX();
    bank.Extrude({{-5.4f, 0}, {5.4f, 0}, {0, 2.2f}}, 6, Red).At(0, 10, 17.5f).Gradient(Coral);
    bank.Box({10.8f, 0.5f, 6.2f}, White).At(0, 9.9f, 17.5f);
    // Trees at the sides.
    for (const float x : {-13.f, 13.f, -19.f, 19.f}) {
        // The outer trees stand farther back: z is 22 + 3.9 = 25.9 at x 13, but 27.7 at x 19. The
        // crown uses the same sum to stay on its trunk.
        bank.Cylinder(0.4f, 3, DarkWood, 6).On(x, 0, 22 + std::abs(x) * 0.3f);
        bank.Sphere(2.6f, Forest, 8).At(x, 4.5f, 22 + std::abs(x) * 0.3f).Gradient(Green);
    }
    return bank;
}

/// Flags along the tent's eaves.
Model Bunting() {
    Model line;
    const Color flags[] = {Yellow, Blue, Green, Orange, White};
    // The ten flags hang from the lower front edge of the tent's white trim, at y 9.9 - 0.25 =
    // 9.65 and z 17.5 - 3.1 = 14.4. The colours repeat after five.
    for (int i = 0; i < 10; ++i)
        line.Cutout({{-0.45f, 0}, {0.45f, 0}, {0, -0.9f}}, flags[i % 5]).At(-4.5f + i, 9.65f, 14.4f);
    return line;
}

/// Lily pads, some in flower, on the water in front of the boardwalk.
Model LilyPads() {
    Model pads;
    const Vec3 places[] = {{-4.5f, 0, -5},   {3.8f, 0, -7.5f}, {-1.5f, 0, -9},
                           {5.5f, 0, -3.8f}, {-6, 0, -9.5f},   {1.2f, 0, -5.2f}};
    for (int i = 0; i < 6; ++i) {
        // Raised to 0.05 above the water, so that pads and water do not flicker in the same plane.
        const Vec3 at = places[i] + Vec3{0, -0.55f, 0};
        pads.Cutout({{0, 0},
                     {0.55f, 0.1f},
                     {0.5f, 0.5f},
                     {0, 0.6f},
                     {-0.5f, 0.5f},
                     {-0.6f, 0},
                     {-0.45f, -0.45f},
                     {0, -0.6f},
                     {0.4f, -0.5f}},
                    i % 2 ? Green : Lime)
            .Turn(90, i * 50.f, 0)
            .At(at);
        if (i % 2 == 0) pads.Cone(0.22f, 0.3f, Pink, 5).At(at + Vec3{0.2f, 0.2f, 0.1f});
    }
    return pads;
}
}  // namespace

SceneObject& BuildPond() {
    SceneObject& pond = CreateObject("Pond");
    Model water;
    water.Plane({120, 90}, Water).At(0, -0.6f, 10);
    AddModel(pond, "Water", water);
    AddModel(pond, "Boardwalk", Boardwalk());
    AddModel(pond, "FarBank", FarBank());
    AddModel(pond, "Bunting", Bunting());
    AddModel(pond, "LilyPads", LilyPads());

    SceneObject& ground = pond.AddChild("Ground");
    // The layer decides which knives meet the ground: RegisterResources makes the flying knives'
    // layer ignore it, but not that of the shed ones.
    ground.SetLayer(ScenePhysicsSettings::NameToLayer(SceneNames::TargetHitSceneName, GroundLayer));
    ground.AddComponent<PlaneCollider>();

    Atmosphere& air = Atmosphere::Current();
    air.sky.top = Color::Hex(0x56B7FF);
    air.sky.bottom = Color::Hex(0xE3F6FF);
    air.sky.horizon = 0.55f;
    // The fog takes the colour of the lower sky, so distant things fade into it without an edge.
    // That colour must therefore be set before this line.
    air.fog = {.enabled = true, .color = air.sky.bottom, .start = 45, .end = 110};
    return ground;
}

}  // namespace TargetHit
