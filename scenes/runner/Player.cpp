/*
 * Builds the goose that the player steers and the camera rig that follows it, and fills in the
 * fields of their controllers. The goose's object carries the physics body and has the animated
 * figure, the ragdoll and the particle emitters as children. BuildGoose has to come first, since
 * the rig takes the finished controller as its target and then enters itself in the goose's
 * _camera.
 */
#include "scenes/runner/Player.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/runner/CameraController.h"
#include "minigames/runner/GooseAnimationEvents.h"
#include "minigames/runner/PlayerController.h"
#include "scenes/Colliders.h"
#include "scenes/art/Palette.h"
#include "scenes/runner/FloorPieces.h"
#include "scenes/runner/GooseActor.h"
#include "scenes/runner/Zones.h"
#include "scenes/runner/sets/SetDressing.h"

using namespace Palette;

namespace Zavrik {
namespace {
void AddBody(PlayerController& goose) {
    auto& body = goose.Object().AddComponent<PhysicsBody>();
    // Forces can move the goose up, down and along the track, but can neither push it out of its
    // lane nor topple it.
    body.constraints = Freeze::PositionX | Freeze::Rotation;
    goose._rigidbody = body;
    // Slimmer than the figure: a grazed beak or tail is forgiven.
    auto& capsule = goose.Object().AddComponent<CapsuleCollider>();
    capsule.radius = 0.42f;
    capsule.height = 1.8f;
    // Half the height, 0.9, puts the bottom of the capsule at the origin, where the feet are.
    capsule.center = {0, capsule.height / 2, 0};
    capsule.friction = 0;
    goose._playerCollider = capsule;
}

// The figure is a child with its own animator. Footfalls travel from the clip event "Step" to
// GooseAnimationEvents on that same child, and _playerMesh refers to the whole child, with the
// doubles for the deaths included.
void AddFigure(PlayerController& goose) {
    Animator& animator = AddGooseActor(goose.Object());
    auto& events = animator.Object().AddComponent<GooseAnimationEvents>();
    animator.OnClipEvent("Step").AddListener(events, &GooseAnimationEvents::Step);
    goose._animator = animator;
    goose._playerMesh = animator.Object();
    goose.animationEvents = events;
}

// A second goose with its own body, collider and layer, whose rotation is not frozen, so it can
// tumble where the running one cannot. Its box spans heights 0.1 to 1.6. It starts inactive, and
// the controller receives both the object and its body.
void AddRagdoll(PlayerController& goose) {
    SceneObject& ragdoll = goose.Object().AddChild("Ragdoll").SetLayer(LayerOf(RagdollLayer));
    AddKnockedOutGoose(ragdoll);
    AddBoxCollider(ragdoll, {0.9f, 1.5f, 1.1f}, {0, 0.85f, 0}).bounciness = 0.35f;
    auto& body = ragdoll.AddComponent<PhysicsBody>();
    body.mass = 7.5f;
    body.drag = 0.9f;
    body.angularDrag = 1.2f;
    ragdoll.SetActive(false);
    goose._ragdoll = ragdoll;
    goose._ragdollRigidbody = body;
}

// Particles live in world space, so a running goose leaves them behind as a trail. They shrink to
// nothing over their life and are born at between half and the full given size: 0.35 to 0.7 for
// the smaller fire.
ParticleSettings Flames(std::vector<Color> colors, float size) {
    return {.playOnEnable = false,
            .worldSpace = true,
            .rate = 55,
            .shape = EmitterShape::Sphere(0.4f),
            .lifetime = {0.25f, 0.45f},
            .speed = {0.3f, 1},
            .size = {size / 2, size},
            .colors = std::move(colors),
            .gravity = -9,
            .sizeOverLife = Curve::Linear(1, 0)};
}

void AddTrails(PlayerController& goose) {
    SceneObject& object = goose.Object();
    // The streaks start around 2.5 ahead of the goose and fly backwards. At 16 to 22 units a
    // second for 0.35 s they cover 5.6 to 7.7 units, enough to pass it; about nine are alive at a
    // time.
    goose.speedLines1 = AddParticles(object, "SpeedLines",
                                     {.playOnEnable = false,
                                      .rate = 26,
                                      .shape = EmitterShape::Box({3.6f, 2.2f, 3}, -Axis::Forward),
                                      .lifetime = 0.35f,
                                      .speed = {16, 22},
                                      .size = 0.07f,
                                      .colors = {White.WithAlpha(0.85f)},
                                      .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
                                      .look = ParticleLook::Streak,
                                      .stretch = 34},
                                     {0, 1.3f, 2.5f});
    goose.speedLines2 = AddParticles(object, "OnFire", Flames({Yellow, Orange, Gold}, 0.7f), {0, 0.6f, -0.6f});
    goose._fireParticles =
        AddParticles(object, "StarPower", Flames({Cyan, Magenta, Yellow, White}, 1.1f), {0, 0.9f, 0});
}
}  // namespace

PlayerController& BuildGoose() {
    using namespace SoundsEnum;
    auto& goose = CreateObject("Goose").SetLayer(LayerOf(LayerName::PlayerObject)).AddComponent<PlayerController>();
    AddBody(goose);
    AddFigure(goose);
    AddRagdoll(goose);
    AddTrails(goose);

    goose._velocityRun = {0, 0, 6};
    // The same factor sets the pace of the arrows on the belts, so a change in one place keeps
    // both together.
    goose._conveyorMod = BeltFactor;
    goose._jumpDistanceZ = JumpLength;
    goose._jumpDistanceY = 3.2f;
    goose._jumpCurveZ = Curve::Linear();
    // The arc starts at 0.03, not at 0, reaches 1 halfway and ends at 0. The distance curve is
    // linear, so the trampoline's hurdle, 3.6 into a jump of 8, is met at 45% of the way, near the
    // top.
    goose._jumpCurveY = {{0, 0.03f}, {0.5f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    // As long as the death clips, which last 1 s; change the two together.
    goose._deathTime = 1;

    goose.walkSound = zavrik_Goose_FootStep;
    goose.crushedSound = zavrik_Obstacles_Slap;
    goose.slicedSound = zavrik_Obstacles_Slice2;
    goose.electrocutedSound = zavrik_Goose_Electrocute;
    goose.hitSounds = {zavrik_Goose_Hit1, zavrik_Goose_Hit2, zavrik_Goose_Hit3, zavrik_Goose_Hit4, zavrik_Goose_Hit5};
    return goose;
}

CameraController& BuildCameraRig(PlayerController& goose) {
    auto& rig = CreateObject("CameraRig").AddComponent<CameraController>();
    Camera& camera = CreateMainCamera(SetCameraOffset, SetCameraTarget, SetCameraFieldOfView);
    camera.Object().SetParent(rig.Object());
    camera.farClipPlane = 72;  // Just beyond the fog.
    rig._camera = camera;
    rig._targetTransform = goose.Object();
    rig._playerController = goose;
    rig._camLerpSpeed = 8;
    rig._minCameraBounds = {-3, 0, -5};
    rig._maxCameraBounds = {1.5f, 1, 5};

    rig._camFollowPos = SetCameraOffset;
    // Read after the camera has been put under the rig, so that the angles are relative to the
    // rig, like the positions beside them.
    rig._camFollowRot = camera.Object().LocalEulerAngles();
    rig._camTransPos = {12, SetCameraOffset.y, -2.2f};
    // The side view stands 12 to the right and is turned 45 degrees to the left of the usual view,
    // back towards the lane.
    rig._camTransRot = rig._camFollowRot - Vec3(0, 45, 0);
    rig._transitionInCurve = Curve::Eased(Ease::InOutSine);
    // The way out runs from 1 to 0, the way in played backwards.
    rig._transitionOutCurve = Curve::Eased(Ease::InOutSine, 1, 0);
    goose._camera = rig;
    return rig;
}

}  // namespace Zavrik
