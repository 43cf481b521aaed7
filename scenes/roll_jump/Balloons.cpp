/*
 * Makes the balloons that the ball bounces on, with the cloud and the record ribbon that go with
 * them. A balloon is a root with a trigger, an animator, a scrap burst and a `PlatformController`,
 * and its model hangs below in a child that the clips move and hide. The column's balloons are
 * templates, listed in a table by score and weight, whereas the launch bunch and the record marker
 * are put straight into the scene. Both kinds of platform go through `MakeBalloon`, and the launch
 * bunch then swaps the round trigger for a box.
 */
#include "scenes/roll_jump/Balloons.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "minigames/roll_jump/MoveTween.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/Scenery.h"
#include "scenes/BonusText.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/FloatingText.h"

using namespace Palette;

namespace RollJumpGame {
namespace {
constexpr float Radius = 0.8f;
/// The trigger reaches a little beyond the skin, so that a ball that grazes it still bounces.
constexpr float TriggerRadius = 0.95f;

Model Balloon(Color color) {
    Model balloon;
    balloon.Sphere(Radius, color, 12).Scale(1, 1.15f, 1).Gradient(Tint(color, 0.2f));
    balloon.Sphere(Radius * 0.22f, White.WithAlpha(1), 6)
        .Scale(0.7f, 1.2f, 0.5f)
        .At(-Radius * 0.4f, Radius * 0.45f, -Radius * 0.75f);
    balloon.Cone(Radius * 0.18f, Radius * 0.25f, Shade(color, 0.25f), 6).Turn(180, 0, 0).At(0, -Radius * 1.2f, 0);
    balloon.Tube({{{0, -Radius * 1.25f, 0}, 0.025f},
                  {{0.12f, -Radius * 1.8f, 0}, 0.025f},
                  {{-0.1f, -Radius * 2.4f, 0}, 0.025f},
                  {{0.05f, -Radius * 3, 0}, 0.02f}},
                 White, 4);
    return balloon;
}

Model BoosterBalloon() {
    Model balloon = Balloon(Gold);
    balloon.Extrude(Model::StarOutline(Radius * 0.55f, Radius * 0.24f), 0.12f, Red).At(0, 0.05f, -Radius * 0.92f);
    balloon.Cone(0.12f, 0.35f, Orange, 5).Turn(180, 0, 0).At(0, -Radius * 1.55f, 0).Glow();
    return balloon;
}

// Key times are fractions of the clip's length: the lean is deepest after 0.25 s and gone after
// 0.5 s.
std::shared_ptr<AnimationClip> Lean(const char* name, float degrees) {
    return Clip(name, 0.5f).Turn("Graphics/Body", {{0, Vec3(0)}, {0.5f, {0, 0, degrees}}, {1, Vec3(0)}});
}

// "burst" is a condition that can hold, while "bounce" and the two moves are one-time signals. The
// clips address "Graphics" and "Graphics/Body" by name, so the children made in `MakeBalloon` must
// keep those names.
void AddAnimator(SceneObject& root) {
    auto& animator = root.AddComponent<Animator>();
    AnimatorGraph& graph = animator.graph;
    graph.State(Clip("Idle", 2.4f).Loop().Bob("Graphics/Body", {0, 0.12f, 0}).Swing("Graphics/Body", {0, 0, 4}));
    graph.State(
        Clip("Bounce", 0.35f)
            .Stretch("Graphics/Body", {{0, Vec3(1)}, {0.3f, {1.25f, 0.7f, 1.25f}}, {1, Vec3(1), Ease::OutBack}}));
    // Swells to 1.35 at about 0.11 s and collapses, and the graphics are switched off at the end.
    graph.State(Clip("Burst", 0.18f)
                    .Stretch("Graphics/Body", {{0, Vec3(1)}, {0.6f, Vec3(1.35f)}, {1, Vec3(0.05f)}})
                    .Show("Graphics", {{0, true}, {1, false}}));
    // An end state with no clip, where a burst balloon rests.
    graph.State("Popped");
    graph.State(Lean("LeanLeft", 14));
    graph.State(Lean("LeanRight", -14));
    graph.FromAny("Burst").If("burst").Instant();
    graph.Transition("Burst", "Popped");
    // `IfNot` matters here and in the two leans: a signal that came with or after the burst would
    // otherwise pull the balloon out of it.
    graph.FromAny("Bounce").On("bounce").IfNot("burst").Fade(0.04f);
    graph.FromAny("LeanLeft").On("start_moving_left").IfNot("burst");
    graph.FromAny("LeanRight").On("start_moving_right").IfNot("burst");
    for (const char* state : {"Bounce", "LeanLeft", "LeanRight"}) graph.Transition(state, "Idle");
}

// A single burst of 16 that doesn't start by itself, so the controller that holds it has to play
// it.
ParticleSettings Scraps(Color color) {
    return {.loop = false,
            .playOnEnable = false,
            .burst = 16,
            .shape = EmitterShape::Sphere(Radius * 0.8f),
            .lifetime = {0.5f, 0.9f},
            .speed = {3, 6},
            .size = {0.12f, 0.26f},
            .spin = {200, 500},
            .colors = {color, Tint(color, 0.3f), White},
            .gravity = 9,
            .drag = 1.5f,
            .look = ParticleLook::Confetti};
}

/// "Perfect!" rises from a balloon hit in its middle.
SceneObject& PerfectText() {
    FloatingText& text = BonusTextTemplate(0.5f, {0, 1.4f, 0}, 0.9f);
    text.GetComponent<Text>()->SetText("Perfect!");
    return text.Object();
}

// Puts together what a column balloon and the launch bunch have in common. `color` is used for the
// scraps alone, since the look arrives as a finished model.
PlatformController& MakeBalloon(SceneObject& root, const Model& look, Color color) {
    // The collider and the scraps sit on the root, beside this child and not in it, so the scraps
    // still show once the burst has hidden the balloon.
    SceneObject& graphics = root.AddChild("Graphics");
    AddModel(graphics, "Body", look);
    auto& trigger = root.AddComponent<SphereCollider>();
    trigger.radius = TriggerRadius;
    trigger.isTrigger = true;
    AddAnimator(root);

    auto& balloon = root.AddComponent<PlatformController>();
    balloon.graphics = graphics;
    balloon._collider = trigger;
    balloon._burstVfx = AddParticles(root, "Burst", Scraps(color));
    return balloon;
}

// Makes a new template at each call. A booster looks gold whatever `color` says, and that colour
// then goes to its scraps only.
SceneObject& ColumnBalloon(const std::string& name, Color color, bool swings, bool booster) {
    SceneObject& root = CreateTemplate(name);
    PlatformController& balloon = MakeBalloon(root, booster ? BoosterBalloon() : Balloon(color), color);
    balloon.bounceVFX = PerfectText();
    balloon.isLongJump = booster;
    root.AddComponent<CameraDestroyer>();
    if (booster) {
        balloon.bgVFX = AddParticles(root, "Sparkle",
                                     {.rate = 6,
                                      .shape = EmitterShape::Sphere(Radius),
                                      .lifetime = {0.6f, 1},
                                      .speed = {0.2f, 0.5f},
                                      .size = {0.1f, 0.2f},
                                      .colors = {Yellow, White},
                                      .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                      .look = ParticleLook::Star});
    }
    // The swing keeps to 3.5 units either side of the middle. A balloon that stands still gets no
    // `MoveTween`, and its `moveTween` field is left as it was.
    if (swings) {
        auto& swing = root.AddComponent<MoveTween>();
        swing.horBounds = {-BalloonSpread, BalloonSpread};
        swing.moveSpeedMin = 1.2f;
        swing.moveSpeed = 2.2f;
        balloon.moveTween = swing;
    }
    return root;
}
}  // namespace

PlatformController& LaunchBalloons() {
    SceneObject& root = CreateObject("LaunchBalloons", {0, -2, 0});
    Model look;
    look.Box({2, 0.18f, 1.2f}, Wood, 0.04f).At(0, 0.35f, 0);
    look.Box({1.8f, 0.08f, 1}, Red).At(0, 0.47f, 0);
    look.Cylinder(0.05f, 0.3f, Brown, 4).At(0.9f, 0.3f, 0.5f).MirrorX().MirrorZ();
    for (const auto& [x, color] : {std::pair{-1.2f, Blue}, {1.2f, Pink}, {0.f, Green}}) {
        // The middle balloon floats 0.6 above its neighbours. The exact comparison works because x
        // comes straight from the literal 0 in the list.
        const float top = x == 0 ? 3.9f : 3.3f;
        look.Sphere(0.55f, color, 10).Scale(1, 1.15f, 1).At(x * 0.9f, top, 0.6f);
        // The string leaves the board at 0.75 of x and ends at 0.9 of it, 0.6 below the balloon's
        // centre: for the right one, from 0.9 to 1.08 across and up to 2.7.
        look.Rod({x * 0.75f, 0.45f, 0.3f}, {x * 0.9f, top - 0.6f, 0.6f}, 0.02f, White, 3);
    }
    PlatformController& platform = MakeBalloon(root, look, Red);
    platform.score = 0;
    platform.burstable = false;
    platform.spawnPlatformsCount = 0;
    platform.punchValues = {0.1f, -0.25f, 0};
    // The springboard, not the balloons above it, is what the ball lands on.
    root.GetComponent<SphereCollider>()->SetEnabled(false);
    auto& board = root.AddComponent<BoxCollider>();
    board.size = {2.2f, 0.8f, 1.6f};
    // The box spans -0.2 to 0.6 in height, so it reaches a little above the board's top at 0.51.
    board.center = {0, 0.2f, 0};
    board.isTrigger = true;
    // `MakeBalloon` pointed the controller at the sphere that is now off, so it has to be told
    // about the box.
    platform._collider = board;
    return platform;
}

SceneObject& StartBalloonTemplate() { return ColumnBalloon("StartBalloon", Red, false, false); }

std::vector<PlatformInfo> BalloonTable() {
    // With no upper end to their range, the early balloons stay in the mix and later ones only
    // join them.
    constexpr float Never = std::numeric_limits<float>::max();
    std::vector<PlatformInfo> table;
    // A weight counts against the sum of the rows in range. At a tally of 12 that sum is 30 + 8 +
    // 5 = 43, so the rocket has 5 chances in 43; past 60 it has 5 in 55.
    const auto add = [&](SceneObject& balloon, float from, int weight) {
        table.push_back({.generationThreshold = {from, Never}, .balloonTemplate = balloon, .weight = weight});
    };
    // A tally of 0 needs a lower bound below it.
    add(ColumnBalloon("RedBalloon", Red, false, false), -1, 10);
    add(ColumnBalloon("BlueBalloon", Blue, false, false), -1, 10);
    add(ColumnBalloon("GreenBalloon", Green, false, false), -1, 10);
    add(ColumnBalloon("PinkBalloon", Magenta, false, false), 10, 8);
    add(ColumnBalloon("SwingingBalloon", Teal, true, false), 16, 6);
    add(ColumnBalloon("SwingingVioletBalloon", Violet, true, false), 60, 6);
    add(ColumnBalloon("RocketBalloon", Gold, false, true), 8, 5);
    return table;
}

SceneObject& CloudTemplate() {
    SceneObject& root = CreateTemplate("Cloud");
    root.SetLocalPosition({0, 2.5f, 9});
    // The drift moves this child, so the root keeps the place in the column that it was given.
    SceneObject& drift = root.AddChild("Drift");
    Model cloud;
    cloud.Sphere(1.4f, White, 8).Scale(1.3f, 0.8f, 1).Glow();
    cloud.Sphere(1.0f, White, 7).Scale(1.2f, 0.8f, 1).At(1.5f, -0.3f, 0.2f).MirrorX().Glow();
    cloud.Sphere(1.1f, Cloud, 7).Scale(1.8f, 0.5f, 1).At(0.3f, -0.7f, 0.3f).Glow();
    AddModel(drift, "Puffs", cloud);
    auto& movement = drift.AddComponent<LoopRandomHorizontalMovement>();
    movement.travelDistance = 10;
    movement.speedRange = {0.3f, 0.7f};
    movement.startPositionRange = {0, 1, 1};
    // Half the travel distance to the left, which centres the 10 units of drift on the root.
    drift.SetLocalPosition({-5, 0, 0});
    root.AddComponent<CameraDestroyer>().destroyDistance = 25;
    return root;
}

SceneObject& RecordMarker(Ref<Text>& number) {
    SceneObject& marker = CreateObject("BestRecord", {0, -1000, 0});
    // Behind the balloons, so that it never hides one.
    constexpr float Behind = 1.5f;
    Model ribbon;
    // Ten dashes, half a unit wide and one unit apart, with centres from -4.5 to 4.5, so the line
    // reaches past the balloons' spread of 3.5.
    ribbon.Box({0.5f, 0.08f, 0.04f}, White).At(-4.5f, 0, Behind).Repeat(10, {1, 0, 0});
    ribbon.Cylinder(0.05f, 1.2f, Wood, 4).On(4.6f, -0.6f, Behind);
    ribbon.Box({0.7f, 0.45f, 0.04f}, Gold).At(4.95f, 0.4f, Behind);
    AddModel(marker, "Ribbon", ribbon);
    // Passed back through the parameter and left empty, for the caller to have the number written
    // in.
    number = kit::WorldLabel(marker, "Number", "", kit::Style::Title.Colored(Yellow), 0.6f, {3.6f, 0.45f, Behind});
    return marker;
}

}  // namespace RollJumpGame
