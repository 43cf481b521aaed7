/*
 * Assembles the ball as a tree of objects and hands its parts to a DropDownBall. The outer object
 * falls and collides, "Root" beneath it is squashed and shaken by the clips, and "Spin" beneath
 * that tumbles with a physics body of its own, carrying the feathers and the hidden skeleton. The
 * small builders above BuildBall supply the meshes, particle settings, effect templates and clips.
 * Clips find their target by the name "Root", and the end of the stun comes back to the ball as a
 * clip event, so those names have to agree.
 */
#include "scenes/drop_down/Ball.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/drop_down/AnimationConsts.h"
#include "minigames/drop_down/DropDownBall.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/drop_down/Column.h"
#include "scenes/drop_down/DropDownLayers.h"
#include "ui/widgets/EffectsPool.h"

using namespace Palette;

namespace DropDown {

namespace {
using namespace ColumnSize;
using namespace AnimationConsts;

// Nearly every size and place in the two models is a multiple of this, so they grow and shrink
// along with the collider, which has the same radius.
constexpr float R = BallRadius;

/// Round and fluffy, looking at the camera along -z.
Model Gosling() {
    Model chick;
    chick.Sphere(R, Yellow, 12).Gradient(Lamplight);
    chick.Sphere(R * 0.22f, Gold, 5).Scale(1, 0.7f, 1.6f).Turn(-20, 0, 0).At(R * 0.95f, -R * 0.05f, 0).MirrorX();
    chick.Cone(R * 0.2f, R * 0.45f, Orange, 6).Turn(-90, 0, 0).At(0, -R * 0.05f, -R * 1.12f);
    chick.Sphere(R * 0.13f, White, 6).At(R * 0.34f, R * 0.25f, -R * 0.84f).MirrorX();
    // The pupil's front reaches R * 1.03 and that of the white behind it R * 0.97, so the pupil
    // stands out instead of sinking in. MirrorX makes the second eye.
    chick.Sphere(R * 0.08f, Ink, 5).At(R * 0.36f, R * 0.26f, -R * 0.95f).MirrorX();
    chick.Cone(R * 0.12f, R * 0.4f, Gold, 4).Turn(0, 0, 20).At(R * 0.08f, R * 1.08f, 0).Around(3);
    return chick;
}

/// What shows through the flash of a shock.
Model Bones() {
    // Small enough to fit inside the ball. It is seen because BuildBall draws it without a depth
    // test.
    Model bones;
    bones.Sphere(R * 0.7f, White, 8).Scale(1, 0.9f, 1).At(0, R * 0.1f, 0);
    bones.Sphere(R * 0.2f, Ink, 5).At(R * 0.27f, R * 0.2f, -R * 0.55f).MirrorX();
    bones.Cone(R * 0.12f, R * 0.2f, Ink, 3).Turn(180, 0, 0).At(0, -R * 0.05f, -R * 0.62f);
    bones.Box({R * 0.7f, R * 0.1f, R * 0.1f}, White).At(0, -R * 0.45f, -R * 0.5f);
    return bones;
}

/// Left behind in the world, so that a falling ball draws a tail of fire.
ParticleSettings Flames(float size, int rate) {
    // Doesn't play when enabled, so it stays quiet until started. The gravity is negative, which
    // makes the flames rise, and the sizes run from 0.6 of the given size up to all of it: 0.55
    // gives 0.33 to 0.55.
    return {.playOnEnable = false,
            .worldSpace = true,
            .rate = static_cast<float>(rate),
            .shape = EmitterShape::Sphere(R * 0.7f),
            .lifetime = {0.3f, 0.55f},
            .speed = {0.3f, 1.2f},
            .size = {size * 0.6f, size},
            .colors = {Orange, Coral, Yellow, Red},
            .gravity = -4,
            .sizeOverLife = Curve::Linear(1, 0.1f),
            .look = ParticleLook::Glow};
}

ParticleSettings Embers(int rate) {
    return {.playOnEnable = false,
            .worldSpace = true,
            .rate = static_cast<float>(rate),
            .shape = EmitterShape::Sphere(R),
            .lifetime = {0.3f, 0.6f},
            .speed = {1.5f, 3.5f},
            .size = {0.08f, 0.16f},
            .colors = {Yellow, Lamplight, White},
            .gravity = 3,
            .look = ParticleLook::Star};
}

PoolableEffect& BounceSplat() {
    SceneObject& splat = CreateTemplate("Splat");
    // A single particle without speed that spreads from 0.3 of its size to the full 1.4 in 0.35 s.
    // It lies flat through the turn by 90 degrees and sits 0.05 above the ball's lowest point, so
    // that the plate doesn't swallow it.
    ParticleSettings ring{.duration = 0.1f,
                          .loop = false,
                          .burst = 1,
                          .lifetime = 0.35f,
                          .speed = 0,
                          .size = 1.4f,
                          .colors = {White},
                          .sizeOverLife = Curve::Linear(0.3f, 1),
                          .look = ParticleLook::Ring};
    AddParticles(splat, "Ring", ring, {0, -R + 0.05f, 0}).Object().SetLocalRotation(Euler(90, 0, 0));
    ParticleSettings drops = Effects::Sparks(Lamplight, 8);
    drops.speed = {1.5f, 3};
    drops.size = {0.06f, 0.12f};
    AddParticles(splat, "Drops", drops, {0, -R, 0});
    return splat.AddComponent<PoolableEffect>();
}

// Both bursts play on enable, so a copy goes off as soon as it is active and needs no call to
// start. Unlike BounceSplat it carries no PoolableEffect.
SceneObject& Explosion() {
    SceneObject& blast = CreateTemplate("BallBurst");
    ParticleSettings feathers = Effects::Confetti(30);
    feathers.colors = {Yellow, Lamplight, White, Gold};
    feathers.playOnEnable = true;
    AddParticles(blast, "Feathers", feathers);
    ParticleSettings puff = Effects::Blast(0.8f);
    puff.playOnEnable = true;
    AddParticles(blast, "Puff", puff);
    return blast;
}

// Starts at its flattest, since the ball has already landed when the clip begins. It then
// stretches past its height by 0.35 of 0.3 s, about 0.1 s, and settles at exactly 1, so that
// "Idle" takes over without a jump.
Clip BounceClip() {
    return Clip(ANIMATION_Bounce, 0.3f)
        .Stretch("Root", {{0, {1.35f, 0.65f, 1.35f}}, {0.35f, {0.85f, 1.2f, 0.85f}}, {1, Vec3(1), Ease::OutBack}});
}

/// Shaken by the shock, then the ball is itself again.
Clip DamageClip() {
    // The shaking dies down to nothing at 0.6, just as the swelling peaks, and the rest of the
    // clip brings the size back. The event comes at 0.97 of 0.9 s, about 0.87 s in, shortly before
    // the graph leaves the clip for "Idle".
    return Clip(ANIMATION_Damage, 0.9f)
        .Move("Root", {{0, Vec3(0)},
                       {0.1f, {0.08f, 0, 0}},
                       {0.2f, {-0.08f, 0, 0}},
                       {0.3f, {0.06f, 0, 0}},
                       {0.4f, {-0.06f, 0, 0}},
                       {0.5f, {0.04f, 0, 0}},
                       {0.6f, Vec3(0)}})
        .Stretch("Root", {{0, Vec3(1)}, {0.6f, Vec3(1.12f)}, {1, Vec3(1), Ease::OutBack}})
        .Event(0.97f, EVENT_DamageAnimComplete);
}
}  // namespace

DropDownBall& BuildBall(float startY) {
    SceneObject& object = CreateObject("Ball", {0, startY, -Orbit});
    object.SetLayer(PlayerLayer);
    auto& body = object.AddComponent<PhysicsBody>();
    // The ball can move up and down but not sideways, so it keeps to the line at -Orbit on which
    // the pickups and blades are placed.
    body.constraints = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
    auto& collider = object.AddComponent<SphereCollider>();
    collider.radius = R;
    collider.friction = 0;
    auto& ball = object.AddComponent<DropDownBall>();
    ball.m_rigidBody = body;
    ball._ballCollider = collider;
    ball.m_maxVelocity = {0, 10.5f, 0};
    ball.m_meteorStr = {0, -12, 0};
    // Read from the object, so the object has to be at its start height by now.
    ball.m_meteorPos = object.Position();
    // A wobble on each bounce, so that the face mostly stays towards the camera; a long fall spins it up.
    ball.m_rotationMin = {-0.8f, -0.4f, -0.8f};
    ball.m_rotationMax = {0.8f, 0.4f, 0.8f};
    ball.m_torqueMod = 2;
    ball.m_torqueModFall = 0.5f;
    ball.m_baseAngularDrag = 2;
    ball.m_angularDragMod = 0.9f;

    // "Root" lies above "Spin" so that the squash stays upright whatever way the ball has rolled.
    // With the two swapped, a bounce would flatten the ball along its own tilted axis.
    SceneObject& root = object.AddChild("Root");
    ball._transformRoot = root;
    SceneObject& spin = root.AddChild("Spin");
    // A second body for looks alone: it can turn but not move, and gravity is off. The outer
    // body's rotation is frozen, so tumbling has no effect on how the ball collides.
    auto& spinBody = spin.AddComponent<PhysicsBody>();
    spinBody.constraints = Freeze::Position;
    spinBody.useGravity = false;
    spinBody.maxAngularVelocity = 25;
    // Taken from the ball, so the drag has to be set above before this line.
    spinBody.angularDrag = ball.m_baseAngularDrag;
    ball.m_rotationRigidbody = spinBody;
    SceneObject& look = spin.AddChild("Look");
    ball.m_renderer = ShowMesh(look, Gosling().Build());
    // A shock: the feathers go dark blue and glow, and the bones show through.
    ball.m_damageMat = Material::Lit(Color(0.25f, 0.35f, 0.8f, 1));
    ball.m_damageMat->emission = Color(0.1f, 0.45f, 1, 1);
    const auto xRay = Material::Unlit();
    // The bones lie inside the feathers. Without the depth test they are drawn over them, as if
    // the ball were lit through.
    xRay->depthTest = false;
    ball.skeleton = AddModel(spin, "Skeleton", Bones(), {0, 0, -R * 0.3f}, xRay);
    ball.skeleton->SetActive(false);

    ParticleSettings sparks = Effects::Sparks(Cyan, 10);
    sparks.loop = true;
    sparks.playOnEnable = true;
    sparks.rate = 40;
    // Turns a single burst into a steady stream: no burst, a loop and 40 sparks a second.
    sparks.burst = 0;
    sparks.speed = {2, 4};
    sparks.size = {0.05f, 0.1f};
    ball.m_damageParticle = AddParticles(object, "Shock", sparks).Object();
    // The sparks play on enable, so the whole object stays off until a shock; switching it on
    // starts them.
    ball.m_damageParticle->SetActive(false);
    ball.m_smashParticle = AddParticles(object, "Smash", Flames(0.55f, 60));
    AddParticles(ball.m_smashParticle->Object(), "Embers", Embers(20));
    // The meteor has twice the flames of the smash, 120 a second against 60, and larger ones. In
    // both, the embers hang beneath the flames' object.
    ball.m_meteorParticle = AddParticles(object, "Meteor", Flames(0.95f, 120));
    AddParticles(ball.m_meteorParticle->Object(), "Embers", Embers(45));
    ParticleSettings aura{.rate = 12,
                          .shape = EmitterShape::Sphere(R),
                          .lifetime = 0.6f,
                          .speed = 0.4f,
                          .size = {0.1f, 0.2f},
                          .colors = {Gold, White},
                          .look = ParticleLook::Star};
    ball.m_scoreBoostParticle = AddParticles(object, "Boost", aura).Object();
    ball.m_bounceParticle = BounceSplat();
    ball.m_destroyParticle = Explosion();

    auto& animator = object.AddComponent<Animator>();
    ball.m_animator = animator;
    // A bounce never cuts the stun short: the stun's end is what frees the ball.
    animator.graph.State("Idle");
    animator.graph.State(BounceClip());
    // Entered from "Idle" alone, while Damage, a one-shot, isn't tied to one state and can break
    // into a bounce.
    animator.graph.Transition("Idle", ANIMATION_Bounce).On(ANIMATION_Bounce).Fade(0.03f);
    animator.graph.Transition(ANIMATION_Bounce, "Idle");
    animator.graph.OneShot(ANIMATION_Damage, DamageClip(), "Idle");
    // The clip raises the event under the same constant. If DamageClip lost it, DamageAnimComplete
    // would no longer be called from here.
    animator.OnClipEvent(EVENT_DamageAnimComplete).AddListener(ball, &DropDownBall::DamageAnimComplete);
    return ball;
}

}  // namespace DropDown
