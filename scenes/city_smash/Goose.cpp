// The goose, its bazooka and the firework balls it fires.
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/city_smash/AnimationConsts.h"
#include "minigames/city_smash/BallBehaviour.h"
#include "minigames/city_smash/CitySmashLayers.h"
#include "minigames/city_smash/FireWorkConstructor.h"
#include "minigames/city_smash/GooseController.h"
#include "minigames/city_smash/PlayerController.h"
#include "scenes/Colliders.h"
#include "scenes/art/Effects.h"
#include "scenes/art/GooseClips.h"
#include "scenes/art/GooseRig.h"
#include "scenes/city_smash/CityArt.h"
#include "scenes/city_smash/CityLayout.h"
#include "ui/widgets/EffectsPool.h"

using namespace Palette;

namespace CitySmash {

using namespace AnimationConsts;

namespace {
using namespace GooseJoint;

// Shrinks just the goose's figure. The bazooka, the muzzle and the feathers hang on the unscaled
// parent, so changing this moves none of them, though the goose may then no longer line up with
// its gun.
constexpr float GooseScale = 0.8f;
// Length of the "Shoot" clip in both graphs below. Both clips also take their speed from
// ANIMATION_shootSpeed, so the recoil of goose and tube stays in step; give one of them its own
// length and they drift apart.
constexpr float ShotSeconds = 0.3f;

// The tube points along z. At 1.3 long and centred on z = 0.15 it runs from -0.5 to 0.8, which is
// where the two gold rings sit, so a new length means moving the rings and the rear cone too.
Model Bazooka() {
    Model bazooka;
    bazooka.Cylinder(0.17f, 1.3f, Red, 10).Stripes(Yellow, 10).Turn(90, 0, 0).At(0, 0, 0.15f);
    bazooka.Cylinder(0.22f, 0.16f, Gold, 10).Turn(90, 0, 0).At(0, 0, 0.8f);
    bazooka.Cylinder(0.2f, 0.14f, Gold, 10).Turn(90, 0, 0).At(0, 0, -0.5f);
    bazooka.Cone(0.16f, 0.3f, Charcoal, 8).Turn(-90, 0, 0).At(0, 0, -0.65f);
    bazooka.Box({0.08f, 0.3f, 0.1f}, Charcoal).At(0, -0.22f, 0);
    bazooka.Extrude(Model::StarOutline(0.12f, 0.05f), 0.03f, Yellow).Turn(0, 90, 0).At(0.18f, 0.02f, 0.15f);
    return bazooka;
}

// The order of the states matters here: BuildGoose picks the shooting clip out of this graph by
// its index, and "Shoot" has to stay the second state added.
AnimatorGraph BazookaGraph() {
    AnimatorGraph graph;
    graph.State(Clip("Raised", 1).Loop().Bob("Tube", {0, 0.015f, 0}));
    // Key times are fractions of the clip, so the kick peaks at 0.15 of 0.3 s, or 0.045 s, at
    // speed 1. The first and last keys are both at rest, which lets the loop repeat without a jump
    // during steady fire.
    graph
        .State(Clip("Shoot", ShotSeconds)
                   .Loop()
                   .Move("Tube", {{0, Vec3(0)}, {0.15f, {0, 0.03f, -0.22f}, Ease::OutQuad}, {1, Vec3(0)}})
                   .Stretch("Tube", {{0, Vec3(1)}, {0.15f, {1.25f, 1.25f, 0.9f}}, {0.6f, Vec3(1)}}))
        .SpeedFrom(ANIMATION_shootSpeed);
    graph.State(Clip("Lowered", 1).Loop().Turn("Tube", {35, 0, 0}).Move("Tube", {0, -0.25f, 0.1f}));
    graph.FromAny("Lowered").If(ANIMATION_GameOver).Fade(0.3f);
    graph.Transition("Raised", "Lowered").If(ANIMATION_IdleLowered).Fade(0.3f);
    graph.Transition("Shoot", "Lowered").If(ANIMATION_IdleLowered).Fade(0.2f);
    // Both flags have to be clear. With ANIMATION_GameOver still set, the rule from any state
    // would pull the tube straight down again.
    graph.Transition("Lowered", "Raised").IfNot(ANIMATION_IdleLowered).IfNot(ANIMATION_GameOver).Fade(0.4f);
    // No fade, so that the recoil starts with the shot and isn't blended away in a clip this
    // short.
    graph.Transition("Raised", "Shoot").If(ANIMATION_isShooting).Instant();
    graph.Transition("Shoot", "Raised").IfNot(ANIMATION_isShooting).Fade(0.1f);
    return graph;
}

// Follows the same shooting, lowering and game-over flags as BazookaGraph, with "Ready" in the
// place of "Raised", so both animators need the same values set. The hit, the cheer and the dazed
// state belong to the goose alone; at game over the gun merely goes to "Lowered".
AnimatorGraph GooseGraph() {
    AnimatorGraph graph;
    Clip ready = GooseClips::Idle();
    graph.State("Ready", ready);
    graph
        .State(Clip("Shoot", ShotSeconds)
                   .Loop()
                   .Move(All, {{0, Vec3(0)}, {0.15f, {0, 0, -0.06f}, Ease::OutQuad}, {1, Vec3(0)}})
                   .Turn(Neck, {{0, Vec3(0)}, {0.15f, {-12, 0, 0}}, {1, Vec3(0)}})
                   .Turn(RightWing, {0, -40, 30}))
        .SpeedFrom(ANIMATION_shootSpeed);
    graph.State(
        Clip("Lowered", 1.4f).Loop().Turn(Neck, {25, 0, 0}).Turn(Head, {-15, 0, 0}).Bob(Body, {0, 0.02f, 0}, 1));
    Clip hit("Hit", 0.7f);
    hit.Stretch(All, {{0, Vec3(1)}, {0.1f, {1.25f, 0.75f, 1.2f}}, {0.45f, Vec3(1), Ease::OutBack}})
        .Turn(Neck, {{0, Vec3(0)}, {0.12f, {-40, 0, 0}}, {1, Vec3(0)}})
        .Turn(Jaw, {{0, Vec3(0)}, {0.1f, {35, 0, 0}}, {0.8f, Vec3(0)}});
    GooseClips::TurnWings(hit, {{0, Vec3(0)}, {0.12f, {0, -80, 70}}, {1, Vec3(0)}});
    // A hit goose comes back through "Lowered", not "Ready". It lifts its head again once
    // ANIMATION_IdleLowered is clear, by the last transition below.
    graph.OneShot(ANIMATION_Hit, GooseClips::CrossEyes(hit), "Lowered");
    graph.OneShot(ANIMATION_roundComplete, GooseClips::Cheer(), "Ready");
    graph.State("GameOver", GooseClips::Dazed());
    graph.FromAny("GameOver").If(ANIMATION_GameOver).Fade(0.2f);
    graph.Transition("GameOver", "Ready").IfNot(ANIMATION_GameOver);
    graph.Transition("Ready", "Shoot").If(ANIMATION_isShooting).Instant();
    graph.Transition("Shoot", "Ready").IfNot(ANIMATION_isShooting).Fade(0.1f);
    graph.Transition("Ready", "Lowered").If(ANIMATION_IdleLowered).Fade(0.3f);
    graph.Transition("Shoot", "Lowered").If(ANIMATION_IdleLowered).Fade(0.2f);
    graph.Transition("Lowered", "Ready").IfNot(ANIMATION_IdleLowered).Fade(0.3f);
    return graph;
}

// Borrows the confetti burst of 26 and overrides colours, speed, size and gravity; whatever else
// Effects::Confetti sets stays as it is there.
ParticleSettings Feathers() {
    ParticleSettings feathers = Effects::Confetti(26);
    feathers.colors = {White, Cloud, Cream};
    feathers.speed = {3, 7};
    feathers.size = {0.25f, 0.4f};
    feathers.gravity = 3;
    return feathers;
}
}  // namespace

// Builds the goose with its two controllers, which share the same pair of animators. The feather
// burst goes out through the parameter, since the caller gets the PlayerController as the result.
PlayerController& BuildGoose(Ref<ParticleSystem>& featherBurst) {
    SceneObject& object = CreateObject("Goose", GoosePosition);
    auto& goose = object.AddComponent<PlayerController>();
    auto& bazooka = object.AddComponent<GooseController>();

    SceneObject& figure = AddGoose(object);
    figure.SetLocalScale(GooseScale);
    AddBlobShadow(figure, 1).radius = {0.8f, 1.05f};
    Animator& gooseAnimator = figure.AddComponent<Animator>();
    gooseAnimator.graph = GooseGraph();

    SceneObject& gun = object.AddChild("Bazooka", {MuzzlePosition.x, BallY, 0.25f});
    AddModel(gun, "Tube", Bazooka());
    Animator& gunAnimator = gun.AddComponent<Animator>();
    gunAnimator.graph = BazookaGraph();

    // MuzzlePosition is a place in the world, while a child is placed relative to its parent,
    // hence the subtraction. It holds because the parent stands at GoosePosition without turn or
    // scale.
    SceneObject& muzzle = object.AddChild("Muzzle", MuzzlePosition - GoosePosition);
    muzzle.SetLayer(Layer::Muzzle);
    // A new ball leaves it beyond the goose's zone, and only then can be struck.
    AddBoxTrigger(muzzle, {1.2f, 1.2f, 1.4f});

    goose._gooseAnimator = gooseAnimator;
    goose._bazookaAnimator = gunAnimator;
    goose._spawnPosObject = muzzle;
    goose._playerPosition = {.Position = GoosePosition, .Angle = Vec3(0)};
    goose._ballImpulse = BallSpeed;
    // Builds the graph a second time just to read a clip from it. Index 1 is "Shoot", the second
    // state; putting another state before it would hand over the wrong clip without an error.
    goose._animClipShoot = BazookaGraph().states[1].clips[0].clip;
    goose._shootSpeed = 1;
    bazooka._gooseAnimator = gooseAnimator;
    bazooka._rocketAnimator = gunAnimator;

    featherBurst = AddParticles(object, "FeatherBurst", Feathers(), {0, 1.1f, 0});
    return goose;
}

// Fireworks.

namespace {
// Makes a template with one child per burst and the PoolableEffect on the root. The scale goes on
// the children, so the root keeps a scale of 1.
PoolableEffect& EffectOf(std::string name, std::initializer_list<ParticleSettings> bursts, float scale = 1) {
    SceneObject& effect = CreateTemplate(std::move(name));
    for (const ParticleSettings& burst : bursts) AddParticles(effect, "Burst", burst).Object().SetLocalScale(scale);
    return effect.AddComponent<PoolableEffect>();
}

// The colours of one kind of firework: the first two paint the mesh and the gradient tints its
// trail.
struct Shell {
    Color body, stripes;
    Gradient trail;
};

// Kind 1 wears a star on top and the others a cone on the nose, at +z. Kinds 0 and 2 thus have the
// same shape and differ by colour alone.
Model ShellModel(const Shell& shell, int kind) {
    Model model;
    model.Sphere(BallRadius, shell.body, 10).Stripes(shell.stripes, 6).Turn(90, 0, 0);
    if (kind == 1) {
        model.Extrude(Model::StarOutline(0.16f, 0.07f), 0.05f, shell.stripes)
            .Turn(90, 0, 0)
            .At(0, BallRadius + 0.02f, 0);
    } else {
        model.Cone(0.12f, 0.22f, shell.stripes, 6).Turn(90, 0, 0).At(0, 0, BallRadius + 0.06f);
    }
    // The fuse is 0.16 long and centred 0.06 behind the sphere, so 0.14 shows and 0.02 is sunk
    // into the ball, leaving no gap.
    model.Cylinder(0.03f, 0.16f, Cocoa, 4).Turn(90, 0, 0).At(0, 0, -BallRadius - 0.06f);
    return model;
}
}  // namespace

// Has to run before FireworkTemplate, which takes its bounce, launch and burst effects from the
// result.
CityEffects BuildEffects() {
    CityEffects effects;
    effects.buildingHit = EffectOf("BuildingHit", {Effects::Blast(0.8f), Effects::Dust(0.9f)});
    effects.bounce = EffectOf("Bounce", {Effects::Sparks(Yellow, 10)}, 0.7f);
    ParticleSettings puff = Effects::Dust(0.2f);
    puff.colors = {White, Cloud, Yellow};
    effects.launch = EffectOf("Launch", {puff, Effects::Sparks(Orange, 8)}, 0.6f);
    effects.mascotPop = EffectOf("MascotPop", {Effects::Confetti(60), Effects::Blast(0.6f)});
    // One burst for each shell, in the order of the shells in FireworkTemplate: red, blue, green.
    // The two lists are matched by index, so they have to be changed together.
    for (const auto& [color, second] : {std::pair(Red, Yellow), std::pair(Cyan, Blue), std::pair(Lime, Magenta)}) {
        ParticleSettings ring = Effects::Stars(color, 16);
        ring.colors = {color, second, White};
        ring.speed = {4, 8};
        ParticleSettings sparks = Effects::Sparks(second, 20);
        sparks.shape = EmitterShape::Sphere(0.2f);
        effects.fireworkBursts.emplace_back(EffectOf("FireworkBurst", {ring, sparks}));
    }
    return effects;
}

// The template starts out as kind 0 in mesh, trail and burst. The constructor component holds the
// same renderer, trail and ball along with the table of kinds, so a new part that differs by kind
// needs an entry there as well.
BallBehaviour& FireworkTemplate(const CityEffects& effects) {
    SceneObject& ball = CreateTemplate("Firework").SetLayer(Layer::Spawn);
    auto& body = ball.AddComponent<PhysicsBody>();
    body.useGravity = false;
    // The height is frozen and gravity is off, so the ball keeps to one level plane. Collisions
    // can't turn it either, as its rotation is frozen too.
    body.constraints = Freeze::PositionY | Freeze::Rotation;
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.radius = BallRadius;
    // On the ball's own side a bounce costs no speed: full bounciness and no friction.
    sphere.bounciness = 1;
    sphere.friction = 0;

    // The trails end in the shell's own colour at zero alpha, so they fade out without changing to
    // a foreign tint on the way.
    const std::vector<Shell> shells{
        {Red, Yellow, Gradient::Between(Yellow, Red.WithAlpha(0))},
        {Blue, White, Gradient::Between(Cyan, Blue.WithAlpha(0))},
        {Green, Gold, Gradient::Between(Lime, Green.WithAlpha(0))},
    };
    MeshRenderer& look = ShowMesh(ball.AddChild("Shell"), ShellModel(shells[0], 0).Build());
    ParticleSystem& trail = AddParticles(ball, "Trail",
                                         {.worldSpace = true,
                                          .rate = 45,
                                          .shape = EmitterShape::Sphere(0.08f),
                                          .lifetime = {0.3f, 0.45f},
                                          .speed = {0.2f, 0.6f},
                                          .size = {0.25f, 0.38f},
                                          .sizeOverLife = Curve::Linear(1, 0),
                                          .colorOverLife = shells[0].trail,
                                          .look = ParticleLook::Disc});

    auto& firework = ball.AddComponent<BallBehaviour>();
    firework._maxNumberOfBounces = 10;
    firework._additionalAngleOnBounce = 8;
    firework._bounceVfxPrefab = effects.bounce;
    firework._autoAimAtBuildings = true;
    firework._numberOfBouncesForAutoAim = 3;
    firework._meshRenderer = look;
    firework._trailParticle = trail;
    firework.ballDestroyVfxPrefab = effects.fireworkBursts[0];
    firework._rb = body;

    auto& constructor = ball.AddComponent<FireWorkConstructor>();
    constructor._targetMesh = look;
    constructor._targetPS = trail;
    constructor._ball = firework;
    // The same index reads the shells and the bursts, so there must be at least as many bursts as
    // shells. The launch puff is shared by the three kinds.
    for (std::size_t kind = 0; kind < shells.size(); ++kind) {
        constructor._fireworkTypes.push_back({.fireworkMesh = ShellModel(shells[kind], static_cast<int>(kind)).Build(),
                                              .fireworkGradient = shells[kind].trail,
                                              .fireworkExplosionVFXPrefab = effects.fireworkBursts[kind],
                                              .fireworkLaunchVFXPrefab = effects.launch});
    }
    return firework;
}

}  // namespace CitySmash
