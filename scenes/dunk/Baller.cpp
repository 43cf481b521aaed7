/*
 * Builds the player's character from simple shapes and gives it its physics body, controller,
 * animation graph, flames and steering arrow. The look is made first, because the controller's
 * renderer is then found by its path in it. Clips address the same child objects by path, and the
 * graph's parameters and the run clip's footstep events connect the animation to the controller.
 * BuildBaller returns the controller, through which the caller reaches the rest.
 */
#include "scenes/dunk/Baller.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/MoveMarkerController.h"
#include "scenes/art/Palette.h"

namespace Dunk {
namespace {
using namespace Palette;

// These paths start at the object that carries the Animator. BuildLook creates children with the
// same names, so a limb renamed there must be renamed here too, or the clips no longer address it.
constexpr auto Body = "Body";
constexpr auto LeftLeg = "Body/LeftLeg", RightLeg = "Body/RightLeg";
constexpr auto LeftArm = "Body/LeftArm", RightArm = "Body/RightArm";

// The ball is drawn with a radius of 0.5, a little less than the collider's BallerRadius of 0.6.
// The seams have a radius of 0.505, so they stand just proud of the skin.
Model BallModel() {
    Model ball;
    ball.Sphere(0.5f, Orange, 14).Smooth().Stripes(Shade(Orange, 0.12f), 8);
    // The seams.
    ball.Torus(0.505f, 0.02f, Cocoa, 20, 3).Turn(90, 0, 0);
    ball.Torus(0.505f, 0.02f, Cocoa, 20, 3).Turn(0, 0, 90);
    ball.Torus(0.505f, 0.02f, Cocoa, 20, 3);
    // A face on the front, which is +z.
    ball.Sphere(0.12f, White, 8).Scale(1, 1.2f, 0.6f).At(0.16f, 0.1f, 0.44f).MirrorX();
    // The pupils lie further forward than the whites, 0.52 against 0.44, so that they show in
    // front of them.
    ball.Sphere(0.06f, Ink, 6).Scale(1, 1.2f, 0.6f).At(0.17f, 0.1f, 0.52f).MirrorX();
    ball.Box({0.16f, 0.04f, 0.04f}, Cocoa).Turn(0, 0, 12).At(0.17f, 0.27f, 0.46f);
    ball.Box({0.16f, 0.04f, 0.04f}, Cocoa).Turn(0, 0, -12).At(-0.17f, 0.27f, 0.46f);
    // Half a ring, 180 degrees, makes the mouth.
    ball.Torus(0.09f, 0.025f, Crimson, 10, 3, 180).Turn(90, 180, 0).At(0, -0.1f, 0.47f);
    // A sweatband.
    ball.Torus(0.47f, 0.06f, White, 18, 4).Turn(-12, 0, 0).At(0, 0.2f, 0).Stripes(Red, 6);
    return ball;
}

// Modelled downwards from its origin, which is the hip, so a turn of the object swings the leg
// from its upper end.
Model Leg() {
    Model leg;
    leg.Cylinder(0.07f, 0.4f, White).On(0, -0.4f, 0);
    leg.Box({0.08f, 0.1f, 0.08f}, Red).At(0, -0.12f, 0);
    // The sneaker.
    leg.Box({0.2f, 0.14f, 0.34f}, White, 0.04f).On(0, -0.5f, 0.06f);
    leg.Box({0.21f, 0.05f, 0.35f}, Red).On(0, -0.5f, 0.06f);
    return leg;
}

// Starts at the shoulder and reaches towards +x, which makes it the right arm; BuildLook mirrors
// it for the left.
Model Arm() {
    Model arm;
    arm.Rod({0, 0, 0}, {0.3f, -0.18f, 0}, 0.05f, Orange);
    arm.Sphere(0.09f, White, 6).At(0.33f, -0.2f, 0);
    return arm;
}

void BuildLook(SceneObject& baller) {
    SceneObject& body = baller.AddChild(Body, {0, 0.25f, 0});
    AddModel(body, "Ball", BallModel());
    for (const auto& [name, side] : {std::pair("LeftLeg", -1.0f), std::pair("RightLeg", 1.0f)})
        AddModel(body, name, Leg(), {0.17f * side, -0.4f, 0});
    AddModel(body, "RightArm", Arm(), {0.45f, 0, 0});
    Model left;
    // Mirrors the shape rather than scaling the object, so the left arm still has its shoulder at
    // the origin and an unscaled pose for the clips.
    left.Add(Arm()).MirrorX();
    AddModel(body, "LeftArm", left, {-0.45f, 0, 0});
    AddBlobShadow(baller, 0.6f).fadeHeight = 22;
}

// Three states: Idle and Run change over at a "Blend" of 0.5, and "jumping" leads to Air from
// anywhere. Air leaves only to Idle, so a landing at speed passes through Idle before it reaches
// Run.
AnimatorGraph Clips() {
    Clip idle("Idle", 1.2f);
    idle.Loop().Bob(Body, {0, 0.03f, 0}, 1).Swing(LeftArm, {0, 0, 8}, 1).Swing(RightArm, {0, 0, -8}, 1);
    // Times within a clip are fractions of its length, so the footsteps at 0.25 and 0.75 fall
    // about 0.1 and 0.3 seconds into the 0.42. The body hops twice in a cycle, once for each step.
    Clip run("Run", 0.42f);
    run.Loop()
        .Swing(LeftLeg, {50, 0, 0}, 1)
        .Swing(RightLeg, {-50, 0, 0}, 1)
        .Swing(LeftArm, {0, 40, 0}, 1)
        .Swing(RightArm, {0, 40, 0}, 1)
        .Hop(Body, {0, 0.08f, 0}, 2)
        .Turn(Body, {8, 0, 0})
        .Event(0.25f, "Footstep")
        .Event(0.75f, "Footstep");
    Clip rise("Rise", 0.3f);
    rise.Turn(LeftLeg, {{0, Vec3(0)}, {1, {-70, 0, 0}}})
        .Turn(RightLeg, {{0, Vec3(0)}, {1, {-70, 0, 0}}})
        .Turn(LeftArm, {{0, Vec3(0)}, {1, {0, 0, -70}}})
        .Turn(RightArm, {{0, Vec3(0)}, {1, {0, 0, 70}}});
    Clip dive("Dive", 0.3f);
    dive.Turn(LeftLeg, {-30, 0, 0})
        .Turn(RightLeg, {-30, 0, 0})
        .Turn(LeftArm, {0, 0, -120})
        .Turn(RightArm, {0, 0, 120})
        .Turn(Body, {{0, Vec3(0)}, {1, {20, 0, 0}}});

    AnimatorGraph graph;
    graph.State(idle);
    graph.State(run);
    // Vertical speed mixes the two poses: all dive at -8, all rise at 8, and an even mix at 0, the
    // top of a jump.
    graph.Blend("Air", "vel_y", {{-8, dive}, {8, rise}});
    graph.Transition("Idle", "Run").IfAbove("Blend", 0.5f).Fade(0.08f);
    graph.Transition("Run", "Idle").IfBelow("Blend", 0.5f).Fade(0.1f);
    graph.FromAny("Air").If("jumping").Fade(0.1f);
    graph.Transition("Air", "Idle").IfNot("jumping").Fade(0.1f);
    return graph;
}

// The particles live in world space, so they trail behind a moving ball, and the negative gravity
// makes them climb. They do not start by themselves: whoever holds the system has to play it.
ParticleSettings Flames(float size, std::vector<Color> colors, float rate) {
    return {.loop = true,
            .playOnEnable = false,
            .worldSpace = true,
            .rate = rate,
            .shape = EmitterShape::Sphere(0.35f),
            .lifetime = {0.3f, 0.55f},
            .speed = {0.5f, 1.5f},
            .size = {size * 0.6f, size},
            .colors = std::move(colors),
            .gravity = -6,
            .sizeOverLife = Curve::Linear(1, 0),
            .look = ParticleLook::Glow,
            .additive = true};
}

// The outline points along +y; the turn lays it flat so that it points along +z, and the shift of
// -0.45, half its length of 0.9, centres it. At -0.5 it lies 0.1 above the floor when the baller
// stands.
void AddMarker(SceneObject& baller) {
    Model arrow;
    arrow
        .Extrude({{-0.25f, 0}, {0.25f, 0}, {0.25f, 0.4f}, {0.5f, 0.4f}, {0, 0.9f}, {-0.5f, 0.4f}, {-0.25f, 0.4f}},
                 0.08f, Yellow)
        .Turn(90, 0, 0)
        .At(0, -0.5f, -0.45f)
        .Glow();
    SceneObject& marker = AddModel(baller, "MoveMarker", arrow);
    marker.AddComponent<MoveMarkerController>().distance = 1.5f;
}
}  // namespace

PlayerController& BuildBaller(Vec3 start) {
    SceneObject& baller = CreateObject("Baller", start);
    baller.SetLayer(DunkLayers::Of(DunkLayers::Player));
    BuildLook(baller);

    auto& body = baller.AddComponent<PhysicsBody>();
    // The collider is a sphere, so without this the whole figure would roll, legs and all.
    body.constraints = Freeze::Rotation;
    body.mass = 1;
    auto& collider = baller.AddComponent<SphereCollider>();
    collider.radius = BallerRadius;
    collider.friction = 0;

    auto& player = baller.AddComponent<PlayerController>();
    player.isPlayer = true;
    player.sphereCollider = collider;
    // The path must match the names used in BuildLook, since the result is used without a check.
    player.playerRenderer = baller.Find("Body/Ball")->GetComponent<MeshRenderer>();
    auto& animator = baller.AddComponent<Animator>();
    animator.graph = Clips();
    player.playerAnimatorController = animator;
    // The name must be the same as in the Run clip's events, or no step reaches OnFootstep.
    animator.OnClipEvent("Footstep").AddListener(player, &PlayerController::OnFootstep);

    SceneObject& flames = baller.AddChild("Flames", {0, 0.25f, 0});
    using namespace Palette;
    // Ordered from the weakest to the strongest: size, rate and colours step up from one to the
    // next. The flames hang from the baller and not from its body, so the clips' bobbing does not
    // move them.
    player.perfectsVFXs = {AddParticles(flames, "Fire1", Flames(0.45f, {Gold, Orange}, 30)),
                           AddParticles(flames, "Fire2", Flames(0.65f, {Orange, Red, Gold}, 45)),
                           AddParticles(flames, "Fire3", Flames(0.9f, {Cyan, Blue, White}, 60))};

    using namespace SoundsEnum;
    player._soundBallBounce = dunkmaster_ball_ballBounce;
    player._soundBallRun = {dunkmaster_ball_ballRunning, dunkmaster_ball_ballRunning2, dunkmaster_ball_ballRunning3,
                            dunkmaster_ball_ballRunning4, dunkmaster_ball_ballRunning5};
    player._soundBallSneaker = dunkmaster_ball_ballSneakerScreech;
    player._soundBallCheer = dunkmaster_ball_ballCheer;
    player._soundBallDeflate = dunkmaster_ball_ballDeflate;
    player._soundBallFire01 = dunkmaster_ball_ballFireStage01;
    player._soundBallFire02 = dunkmaster_ball_ballFireStage02;
    player._soundBallFire03 = dunkmaster_ball_ballFireStage03;
    player._soundScoreSwoosh = dunkmaster_Score_ScoreSwish;
    player._soundScoreNormal = dunkmaster_Score_ScoreNormal;
    player._soundHoopRim = dunkmaster_hoop_hoopRimBounce;
    player._soundHoopBackboard = dunkmaster_hoop_hoopBackboardHit;
    player._soundSpringBoardBounce = dunkmaster_SpringBoard_SpringBoardBounce;

    AddMarker(baller);
    return player;
}

}  // namespace Dunk
