/*
 * Assembles the goose that the player sees, as a living figure with hidden doubles beside it, and
 * the graph of clips that drives them. The clips find joints and doubles by name below the
 * animator's object, so a name given in AddStandIns has to match the one used in the death clips.
 * A trigger starts a death at once; the clip then hides, flattens or replaces the living figure.
 * The knocked-out goose is a separate figure with a graph of a single state.
 */
#include "scenes/runner/GooseActor.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "scenes/art/GooseClips.h"
#include "scenes/art/GooseRig.h"

namespace Zavrik {
namespace {

using namespace GooseJoint;
using GooseClips::CrossEyes;
using GooseClips::TurnWings;

/// The goose's watch takes a state to be playing while its length exceeds its normalised time, which is exact at 1 s.
constexpr float DeathSeconds = 1;

Model Sparks() {
    Model sparks;
    sparks
        .Extrude({{0, 0}, {0.26f, 0.34f}, {0.1f, 0.38f}, {0.3f, 0.8f}, {-0.16f, 0.3f}, {0.03f, 0.26f}}, 0.06f,
                 Palette::Yellow)
        .Gradient(Palette::Cyan)
        .Glow()
        .At(0, 0.9f, 0)
        .Around(6, Axis::Forward);
    return sparks;
}

// Two rings with different tilts, seven feathers at radius 1 and five nearer the middle, so that
// the burst does not look regular.
Model LooseFeathers() {
    Model feathers;
    feathers.Sphere(0.1f, Palette::White, 4).Scale(0.8f, 0.25f, 2).Turn(25, 30, 20).At(1, 0, 0).Around(7);
    feathers.Sphere(0.1f, Palette::Cloud, 4).Scale(0.8f, 0.25f, 2).Turn(-30, 70, 0).At(0.4f, 0.3f, 0.5f).Around(5);
    return feathers;
}

// The doubles start inactive, and it is the Show tracks of the death clips that bring them out.
// They hang on the goose itself, next to its joints, so that hiding the living figure does not
// hide them too.
void AddStandIns(SceneObject& goose) {
    // Each half tips over about the outer edge of its foot.
    for (const auto& [name, side] : {std::pair("RightHalf", 1.0f), std::pair("LeftHalf", -1.0f)}) {
        // The pivot sits 0.4 to the side and the model is shifted back by as much. The half
        // therefore stands exactly where the whole goose stood until the pivot turns.
        const Vec3 hinge(0.4f * side, 0, 0);
        SceneObject& half = goose.AddChild(name, hinge);
        ShowMesh(half.AddChild("Model", -hinge), GooseModel::Half(side));
        half.SetActive(false);
    }
    Model burnt;
    burnt.Add(GooseModel::Whole({Palette::Charcoal, Palette::Ink, Palette::Brown, Palette::Cocoa}));
    burnt.Sphere(0.1f, Palette::White, 6).Glow().At(0.19f, 2, 0.56f).MirrorX();
    AddModel(goose, "Burnt", burnt).SetActive(false);
    AddModel(goose, "Skeleton", GooseModel::Skeleton()).SetActive(false);
    AddModel(goose, "Sparks", Sparks(), {0, 1, 0}).SetActive(false);
    AddModel(goose, "Feathers", LooseFeathers()).SetActive(false);
}

// Adds its tracks to the clip it is given and returns that same clip. From a height of 0.3 the
// feathers rise to 1.1 by 30% of the clip and sink to 0.1 at its end.
Clip& ScatterFeathers(Clip& clip, float fromHeight) {
    return clip.Show("Feathers", {{0, true}})
        .Stretch("Feathers", {{0, Vec3(0.4f)}, {0.5f, Vec3(1.7f), Ease::OutCubic}})
        .Move("Feathers", {{0, {0, fromHeight, 0}},
                           {0.3f, {0, fromHeight + 0.8f, 0}, Ease::OutQuad},
                           {1, {0, 0.1f, 0}, Ease::InOutSine}})
        .Spin("Feathers", {0, 50, 0});
}

Clip Land() {
    return Clip("Land", 0.22f).Stretch(All, {{0, Vec3(1)}, {0.3f, {1.2f, 0.72f, 1.15f}}, {1, Vec3(1), Ease::OutBack}});
}

Clip Crushed() {
    Clip clip("Crushed", DeathSeconds);
    // Key times are shares of the clip. The figure is pressed to 4% of its height within 0.06,
    // stays flat until 0.5, springs up to 20% and settles at 7%. The limbs have fixed turns, so
    // they are already splayed when the flattening starts.
    clip.Stretch(All, {{0, Vec3(1)},
                       {0.06f, {1.6f, 0.04f, 1.5f}},
                       {0.5f, {1.6f, 0.04f, 1.5f}},
                       {0.62f, {1.35f, 0.2f, 1.3f}, Ease::OutQuad},
                       {0.85f, {1.5f, 0.07f, 1.4f}, Ease::OutBounce}})
        .Move(All, Vec3(0, 0.03f, 0))
        .Turn(Neck, Vec3(75, 0, 0))
        .Turn(Head, Vec3(0, 80, 0))
        .Turn(Jaw, Vec3(30, 0, 0))
        .Turn(RightLeg, Vec3(50, 0, 60))
        .Turn(LeftLeg, Vec3(50, 0, -60));
    TurnWings(clip, {{0, {0, -85, 80}}});
    return CrossEyes(ScatterFeathers(clip, 0.3f));
}

Clip Sliced() {
    Clip clip("Sliced", DeathSeconds);
    clip.Show(All, {{0, false}});
    // The sign of the side mirrors the motion: the right half slides to +X and tips by -84
    // degrees, the left half does the opposite, so both fall outwards. They part first and tip
    // only from 0.25 on.
    for (const auto& [half, side] : {std::pair("RightHalf", 1.0f), std::pair("LeftHalf", -1.0f)}) {
        clip.Show(half, {{0, true}})
            .Move(half, {{0, Vec3(0)}, {0.08f, {0.1f * side, 0, 0.12f * side}, Ease::OutQuad}})
            .Turn(half, {{0.25f, Vec3(0)}, {0.9f, {0, 0, -84 * side}, Ease::OutBounce}});
    }
    return ScatterFeathers(clip, 1);
}

Clip Electrocuted() {
    constexpr float Shock = 0.66f;  // The share of the clip for which the current flows.
    // Skeleton and burnt goose switch at the same key times, so just one of them is visible at a
    // time; move a key in one track and the other must follow. Both are at height 0.3 when the
    // current stops at 0.66, which avoids a jump as the burnt goose takes over for good.
    return Clip("Electrocuted", DeathSeconds)
        .Show(All, {{0, false}})
        .Show("Skeleton", {{0, true}, {0.17f, false}, {0.25f, true}, {0.42f, false}, {0.5f, true}, {Shock, false}})
        .Show("Burnt", {{0, false}, {0.17f, true}, {0.25f, false}, {0.42f, true}, {0.5f, false}, {Shock, true}})
        .Show("Sparks", {{0, true}, {Shock, false}})
        .Move("Skeleton", Vec3(0, 0.3f, 0))
        .Swing("Skeleton", {5, 0, 9}, 13)
        .Spin("Sparks", {0, 0, 700})
        .Pulse("Sparks", Vec3(0.2f), 11)
        .Move("Burnt", {{Shock, {0, 0.3f, 0}}, {1, {0, 0.42f, 0}}})
        .Turn("Burnt", {{Shock + 0.06f, Vec3(0)}, {1, {0, 0, 88}, Ease::OutBounce}});
}

AnimatorGraph Graph() {
    AnimatorGraph graph;
    graph.State(GooseClips::Idle());
    graph.State(GooseClips::Run()).SpeedFrom("RunSpeed");
    graph.Blend("Jump", "JumpDir", {{-1, GooseClips::Glide()}, {0, GooseClips::Flap()}});
    graph.State(Land());
    // The trigger bears the name of the clip. The change is instant because a fade would mix the
    // living figure with its doubles.
    for (const std::shared_ptr<AnimationClip> death : {Crushed(), Sliced(), Electrocuted()}) {
        graph.State(death);
        graph.FromAny(death->name).On(death->name).Instant();
    }
    // The deaths have no transition of their own to leave by; the goose gets out of them through
    // the triggers that work from any state, of which this one leads back to standing.
    graph.FromAny("Idle").On("Reset").Instant();
    graph.FromAny("Jump").On("Jumping").Fade(0.06f);
    graph.FromAny("Land").On("Landed").Fade(0.05f);
    // The conditional way out of the landing is listed before the unconditional one, so that a
    // goose still running goes on to "Run" and not to "Idle".
    graph.Transition("Land", "Run").If("Run");
    graph.Transition("Land", "Idle");
    graph.Switch("Idle", "Run", "Run");
    return graph;
}

void AddShadow(SceneObject& goose) { AddBlobShadow(goose, 1).radius = {0.8f, 1.05f}; }

}  // namespace

Animator& AddGooseActor(SceneObject& parent) {
    SceneObject& goose = AddGoose(parent);
    AddStandIns(goose);
    AddShadow(goose);
    Animator& animator = goose.AddComponent<Animator>();
    animator.graph = Graph();
    return animator;
}

SceneObject& AddKnockedOutGoose(SceneObject& parent) {
    SceneObject& goose = AddGoose(parent, "KnockedOutGoose");
    AddBlobShadow(*goose.Find(Body), 1);

    Model stars;
    stars.Extrude(Model::StarOutline(0.16f, 0.07f), 0.05f, Palette::Yellow).Glow().At(0, 0, 0.48f).Around(4);
    AddModel(*goose.Find(Head), "Stars", stars, {0, 0.45f, 0});
    // The stars hang on the head joint, so the path has to start with it; they circle while
    // following the head's own sway.
    goose.AddComponent<Animator>().graph.State(GooseClips::Dazed().Spin(std::string(Head) + "/Stars", {0, 180, 0}));
    return goose;
}

}  // namespace Zavrik
