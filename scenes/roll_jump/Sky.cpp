#include "scenes/roll_jump/Sky.h"

#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/EnvironmentController.h"
#include "minigames/roll_jump/Scenery.h"
#include "scenes/BonusText.h"
#include "scenes/art/Palette.h"
#include "ui/widgets/FloatingText.h"

using namespace Palette;

namespace RollJumpGame {
namespace {
/// The camera looks along +z at the column from this far, a little below the follow point, so that the ball's
/// landings are in the lower half of the screen and the balloons ahead in the upper.
constexpr float CameraDistance = 16;
constexpr float CameraLift = -2.5f;

Model Tree(Color leaves) {
    Model tree;
    tree.Cylinder(0.18f, 1.2f, Brown, 5).On(0, 0, 0);
    tree.Cone(0.9f, 1.8f, leaves, 6).On(0, 1, 0).Gradient(Tint(leaves));
    tree.Cone(0.7f, 1.4f, leaves, 6).On(0, 2, 0).Gradient(Tint(leaves));
    return tree;
}

Model Meadow() {
    Model meadow;
    // Soil below the grass, where the front of the meadow faces the camera.
    meadow.Box({60, 40, 30}, Brown).At(0, -24, 12).Top(Lime);
    meadow.Box({60, 0.5f, 0.3f}, Green).At(0, -4.2f, -3);
    meadow.Sphere(0.35f, Cocoa, 5).Rough(0.1f).Scale(1.4f, 0.8f, 0.4f).At(-4, -6, -3.05f).Repeat(4, {2.9f, -0.6f, 0});
    meadow.Sphere(0.45f, Cocoa, 5).Rough(0.1f).Scale(1.4f, 0.8f, 0.4f).At(-3, -11, -3.05f).Repeat(3, {3.4f, 0.5f, 0});
    meadow.Box({2.6f, 0.1f, 30}, Sand).At(0, -3.95f, 12);
    meadow.Add(Tree(Forest)).At(-5.5f, -4, 3).Repeat(2, {-3.2f, 0, 5});
    meadow.Add(Tree(Green)).At(5.2f, -4, 4).Repeat(2, {3.6f, 0, 4});
    // A fence along the front.
    meadow.Box({0.15f, 0.8f, 0.15f}, White).On(-6, -4, -1).Repeat(13, {1, 0, 0});
    meadow.Box({12.2f, 0.12f, 0.08f}, White).At(0, -3.5f, -1).Repeat(2, {0, 0.3f, 0});
    // Flowers.
    meadow.Sphere(0.12f, Yellow, 4).At(-4, -3.9f, 0.5f).Repeat(4, {2.6f, 0, 0.4f});
    meadow.Sphere(0.12f, Pink, 4).At(-3, -3.9f, 1.6f).Repeat(4, {2.2f, 0, -0.3f});
    return meadow;
}

Model Hills() {
    Model hills;
    hills.Sphere(16, Lime, 10).Scale(1.4f, 0.6f, 1).At(-18, -8, 40);
    hills.Sphere(14, Green, 10).Scale(1.5f, 0.7f, 1).At(14, -9, 46);
    hills.Sphere(20, Forest, 10).Scale(1.5f, 0.6f, 1).At(0, -12, 60);
    return hills;
}

Model Bird(Color color) {
    Model bird;
    bird.Box({1.4f, 0.16f, 0.4f}, color).Turn(0, 0, 25).At(-0.6f, 0.24f, 0);
    bird.Box({1.4f, 0.16f, 0.4f}, color).Turn(0, 0, -25).At(0.6f, 0.24f, 0);
    return bird;
}

Model Flock() {
    Model flock;
    flock.Add(Bird(Charcoal)).At(0, 0, 0);
    flock.Add(Bird(Charcoal)).Scale(0.8f).At(-2.4f, -1.2f, 1);
    flock.Add(Bird(Charcoal)).Scale(0.7f).At(2.2f, -1.8f, -0.6f);
    return flock;
}

Model HotAirBalloon(Color color, Color stripe) {
    Model balloon;
    balloon.Lathe({{0, -1.6f}, {0.9f, -1.1f}, {1.7f, 0}, {1.8f, 0.9f}, {1.3f, 1.9f}, {0, 2.3f}}, color, 12)
        .Stripes(stripe, 6);
    balloon.Rod({0.5f, -1.5f, 0}, {0.35f, -2.4f, 0}, 0.03f, Cocoa, 3).MirrorX();
    balloon.Box({0.8f, 0.55f, 0.8f}, Wood, 0.05f).At(0, -2.6f, 0);
    return balloon;
}

Model Plane() {
    Model plane;
    plane.Capsule(0.35f, 2.6f, White, 8).Turn(0, 0, 90);
    plane.Box({0.5f, 0.08f, 3}, Red).At(0.1f, 0, 0);
    plane.Box({0.3f, 0.7f, 0.08f}, Red).At(-1.1f, 0.4f, 0);
    plane.Box({0.3f, 0.06f, 1.1f}, Red).At(-1.1f, 0.1f, 0);
    plane.Sphere(0.18f, Sky, 6).At(0.9f, 0.15f, -0.25f);
    plane.Box({0.06f, 0.8f, 0.12f}, Charcoal).At(1.35f, 0, 0);
    return plane;
}

Model Stars(int seed) {
    Model stars;
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>((seed * 37 + i * 53) % 21) - 10;
        const float y = static_cast<float>((seed * 17 + i * 29) % 15) - 7;
        const float size = 0.3f + 0.1f * static_cast<float>(i % 3);
        stars.Extrude(Model::StarOutline(size, size * 0.45f), 0.02f, Lamplight).Glow().At(x, y, 0);
    }
    return stars;
}

Model Sun() {
    Model sun;
    sun.Disc(2.2f, Gold, 20).Turn(-90, 0, 0).Gradient(Yellow);
    sun.Disc(0.5f, Orange, 3).Turn(-90, 0, 0).At(2.8f, 0, 0.1f).Around(12, Axis::Forward);
    return sun;
}
}  // namespace

namespace {
/// A drifter faces a quarter turn away from its way, so its model is turned back by as much.
void AddDrifter(SceneObject& sight, const char* name, const Model& model, float travel, Vec2 speed) {
    AddModel(sight, name, model).SetLocalEulerAngles({0, 90, 0});
    auto& drift = sight.AddComponent<LoopRandomHorizontalMovement>();
    drift.travelDistance = travel;
    drift.speedRange = speed;
}

/// A haze across the far end of the view, pale at the bottom of the screen and clear at the top, over the camera's
/// background, which darkens as the camera climbs: to dusk, never night, since the sun rides along for the whole climb.
void AddSky(Camera& camera) {
    camera.background = Camera::Background::Color;
    auto& dusk = camera.Object().AddComponent<RollJumpBGColorOverHeight>();
    dusk.startColor = Sky;
    dusk.finalColor = Navy;
    dusk.startHeight = 10;
    dusk.finalHeight = 1000;

    constexpr float Distance = 110;
    const float reach = 2 * Distance * std::tan(glm::radians(camera.fieldOfView / 2)) * 1.15f;  // Room for a shake.
    SceneObject& sky = camera.Object().AddChild("Haze", {0, 0, Distance});
    auto& sprite = sky.AddComponent<SpriteRenderer>();
    sprite.size = {reach, reach};
    sprite.sharedMaterial = Material::Unlit(Color::White, Blend::Alpha);
    auto& shade = sky.AddComponent<GradientBackgroundController>();
    shade.spriteRenderer = sprite;
    // The gradient spans one screen, whatever the climb, so that a ball that comes back high up finds the same sky.
    shade.heightLimits = {0, 100};
    shade.gradientViewHeight = 100;
    constexpr Color Haze = Color::Hex(0xE2F5FF);
    shade.colorGradient = {{0, Haze.WithAlpha(0.7f)}, {0.55f, Haze.WithAlpha(0.15f)}, {1, Haze.WithAlpha(0)}};
}

}  // namespace

/// One sight every so often, so that a climb is seen to get somewhere: birds, hot-air balloons and planes in daylight,
/// and stars once the sky darkens.
void BuildSights() {
    SceneObject& sights = CreateObject("Sights");
    const std::array<std::pair<Color, Color>, 4> balloons{
        {{Red, Yellow}, {Blue, White}, {Violet, Gold}, {Teal, Cream}}};
    int next = 0;
    for (float height = 45; height < 1200; height += 38, ++next) {
        const float side = next % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 at{side * (8 + static_cast<float>(next % 3)), height, 26 + static_cast<float>(next % 4) * 4};
        SceneObject& sight = sights.AddChild(fmt::format("Sight{}", next), at);
        if (height > 420) {
            AddModel(sight, "Stars", Stars(next), {-side * 5, 0, 20});
        }
        if (height > 700) continue;
        switch (next % 3) {
            case 0: AddDrifter(sight, "Flock", Flock(), 8, {0.6f, 1.1f}); break;
            case 1: {
                const auto& [color, stripe] = balloons[static_cast<std::size_t>(next / 3) % balloons.size()];
                AddModel(sight, "HotAirBalloon", HotAirBalloon(color, stripe)).SetLocalScale(1.4f);
                sight.AddComponent<RollJumpBobUpDown>().frequency = 0.3f;
                break;
            }
            default: AddDrifter(sight, "Plane", Plane(), 16, {1.5f, 2.5f}); break;
        }
    }
}

CameraController& BuildCameraRig() {
    SceneObject& root = CreateObject("CameraRig", {0, 1, 0});
    auto& rig = root.AddComponent<CameraController>();
    rig.followRoot = root;
    rig.zoomRoot = root.AddChild("Zoom");
    rig.scoreThreshold = 0;
    rig.shakeForce = {0.12f, 0.2f, 0};
    rig.longShakeForce = {0.3f, 0.45f, 0};
    rig.longShakeEndingForce = {0.15f, 0.25f, 0};
    rig.gameoverShakeForce = {0.5f, 0.5f, 0};

    Camera& camera = CreateMainCamera({0, 1 + CameraLift, -CameraDistance}, {0, 1 + CameraLift, 0}, 60);
    camera.Object().SetParent(rig.zoomRoot);
    camera.farClipPlane = 120;
    AddSky(camera);

    rig.textVFXOrigin = root.AddChild("TextOrigin", {0, 4, 0});
    FloatingText& combo = BonusTextTemplate(0.8f, {0, 0.8f, 0}, 1.4f);
    combo.GetComponent<Text>()->SetText("Rocket combo!");
    rig.textVFXs = {combo.Object()};
    rig.fallVFX = AddParticles(root, "Feathers",
                               {.loop = false,
                                .playOnEnable = false,
                                .burst = 18,
                                .shape = EmitterShape::Box({8, 1, 1}),
                                .lifetime = {1, 1.6f},
                                .speed = {1, 3},
                                .size = {0.2f, 0.35f},
                                .spin = {90, 240},
                                .colors = {Yellow, Gold, White},
                                .gravity = 2,
                                .drag = 1,
                                .look = ParticleLook::Confetti},
                               {0, -4, 0});

    Atmosphere& air = Atmosphere::Current();
    air.fog = {.enabled = false};
    return rig;
}

SceneObject& MeadowBackdrop() {
    SceneObject& backdrop = CreateTemplate("Meadow");
    AddModel(backdrop.AddChild("Ground"), "Ground", Meadow());
    SceneObject& far = backdrop.AddChild("Hills");
    AddModel(far, "Hills", Hills());
    far.AddComponent<RollJumpFollowCameraDamp>().damp = 0.25f;

    // The sun stays low until the climb begins, and from then on rides along with the camera.
    SceneObject& sun = backdrop.AddChild(EnvironmentController::MoveWithCameraName, {-7, 12, 30});
    AddModel(sun, "Disc", Sun());
    return backdrop;
}

}  // namespace RollJumpGame
