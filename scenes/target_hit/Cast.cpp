/*
 * Builds a goose who carries a target umbrella, and a chef with his counter, from simple shapes
 * and clips written in code. BuildCarrier and BuildChef create the objects, attach the components
 * and then fill in the references those components hold. Clips find the parts they move by child
 * path, such as "Body/Head", so the names given to children must match the paths in the clips.
 * Models are built around the point they turn on, which is why an arm hangs below its own origin.
 */
#include "scenes/target_hit/Cast.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/TargetGenerator.h"
#include "minigames/target_hit/TargetZones.h"
#include "scenes/art/GooseClips.h"
#include "scenes/art/GooseRig.h"
#include "scenes/art/Palette.h"

using namespace Palette;

namespace TargetHit {

namespace {
constexpr float GooseScale = 1.5f;
constexpr float FlipSeconds = 1.5f;
// Indexed together with RingRadii, starting with the bullseye.
const Color RingColors[] = {Red, White, Blue};

Animator& AnimateGoose(SceneObject& goose) {
    auto& animator = goose.AddComponent<Animator>();
    AnimatorGraph& graph = animator.graph;
    // She faces the camera, so a step to the screen's right is to her left.
    const auto shuffle = [](float turn) -> std::shared_ptr<AnimationClip> {
        // One loop holds two steps, so it hops twice and raises "Step" at its start and halfway, a
        // quarter of a second apart at normal speed. The legs swing in opposite directions.
        return Clip("Shuffle", 0.5f)
            .Loop()
            .Turn(GooseJoint::All, Vec3{0, turn, 0})
            .Swing(GooseJoint::RightLeg, {35, 0, 0})
            .Swing(GooseJoint::LeftLeg, {-35, 0, 0})
            .Hop(GooseJoint::All, {0, 0.08f, 0}, 2)
            .Swing(GooseJoint::Body, {0, 0, 7})
            .Event(0, "Step")
            .Event(0.5f, "Step");
    };
    std::shared_ptr<AnimationClip> left = shuffle(30), right = shuffle(-30);
    // "Blend" runs from -1 to 1 with idling in the middle, so 0.5 is an even mix of idling and the
    // shuffle to the right. "Speed" sets the playback rate.
    graph.Blend("Walk", "Blend", {{-1, left}, {0, GooseClips::Idle()}, {1, right}}).SpeedFrom("Speed");
    // The flip plays once and then returns to "Walk".
    graph.OneShot("Flip", GooseClips::Cheer(), "Walk");
    return animator;
}

Model PoleModel() {
    Model pole;
    // The pole starts at 0.9 and is 0.9 shorter than UmbrellaHeight, so it ends exactly where
    // BuildCarrier puts the umbrella.
    pole.Cylinder(0.09f, UmbrellaHeight - 0.9f, Slate, 6).On(0, 0.9f, 0);
    pole.Sphere(0.16f, Gold, 6).At(0, 0.95f, 0);
    // A harness over her back.
    pole.Torus(0.42f, 0.07f, Crimson, 10, 4).At(0, 1.9f, -0.15f).Turn(0, 0, 90).Scale(1, 1, 1.3f);
    return pole;
}

Model CanopyModel() {
    Model canopy;
    const float rim = RingRadii[2];
    // Ribs below the rings, and a scalloped fringe round their edge.
    for (int rib = 0; rib < 8; ++rib)
        canopy.Box({rim - 0.2f, 0.06f, 0.08f}, Steel).At(rim / 2, -0.12f, 0).Turn(0, rib * 45.f, 0);
    canopy.Cone(0.45f, 0.7f, Slate, 8).At(0, -0.55f, 0).Turn(180, 0, 0);
    return canopy;
}

// The flipper must already exist, because the clip made here is also stored in it.
Animator& AnimateUmbrella(SceneObject& umbrella, Flipping& flipper) {
    auto& animator = umbrella.AddComponent<Animator>();
    // This state has no clip of its own; it is where the umbrella rests between flips.
    animator.graph.State("Spin");
    // Over onto its back, a moment upside down to shed the knives, and on round to the right way up.
    const Clip flip = Clip("Flip", FlipSeconds)
                          .Turn("Flip", {{0, Vec3(0)},
                                         {0.3f, {0, 0, 180}, Ease::InOutQuad},
                                         {0.55f, {0, 0, 180}},
                                         {1, {0, 0, 360}, Ease::InOutQuad}})
                          .Move("Flip", {{0, Vec3(0)}, {0.3f, {0, 0.8f, 0}}, {0.55f, {0, 0.8f, 0}}, {1, Vec3(0)}});
    // Key times are fractions of the clip's 1.5 seconds: upside down from 0.3 to 0.55 means from
    // 0.45 to 0.825 seconds. Ending at 360 degrees rather than 0 carries the turn on in the same
    // direction, back to the starting pose.
    animator.graph.OneShot("Flip", flip, "Spin");
    // The component holds the same clip that the graph plays, so changing FlipSeconds changes
    // both.
    flipper._flipClip = flip;
    return animator;
}

Model ChefLegs() {
    Model legs;
    legs.Box({0.55f, 2.2f, 0.6f}, Charcoal, 0.08f).At(0.42f, 1.1f, 0).MirrorX();
    legs.Box({0.62f, 0.3f, 0.9f}, Ink, 0.1f).At(0.42f, 0.15f, -0.15f).MirrorX();
    return legs;
}

Model ChefBody() {
    Model body;
    // The body spans 0 to 2.2 above its origin at the waist, so leaning bends him from there.
    // BuildChef puts the head at 2.2, the top of this box.
    body.Box({1.9f, 2.2f, 1.2f}, White, 0.25f).At(0, 1.1f, 0).Gradient(Cream);
    body.Box({1.5f, 1.6f, 0.1f}, Cloud, 0.05f).At(0, 0.7f, -0.62f);  // Apron.
    // Three rows at heights 1.9, 1.5 and 1.1, mirrored into a double row of six buttons.
    for (int row = 0; row < 3; ++row) {
        body.Sphere(0.08f, Steel, 5).At(0.3f, 1.9f - row * 0.4f, -0.62f).MirrorX();
    }
    body.Cone(0.35f, 0.5f, Red, 6).At(0, 2.05f, -0.55f).Turn(-90, 0, 0);  // Neckerchief.
    return body;
}

Model ChefHead() {
    Model head;
    // The origin is at the neck, and the sphere dips 0.07 below it so that no gap opens when the
    // head sways.
    head.Sphere(0.62f, Peach, 10).At(0, 0.55f, 0);
    head.Sphere(0.16f, Coral, 6).At(0, 0.5f, -0.62f);
    head.Sphere(0.09f, Ink, 5).At(0.24f, 0.72f, -0.52f).MirrorX();
    head.Box({0.28f, 0.06f, 0.05f}, Ink).At(0.24f, 0.9f, -0.55f).Turn(0, 0, -15).MirrorX();  // Cross brows.
    head.Capsule(0.09f, 0.55f, Ink, 6).At(0.24f, 0.32f, -0.6f).Turn(0, 0, 70).MirrorX();     // Moustache.
    // The toque.
    head.Cylinder(0.52f, 0.55f, White, 10).On(0, 0.95f, 0);
    head.Sphere(0.38f, White, 8).At(0.3f, 1.65f, 0).MirrorX();
    head.Sphere(0.42f, White, 8).At(0, 1.75f, 0.05f);
    return head;
}

// The origin is near the shoulder and the hand hangs at -1.75, so turning the arm's object swings
// the whole arm, with any knife moving along.
Model ChefArm(bool holdsKnife) {
    Model arm;
    arm.Capsule(0.28f, 1.9f, White, 6).At(0, -0.75f, 0);
    arm.Sphere(0.26f, Peach, 6).At(0, -1.75f, 0);
    if (holdsKnife) {
        arm.Box({0.12f, 0.45f, 0.1f}, Crimson).At(0, -1.95f, -0.15f);
        // The blade is drawn pointing up and then turned over, so it runs down from the fist, from
        // -2.1 to -2.75.
        arm.Extrude({{-0.06f, 0}, {0.1f, 0}, {0.08f, 0.4f}, {0, 0.65f}, {-0.06f, 0.45f}}, 0.04f, Silver)
            .At(0, -2.1f, -0.15f)
            .Turn(180, 0, 0);
    }
    return arm;
}

// The graph has three states: "Idle", "Throwing" and "Reverse". The looping clips give their first
// and last keys the same pose, so they repeat without a jerk. In "Throwing" the arm is fully back
// at 0.45 of 0.9 seconds, about 0.4 seconds in, and whips forward by 0.63 seconds.
Animator& AnimateChef(SceneObject& chef) {
    auto& animator = chef.AddComponent<Animator>();
    AnimatorGraph& graph = animator.graph;
    graph.State(Clip("Idle", 2)
                    .Loop()
                    .Bob("Body", {0, 0.05f, 0})
                    .Swing("Body/Head", {0, 6, 0})
                    .Swing("Body/LeftArm", {5, 0, 0}));
    // Winds up over his shoulder and lobs.
    graph
        .State(Clip("Throwing", 0.9f)
                   .Loop()
                   .Turn("Body/RightArm", {{0, {-10, 0, 0}},
                                           {0.45f, {-170, 0, -10}, Ease::InOutQuad},
                                           {0.7f, {40, 0, 0}, Ease::InQuad},
                                           {1, {-10, 0, 0}}})
                   .Turn("Body", {{0, Vec3(0)}, {0.45f, {-8, 0, 0}}, {0.7f, {10, 0, 0}}, {1, Vec3(0)}})
                   .Swing("Body/LeftArm", {20, 0, 0}))
        .SpeedFrom("Speed");
    // The arms use the same two extremes half a loop apart, so one is raised while the other is
    // down. The swings and hops have whole counts, so they also close with the loop.
    graph
        .State(Clip("Reverse", 0.6f)
                   .Loop()
                   .Turn("Body/RightArm", {{0, {-150, 0, 0}}, {0.5f, {30, 0, 0}, Ease::InQuad}, {1, {-150, 0, 0}}})
                   .Turn("Body/LeftArm", {{0, {30, 0, 0}}, {0.5f, {-150, 0, 0}, Ease::InQuad}, {1, {30, 0, 0}}})
                   .Swing("Body", {0, 0, 6}, 2)
                   .Swing("Body/Head", {0, 0, 14}, 3)
                   .Hop("Body", {0, 0.15f, 0}, 2))
        .SpeedFrom("Speed");
    // "Reverse" can be entered only from "Throwing", so its flag alone leaves an idle chef idle.
    graph.Transition("Idle", "Throwing").If(AnimationConsts::ANIMATION_Throwing);
    graph.Transition("Throwing", "Idle").IfNot(AnimationConsts::ANIMATION_Throwing);
    graph.Transition("Throwing", "Reverse").If(AnimationConsts::ANIMATION_Reverse);
    graph.Transition("Reverse", "Throwing").IfNot(AnimationConsts::ANIMATION_Reverse);
    // This second way out stops him even while the reverse flag is still set. If both flags drop
    // together, either way out ends in "Idle".
    graph.Transition("Reverse", "Idle").IfNot(AnimationConsts::ANIMATION_Throwing);
    // Both throwing clips take their rate from this parameter, so it gets a value before the first
    // throw. At 1 a throw lasts 0.9 seconds as written; at 2 it would take 0.45.
    animator.SetFloat(AnimationConsts::ANIMATION_Speed, 1);
    return animator;
}

ParticleSystem& AddSteam(SceneObject& head, const char* name, Vec3 at, Vec3 way) {
    // The steam waits to be started, as playOnEnable is false. At 18 particles a second living up
    // to 0.8 seconds, about 14 are in the air at once. The negative gravity makes them rise.
    return AddParticles(head, name,
                        {.playOnEnable = false,
                         .rate = 18,
                         .shape = EmitterShape::Cone(15, 0.05f, way),
                         .lifetime = {0.5f, 0.8f},
                         .speed = {2, 3},
                         .size = {0.25f, 0.45f},
                         .colors = {White, Cloud},
                         .gravity = -2,
                         .sizeOverLife = Curve::Linear(0.5f, 1.6f),
                         .colorOverLife = Gradient::FadeOut(),
                         .look = ParticleLook::Glow},
                        at);
}

ParticleSystem& AddSwearCloud(SceneObject& head) {
    // The emitter is centered at 3.1 with a radius of 0.6, so it starts at 2.5, above the toque's
    // top at 2.17.
    ParticleSystem& cloud = AddParticles(head, "SwearCloud",
                                         {.playOnEnable = false,
                                          .rate = 14,
                                          .shape = EmitterShape::Sphere(0.6f),
                                          .lifetime = {0.6f, 1},
                                          .speed = {0.3f, 0.8f},
                                          .size = {0.6f, 1},
                                          .colors = {Charcoal, Slate},
                                          .sizeOverLife = Curve::Linear(0.6f, 1.2f),
                                          .look = ParticleLook::Disc},
                                         {0, 3.1f, 0});
    // Symbols that a cartoon chef is too polite to spell out.
    AddParticles(cloud.Object(), "Symbols",
                 {.playOnEnable = false,
                  .rate = 6,
                  .shape = EmitterShape::Sphere(0.5f),
                  .lifetime = 0.6f,
                  .speed = 0.5f,
                  .size = {0.35f, 0.5f},
                  .spin = {-180, 180},
                  .colors = {Yellow, Red},
                  .look = ParticleLook::Star},
                 {0, 0, -0.6f});
    // Only the cloud is returned. The stars are a child system on its object and don't start by
    // themselves either.
    return cloud;
}
}  // namespace

Carrier BuildCarrier() {
    SceneObject& root = CreateObject("ArcherTarget");
    // The half turn makes her face the camera, which is why AnimateGoose treats her left as the
    // screen's right.
    SceneObject& goose = AddGoose(root).SetLocalPosition({0, 0, -0.75f}).SetLocalEulerAngles({0, 180, 0});
    goose.SetLocalScale(GooseScale);
    Animator& walker = AnimateGoose(goose);
    AddModel(root, "Pole", PoleModel());
    AddBlobShadow(root, 1.4f);

    SceneObject& umbrella = root.AddChild("Umbrella", {0, UmbrellaHeight, 0});
    umbrella.AddComponent<CollisionCoordinator>();
    auto& flipper = umbrella.AddComponent<Flipping>();
    // The animator sits on the umbrella itself, so the clip's path "Flip" means the child added
    // below, and that child must keep its name.
    flipper._umbrellaAnimator = AnimateUmbrella(umbrella, flipper);
    flipper._gooseAnimator = walker;
    // Two nested objects keep the two rotations apart: the clip turns "Flip", while the component
    // is given "Spin" to turn. On a single object each would overwrite the other. Canopy, rings
    // and zones all hang under "Spin" and so follow both.
    SceneObject& spin = umbrella.AddChild("Flip").AddChild("Spin");
    flipper.rotateRoot = spin;
    AddModel(spin, "Canopy", CanopyModel());

    auto& generator = spin.AddComponent<TargetGenerator>();
    generator.visualsRoot = spin.AddChild("Rings");
    generator.collidersRoot = spin.AddChild("Zones");
    // The three rings share one material and differ only in the color set for each tube.
    const auto ringMaterial = Material::Lit();
    for (int i = 0; i < 3; ++i)
        generator.tubes.push_back({.height = 0.22f,
                                   .sidesAmount = 28,
                                   .radius = RingRadii[i],
                                   .material = ringMaterial,
                                   .color = RingColors[i]});
    // The roots and the tubes must be set before this call, and tubeVisuals can be used only after
    // it.
    generator.GenerateMeshes();
    // A gold star on the bullseye.
    Model star;
    // The star is laid flat. Its center at 0.25 less half its thickness of 0.06 gives 0.22, the
    // height of the ring, so it rests on top.
    star.Extrude(Model::StarOutline(0.42f, 0.2f), 0.06f, Gold).Turn(90, 0, 0).At(0, 0.25f, 0);
    AddModel(*generator.tubeVisuals[0], "Star", star);
    // The values follow the order of Carrier's members.
    return {root, umbrella, walker, flipper, generator};
}

ChefController& BuildChef(float depth) {
    SceneObject& chef = CreateObject("Chef", {0, 0, depth});
    // The scale applies to everything parented to the chef: the waist at 2.1 ends up 2.73 above
    // the ground.
    chef.SetLocalScale(1.3f);
    AddModel(chef, "Legs", ChefLegs());
    // Head and arms are children of the body, so its hops and leaning carry them along. The legs
    // belong to the chef and stay planted. The body starts at 2.1, overlapping the legs' top at
    // 2.2 to hide the seam.
    SceneObject& body = AddModel(chef, "Body", ChefBody(), {0, 2.1f, 0});
    SceneObject& head = AddModel(body, "Head", ChefHead(), {0, 2.2f, 0});
    AddModel(body, "RightArm", ChefArm(true), {-1.15f, 1.95f, 0});
    AddModel(body, "LeftArm", ChefArm(false), {1.15f, 1.95f, 0});
    AddBlobShadow(chef, 1.6f);

    auto& controller = chef.AddComponent<ChefController>();
    controller._chefObject = chef;
    controller._chefAnimator = AnimateChef(chef);
    // Cloud and steam are attached to the head and move with it. The two jets mirror each other,
    // each pointing up and outwards from its own ear.
    controller._swearCloud = AddSwearCloud(head);
    controller._earSteamLeft = AddSteam(head, "SteamLeft", {-0.6f, 0.6f, 0}, Normalized(Vec3(-1, 1, 0)));
    controller._earSteamRight = AddSteam(head, "SteamRight", {0.6f, 0.6f, 0}, Normalized(Vec3(1, 1, 0)));

    // His counter, with the knife block.
    Model counter;
    counter.Box({7, 1.9f, 1.6f}, Color::Hex(0xB7784A), 0.06f).At(0, 0.95f, 0);
    // The top spans 1.9 to 2.06, so it lies right on the box below. The pot stands at 2.06, and
    // its lid at 2.06 + 0.7 = 2.76.
    counter.Box({7.3f, 0.16f, 1.8f}, Silver, 0.04f).At(0, 1.98f, 0);
    counter.Box({6.6f, 1.2f, 0.08f}, Color::Hex(0x935A34)).At(0, 0.9f, -0.82f);
    counter.Box({0.9f, 0.7f, 0.6f}, Color::Hex(0x6B3E24), 0.05f).At(2.3f, 2.4f, 0).Turn(-15, 0, 0);
    // Four handles in alternating colors run from x = 2.05 to 2.56, which centers them on the
    // block at 2.3.
    for (int slot = 0; slot < 4; ++slot)
        counter.Box({0.1f, 0.4f, 0.1f}, slot % 2 ? Ink : Crimson).At(2.05f + slot * 0.17f, 2.9f, 0.05f);
    counter.Cylinder(0.5f, 0.7f, Steel, 10).On(-2.4f, 2.06f, 0);  // A stock pot.
    counter.Cylinder(0.55f, 0.08f, Slate, 10).On(-2.4f, 2.76f, 0);
    // The counter is an object of its own, so the chef's scale and animation don't affect it. It
    // stands 2.2 nearer the camera than he does.
    ShowMesh(CreateObject("Counter", {0, 0, depth - 2.2f}), counter.Build());
    return controller;
}

}  // namespace TargetHit
