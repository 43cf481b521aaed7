/*
 * Builds the ball that the player steers and the chick that is seen in its place. The ball's
 * object carries the physics body, the trigger and `SnakeMovement`, while the chick is a template
 * whose copy hangs below it. The chick's animator turns the wings by vertical speed and plays
 * separate states for a jump and a boosted jump. `BuildBall` also creates the rocket's particles
 * and the launch platform, and stores both in the movement component.
 */
#include "scenes/roll_jump/Bird.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/RollJumpLayers.h"
#include "minigames/roll_jump/SnakeMovement.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/roll_jump/Balloons.h"

using namespace Palette;

namespace RollJumpGame {
namespace {
// Every measure of the chick is a multiple of this, and the ball's trigger uses it too, so the
// look and the hit area grow together.
constexpr float R = BirdRadius;

// The face is on the side of negative z, and `MirrorX` makes the second of each pair.
Model Body() {
    Model body;
    body.Sphere(R, Gold, 12).Gradient(Yellow);
    body.Sphere(R * 0.62f, Cream, 10).Scale(1, 0.8f, 0.5f).At(0, -R * 0.3f, -R * 0.62f);
    // Two big eyes and a beak, towards the camera.
    body.Sphere(R * 0.24f, White, 8).Scale(1, 1.15f, 0.6f).At(R * 0.32f, R * 0.22f, -R * 0.82f).MirrorX();
    // The pupil sits further forward than the white of the eye, and the glint further still, or
    // they would be buried in it.
    body.Sphere(R * 0.12f, Ink, 6).Scale(1, 1.2f, 0.6f).At(R * 0.3f, R * 0.22f, -R * 0.95f).MirrorX();
    body.Sphere(R * 0.045f, White, 4).At(R * 0.34f, R * 0.3f, -R * 1.02f).MirrorX();
    body.Cone(R * 0.2f, R * 0.42f, Orange, 6).Turn(-90, 0, 0).At(0, 0, -R * 0.95f);
    body.Sphere(R * 0.12f, Pink.WithAlpha(1), 5).Scale(1, 0.6f, 0.4f).At(R * 0.55f, -R * 0.02f, -R * 0.8f).MirrorX();
    // A tuft on top and a tail behind.
    body.Cone(R * 0.12f, R * 0.5f, Orange, 4).Turn(0, 0, -20).At(R * 0.05f, R * 1.1f, 0);
    body.Cone(R * 0.1f, R * 0.4f, Gold, 4).Turn(0, 0, 25).At(-R * 0.1f, R * 1.05f, 0);
    body.Cone(R * 0.22f, R * 0.55f, Gold, 4).Turn(60, 0, 0).At(0, -R * 0.2f, R * 0.95f);
    // Little feet.
    body.Box({R * 0.18f, R * 0.08f, R * 0.3f}, Orange).At(R * 0.25f, -R * 0.98f, -R * 0.1f).MirrorX();
    return body;
}

// The parts hang below the origin, so a turn of the wing's node swings them as if from a shoulder.
Model Wing() {
    Model wing;
    wing.Sphere(R * 0.42f, Gold, 8).Scale(0.35f, 0.8f, 1).At(R * 0.1f, -R * 0.3f, 0);
    wing.Sphere(R * 0.2f, Orange, 6).Scale(0.35f, 0.9f, 0.8f).At(R * 0.14f, -R * 0.72f, 0);
    return wing;
}

// Holds one pose for its whole length, with opposite signs for the two sides. `Flight` blends
// three such poses by `yVelocity`: at 5 it is halfway between 35 and -10 degrees, which gives
// 12.5.
std::shared_ptr<AnimationClip> WingsClip(std::string name, float seconds, float angle) {
    return Clip(std::move(name), seconds).Loop().Turn("WingL", Vec3(0, 0, -angle)).Turn("WingR", Vec3(0, 0, angle));
}

void AddAnimator(SceneObject& bird) {
    auto& animator = bird.AddComponent<Animator>();
    AnimatorGraph& graph = animator.graph;
    // Wings up as it falls, tucked as it rises.
    graph.Blend("Flight", "yVelocity",
                {{-10, WingsClip("Fall", 1, 70)}, {0, WingsClip("Hang", 1, 35)}, {10, WingsClip("Rise", 1, -10)}});
    // Three beats of the wings, while the body goes from squashed to stretched and back to its own
    // shape.
    graph.State(Clip("Flap", 0.45f)
                    .Swing("WingL", {0, 0, -60}, 3)
                    .Swing("WingR", {0, 0, 60}, 3)
                    .Stretch("Body", {{0, {1.25f, 0.75f, 1.25f}}, {0.4f, {0.9f, 1.15f, 0.9f}}, {1, Vec3(1)}}));
    graph.State(Clip("Boost", 0.3f)
                    .Loop()
                    .Turn("WingL", Vec3(0, 0, -110))
                    .Turn("WingR", Vec3(0, 0, 110))
                    .Stretch("Body", Vec3(0.9f, 1.2f, 0.9f))
                    .Bob("Body", {0.04f, 0, 0}, 3));
    // Both jumps can break into any state, so a new bounce needn't wait for the last flap to end.
    // The way back to `Flight` takes no signal.
    graph.FromAny("Flap").On("jump").Fade(0.05f);
    graph.FromAny("Boost").On("boostedJump").Fade(0.05f);
    graph.Transition("Flap", "Flight").After(1);
    graph.Transition("Boost", "Flight").After(10);
}
}  // namespace

SceneObject& BirdTemplate() {
    SceneObject& bird = CreateTemplate("Bird");
    // The clips look for "Body", "WingL" and "WingR" by name, so a renamed child would no longer
    // move.
    AddModel(bird, "Body", Body());
    SceneObject& left = bird.AddChild("WingL", {-R * 0.92f, R * 0.05f, 0});
    // The mirroring is on the feathers and not on "WingL", whose turn belongs to the animator.
    // Both sides can then share one model.
    AddModel(left, "Feathers", Wing()).SetLocalScale({-1, 1, 1});
    SceneObject& right = bird.AddChild("WingR", {R * 0.92f, R * 0.05f, 0});
    AddModel(right, "Feathers", Wing());
    AddAnimator(bird);
    return bird;
}

// Creates objects in the scene and not a template, so each call adds another ball and another
// launch bunch.
SnakeMovement& BuildBall() {
    SceneObject& object = CreateObject("Ball").SetLayer(PlayerLayer());
    object.SetTag(PlayerTag);
    auto& body = object.AddComponent<PhysicsBody>();
    // Kinematic and without gravity, so that the physics doesn't move the ball and `SnakeMovement`
    // can.
    body.isKinematic = true;
    body.useGravity = false;
    auto& trigger = object.AddComponent<SphereCollider>();
    trigger.radius = R;
    trigger.isTrigger = true;

    auto& ball = object.AddComponent<SnakeMovement>();
    ball.bounceForce = 12;
    ball.playerTemplate = BirdTemplate();
    // The stretch of a long jump applies to this copy, so the trigger on the ball's own object
    // keeps its size.
    ball.scalePart = Instantiate(*ball.playerTemplate, Ref(object));
    ball.longJumpScale = {0.9f, 1.15f, 0.9f};
    // The rocket: a plume of flame under the chick, and sparks that scatter from it.
    ball.longJumpTrail = AddParticles(object, "RocketTrail",
                                      {.playOnEnable = false,
                                       .worldSpace = true,
                                       .rate = 90,
                                       .shape = EmitterShape::Cone(20, 0.15f, -Axis::Up),
                                       .lifetime = {0.25f, 0.5f},
                                       .speed = {2, 4},
                                       .size = {0.35f, 0.7f},
                                       .colors = {Orange, Coral, Gold, Red},
                                       .sizeOverLife = Curve::Linear(1, 0.2f),
                                       .look = ParticleLook::Disc},
                                      {0, -R, 0.1f});
    // Sparks hang under the trail's object, and neither starts by itself. Both live in world
    // space, so what has been emitted stays behind as the ball climbs.
    AddParticles(ball.longJumpTrail->Object(), "Sparks",
                 {.playOnEnable = false,
                  .worldSpace = true,
                  .rate = 30,
                  .shape = EmitterShape::Sphere(0.3f),
                  .lifetime = {0.4f, 0.8f},
                  .speed = {1, 2.5f},
                  .size = {0.15f, 0.3f},
                  .colors = {Yellow, White, Coral},
                  .gravity = 4,
                  .sizeOverLife = Curve::Linear(1, 0),
                  .look = ParticleLook::Star});
    // The ball needs the platform that carries it at the start, so the bunch is made here and
    // handed over as an object.
    ball.flyingPlatform = LaunchBalloons().Object();
    return ball;
}

}  // namespace RollJumpGame
