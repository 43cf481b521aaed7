/*
 * Builds a crowd member from a few simple models and rigs it for animation. AddSpectator turns the
 * look into a kind and a shirt, lays out body, head and arms as a small tree of nodes, and puts an
 * Animator at its root. The kind's function adds beak, ears or muzzle to a head that already has
 * its box and eyes. Reactions makes the clips and the graph that moves between them, and the clips
 * find their nodes by path.
 */
#include "scenes/art/Spectator.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "minigames/framework/AudienceController.h"
#include "scenes/art/Palette.h"

using namespace Palette;

namespace {

// Paths start at the object that holds the Animator, so they must match the child names given in
// AddSpectator.
constexpr auto Body = "Body";
constexpr auto Head = "Body/Head";
/// The left arm hangs in a mirror, so the same angles move both alike: z lifts an arm sideways, x forwards.
constexpr auto RightArm = "Body/Arm";
constexpr auto LeftArm = "Body/Mirror/Arm";

constexpr Vec3 HeadSize{0.8f, 0.68f, 0.66f};
// The head's box stands on its origin, so its height is also the y of its top: 0.68.
constexpr float Crown = HeadSize.y;
/// The z of a decal on the face; a later layer lies in front.
constexpr float OnFace(int layer) { return -HeadSize.z / 2 - 0.012f * layer; }

// Takes half extents and gives six corners, clockwise with y up, the same order as the outlines
// written out in AddMuzzle.
std::vector<Vec2> Oval(float halfWidth, float halfHeight) {
    return {{0, halfHeight},  {halfWidth, halfHeight / 2},   {halfWidth, -halfHeight / 2},
            {0, -halfHeight}, {-halfWidth, -halfHeight / 2}, {-halfWidth, halfHeight / 2}};
}

void AddEyes(Model& head, float y = 0.42f) {
    head.Cutout(Oval(0.055f, 0.085f), Ink).At(0.18f, y, OnFace(2)).MirrorX();
    // Repeated, not mirrored: the glints land at x -0.165 and 0.195, both 0.015 to the same side
    // of the eyes at -0.18 and 0.18, like light from one source.
    head.Quad({0.035f, 0.04f}, White).Glow().At(-0.165f, y + 0.03f, OnFace(3)).Repeat(2, {0.36f, 0, 0});
}

// The cone's centre lies half a length before the face, less 0.02 that sinks its base into the
// head, so no gap shows.
void AddBeak(Model& head, float width, float length, Color color) {
    head.Cone(0.11f, length, color, 4).Scale(width, 1, 1).Turn(-98, 0, 0).At(0, 0.25f, OnFace(0) - length / 2 + 0.02f);
}

void AddMuzzle(Model& head, Color muzzle, Color nose) {
    head.Cutout(Oval(0.17f, 0.13f), muzzle).At(0, 0.22f, OnFace(1));
    head.Cutout({{-0.06f, 0}, {0.06f, 0}, {0, -0.07f}}, nose).At(0, 0.31f, OnFace(2));
    head.Cutout({{-0.07f, 0}, {0.07f, 0}, {0.035f, -0.06f}, {-0.035f, -0.06f}}, Crimson).At(0, 0.2f, OnFace(2));
}

// The centre is 0.35 of the height above the crown, which leaves 0.15 of it sunk in the head.
void AddPointedEars(Model& head, Color color, float height) {
    head.Cone(0.16f, height, color, 4).Scale(1, 1, 0.6f).Turn(0, 0, -14).At(0.27f, Crown + height * 0.35f, 0).MirrorX();
}

void Duck(Model& head) {
    AddBeak(head, 2, 0.26f, Orange);
    head.Cone(0.09f, 0.24f, Gold, 3).Turn(0, 0, -18).At(0.03f, Crown + 0.09f, -0.1f);
}

void Hen(Model& head) {
    AddBeak(head, 1.1f, 0.24f, Gold);
    head.Cone(0.11f, 0.26f, Red, 3).At(-0.12f, Crown + 0.1f, -0.1f).Repeat(3, {0.12f, 0, 0});
    head.Cutout(Oval(0.05f, 0.08f), Red).At(0, 0.1f, OnFace(1));
}

void Penguin(Model& head) {
    AddBeak(head, 1.2f, 0.22f, Orange);
    head.Cutout(Oval(0.16f, 0.25f), White).At(0.15f, 0.34f, OnFace(1)).MirrorX();
}

// The pale discs lie on layer 1, behind the eyes, and repeat the default eye position from
// AddEyes; move one and the other must follow.
void Owl(Model& head) {
    AddBeak(head, 0.7f, 0.16f, Gold);
    AddPointedEars(head, Plum, 0.24f);
    head.Cutout(Oval(0.14f, 0.17f), Lamplight).At(0.18f, 0.42f, OnFace(1)).MirrorX();
}

void Fox(Model& head) {
    AddMuzzle(head, Cream, Ink);
    AddPointedEars(head, Brick, 0.38f);
}

void Rabbit(Model& head) {
    AddMuzzle(head, White, Coral);
    head.Lathe({{0, 0}, {0.12f, 0.36f}, {0, 0.62f}}, Cloud, 4)
        .Gradient(Pink)
        .Turn(0, 0, -8)
        .At(0.16f, Crown - 0.12f, 0)
        .MirrorX();
}

void Bear(Model& head) {
    AddMuzzle(head, Sand, Ink);
    head.Extrude(Model::StarOutline(0.15f, 0.15f, 3), 0.1f, Cocoa).At(0.32f, Crown, -0.05f).MirrorX();
}

// The snout is 0.12 thick and centred on layer 4, z -0.378, so its front is at -0.438. Layer 10,
// at -0.45, is what puts the nostrils just before it.
void Pig(Model& head) {
    head.Cylinder(0.14f, 0.12f, Coral, 6).Scale(1.2f, 1, 0.85f).Turn(90, 0, 0).At(0, 0.23f, OnFace(4));
    head.Quad({0.04f, 0.08f}, Crimson).At(0.055f, 0.23f, OnFace(10)).MirrorX();
    AddPointedEars(head, Coral, 0.22f);
}

struct Kind {
    Color coat;
    void (*addFeatures)(Model& head);
};

// Needs a full row for each of the SpectatorKinds: a missing one would compile, but leave a null
// function for HeadModel to call.
constexpr Kind Kinds[SpectatorKinds] = {{Yellow, Duck},   {Brown, Bear}, {White, Hen},  {Orange, Fox},
                                        {Slate, Penguin}, {Pink, Pig},   {Violet, Owl}, {Cloud, Rabbit}};
/// One fewer than the kinds, so that no kind always wears the same.
constexpr Color Shirts[] = {Red, Teal, Green, Sky, Gold, Magenta, Lime};

Model HeadModel(const Kind& kind) {
    Model head;
    head.Box(HeadSize, kind.coat, 0.11f).On(0, 0, 0);
    AddEyes(head);
    kind.addFeatures(head);
    return head;
}

Clip& TurnArms(Clip& clip, Vec3 angles) { return clip.Turn(RightArm, angles).Turn(LeftArm, angles); }

Clip& SwingArms(Clip& clip, Vec3 angles, float cycles) {
    return clip.Swing(RightArm, angles, cycles).Swing(LeftArm, angles, cycles);
}

Clip Sway() { return Clip("Sway", 1.8f).Loop().Swing(Body, {0, 0, 5}).Swing(Head, {0, 0, 7}, 1, -0.12f); }

Clip LookAround() { return Clip("LookAround", 3.6f).Loop().Swing(Head, {0, 26, 0}).Pulse(Body, {-0.01f, 0.03f, 0}, 3); }

Clip Wave() {
    return Clip("Wave", 1.4f)
        .Loop()
        .Hop(Body, {0, 0.05f, 0}, 2)
        .Turn(Head, Vec3(0, 0, 6))
        .Turn(RightArm, Vec3(0, 0, 95))
        .Swing(RightArm, {0, 0, 20}, 2);
}

// The helpers return a reference to the local clip; returning by value copies it out before the
// local ends.
Clip Clap() {
    Clip clip("Clap", 0.5f);
    clip.Loop().Hop(Body, {0, 0.12f, 0}).Swing(Head, {6, 0, 0});
    return SwingArms(TurnArms(clip, {80, 0, -28}), {0, 0, 30}, 2);
}

Clip Cheer() {
    Clip clip("Cheer", 0.9f);
    clip.Loop().Hop(Body, {0, 0.42f, 0}, 2).Swing(Body, {0, 0, 8}).Turn(Head, Vec3(12, 0, 0));
    return SwingArms(TurnArms(clip, {0, 0, 108}), {0, 0, 16}, 2);
}

// States go by their clip's name, so the strings below must match the clips. LookAround and Wave
// are entered from Sway alone, and nothing here leads back to it except Reset.
AnimatorGraph Reactions() {
    using namespace Audience::AnimationConsts;
    AnimatorGraph graph;
    for (const Clip& clip : {Sway(), LookAround(), Wave(), Clap(), Cheer()})
        graph.State(clip).SpeedFrom(ANIMATION_Speed);
    graph.Transition("Sway", "LookAround").IfEqual(ANIMATION_AnimType, 2);
    graph.Transition("Sway", "Wave").IfEqual(ANIMATION_AnimType, 3);
    graph.FromAny("Sway").On(ANIMATION_Reset);
    graph.FromAny("Cheer").On(ANIMATION_Cheer);
    graph.FromAny("Clap").On(ANIMATION_Clap);
    return graph;
}

}  // namespace

Animator& AddSpectator(SceneObject& parent, int look) {
    // Unsigned, so that a negative look still gives a valid index: -1 becomes 4294967295, which
    // picks kind 7 and shirt 3. Looks 0 and 8 are both ducks, in red and in teal; a pairing comes
    // back after 56.
    const auto index = static_cast<unsigned>(look);
    const Kind& kind = Kinds[index % SpectatorKinds];

    Model trunk, arm;
    trunk.Lathe({{0, 0}, {0.34f, 0}, {0.42f, 0.3f}, {0.24f, 0.86f}}, Shirts[index % std::size(Shirts)], 6);
    // The tilt of 24 degrees is part of the mesh, so the node itself rests at zero and the clips'
    // angles come on top. The origin is near the upper end, which makes the arm turn at the
    // shoulder.
    arm.Lathe({{0, -0.56f}, {0.13f, -0.42f}, {0, 0.1f}}, kind.coat, 4).Turn(0, 0, 24);

    SceneObject& spectator = parent.AddChild("Spectator");
    SceneObject& body = AddModel(spectator, "Body", trunk);
    constexpr Vec3 shoulder{0.3f, 0.68f, -0.08f};
    AddModel(body, "Head", HeadModel(kind), {0, 0.78f, 0});
    AddModel(body, "Arm", arm, shoulder);
    AddModel(body.AddChild("Mirror").SetLocalScale({-1, 1, 1}), "Arm", arm, shoulder);

    auto& animator = spectator.AddComponent<Animator>();
    animator.graph = Reactions();
    return animator;
}
