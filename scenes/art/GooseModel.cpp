#include "scenes/art/GooseModel.h"

using namespace Palette;

namespace GooseModel {
namespace {

/// A feather that grows from the origin towards -z, flat in x.
Model Feather(float length, float width, Color root, Color tip) {
    Model feather;
    feather
        .Lathe({{0, 0},
                {width * 0.8f, length * 0.18f},
                {width, length * 0.5f},
                {width * 0.6f, length * 0.86f},
                {0, length}},
               root, 6)
        .Gradient(tip)
        .Scale(0.42f, 1, 1)
        .Turn(-90, 0, 0);
    return feather;
}

/// Puts something modelled to face +x on both sides of the head.
Model OnBothSides(const Model& eye) {
    Model eyes;
    eyes.Add(eye).Turn(0, -28, 8).At(0.195f, 0, 0).MirrorX();
    return eyes;
}

Model Assemble(const GooseLook& look, const Model& eyes) {
    const Vec3 neck = BodyJoint + NeckJoint, head = neck + HeadJoint;
    Model goose;
    goose.Add(Body(look)).At(BodyJoint);
    goose.Add(Neck(look)).At(neck);
    goose.Add(ScarfEnds(look)).At(neck + ScarfJoint);
    goose.Add(Head(look)).At(head);
    goose.Add(Jaw(look)).At(head + JawJoint);
    goose.Add(eyes).At(head + EyesJoint);
    goose.Add(Wing(look)).At(BodyJoint + WingJoint).MirrorX();
    goose.Add(Tail(look)).At(BodyJoint + TailJoint);
    goose.Add(Leg(look)).At(LegJoint).MirrorX();
    goose.Add(Foot(look)).At(LegJoint + FootJoint).MirrorX();
    return goose;
}

}  // namespace

Model Body(const GooseLook& look) {
    Model body;
    body.Tube({{{0, 0.24f, -0.74f}, 0.04f},
               {{0, 0.12f, -0.55f}, 0.24f},
               {{0, 0.01f, -0.3f}, 0.39f},
               {{0, -0.02f, 0}, 0.45f},
               {{0, 0, 0.26f}, 0.42f},
               {{0, 0.03f, 0.48f}, 0.3f},
               {{0, 0.05f, 0.61f}, 0.1f}},
              look.feathers, 10);
    return body;
}

Model Neck(const GooseLook& look) {
    Model neck;
    neck.Tube({{{0, -0.12f, -0.04f}, 0.27f},
               {{0, 0.12f, 0.05f}, 0.2f},
               {{0, 0.34f, 0.06f}, 0.15f},
               {{0, 0.64f, 0}, 0.125f},
               {{0, 0.94f, 0.05f}, 0.145f}},
              look.feathers, 8);
    neck.Torus(0.18f, 0.07f, look.scarf, 8, 5).Scale(1, 1.25f, 1).Turn(8, 0, 0).At(0, 0.25f, 0.06f);
    return neck;
}

Model Head(const GooseLook& look) {
    Model head;
    head.Sphere(0.25f, look.feathers).Scale(0.96f, 0.96f, 1.12f).At(0, 0.08f, 0.04f);
    head.Tube({{{0, 0.04f, 0.2f}, 0.16f},
               {{0, 0, 0.36f}, 0.135f},
               {{0, -0.04f, 0.55f}, 0.1f},
               {{0, -0.06f, 0.62f}, 0.04f}},
              look.beak)
        .Scale(1, 0.66f, 1)
        .At(0, 0.07f, 0);
    head.Sphere(0.075f, look.beak, 6).At(0, 0.17f, 0.29f);
    const Model tuft = Feather(0.24f, 0.055f, look.feathers, look.feathers);
    head.Add(tuft).Turn(62, 0, 0).At(0, 0.27f, 0.04f);
    head.Add(tuft).Turn(30, 0, 0).At(0, 0.26f, -0.04f);
    return head;
}

Model Jaw(const GooseLook& look) {
    Model jaw;
    jaw.Tube({{{0, 0, 0}, 0.13f}, {{0, -0.03f, 0.2f}, 0.11f}, {{0, -0.04f, 0.36f}, 0.05f}}, Shade(look.beak, 0.1f))
        .Scale(1, 0.42f, 1)
        .At(0, -0.01f, 0);
    return jaw;
}

Model Eyes() {
    Model eye;
    eye.Sphere(0.068f, Ink, 8).Scale(0.6f, 1.15f, 0.9f).At(0.01f, 0, 0);
    eye.Sphere(0.022f, White, 4).Glow().At(0.042f, 0.03f, 0.012f);
    return OnBothSides(eye);
}

Model CrossedEyes() {
    Model eye;
    eye.Box({0.05f, 0.2f, 0.045f}, Ink).Turn(45, 0, 0).At(0.02f, 0, 0).MirrorZ();
    return OnBothSides(eye);
}

Model ScarfEnds(const GooseLook& look) {
    Model scarf;
    scarf.Sphere(0.085f, Shade(look.scarf, 0.1f), 6).At(0, 0, -0.03f);
    scarf.Add(Feather(0.46f, 0.09f, look.scarf, look.scarf)).Turn(0, 0, 70).Turn(10, -20, 0).MirrorX();
    return scarf;
}

Model Wing(const GooseLook& look) {
    Model wing;
    wing.Add(Feather(0.66f, 0.24f, look.feathers, look.feathers)).Turn(-4, 0, 0).At(0.03f, -0.07f, 0.12f);
    wing.Add(Feather(0.72f, 0.11f, look.feathers, look.wingTips)).Turn(8, 5, 0).At(0.02f, 0.02f, -0.16f);
    wing.Add(Feather(0.64f, 0.11f, look.feathers, look.wingTips)).Turn(0, 2, 0).At(0.03f, -0.07f, -0.16f);
    wing.Add(Feather(0.54f, 0.1f, look.feathers, look.wingTips)).Turn(-8, 2, 0).At(0.04f, -0.16f, -0.14f);
    return wing;
}

Model Tail(const GooseLook& look) {
    Model feather;
    feather.Add(Feather(0.5f, 0.12f, look.feathers, look.wingTips)).Turn(0, 0, 90);
    Model tail;
    tail.Add(feather).Turn(42, 0, 0);
    tail.Add(feather).Scale(0.88f).Turn(32, -28, 0).At(0.04f, 0, 0).MirrorX();
    return tail;
}

Model Leg(const GooseLook& look) {
    Model leg;
    leg.Sphere(0.14f, look.feathers, 6).Scale(1, 1.2f, 1.1f).At(0, -0.04f, 0);
    leg.Tube({{{0, -0.1f, 0}, 0.05f}, {{0, -0.27f, -0.03f}, 0.055f}, {FootJoint, 0.045f}}, look.beak, 5);
    return leg;
}

Model Foot(const GooseLook& look) {
    Model foot;
    foot.Extrude({{-0.05f, -0.08f},
                  {-0.19f, 0.3f},
                  {-0.08f, 0.27f},
                  {0, 0.38f},
                  {0.08f, 0.27f},
                  {0.19f, 0.3f},
                  {0.05f, -0.08f}},
                 0.06f, look.beak)
        .Turn(90, 0, 0)
        .At(0, -0.03f, 0);
    return foot;
}

Model Whole(const GooseLook& look) { return Assemble(look, Eyes()); }

Model Skeleton() {
    constexpr float Bone = 0.04f;
    const Vec3 skull = BodyJoint + NeckJoint + HeadJoint + Vec3(0, 0.08f, 0.04f);
    Model bones;
    bones.Tube({{{0, 1.15f, -0.8f}, 0.02f}, {{0, 0.98f, -0.4f}, Bone}, {{0, 1.02f, 0.3f}, Bone}, {skull, Bone}}, White,
               4);
    bones.Torus(0.27f, 0.035f, White, 8, 3).Turn(90, 0, 0).At(0, 0.74f, -0.3f).Repeat(4, {0, 0, 0.19f});
    bones.Sphere(0.07f, White, 4).At(0, 1.2f, 0.34f).Repeat(3, {0, 0.16f, 0.03f});
    bones.Sphere(0.2f, White, 8).At(skull);
    bones.Cone(0.1f, 0.4f, White, 4).Turn(80, 0, 0).At(skull + Vec3(0, 0.03f, 0.34f));
    bones.Sphere(0.08f, Ink, 6).At(skull + Vec3(0.15f, 0.04f, 0.05f)).MirrorX();
    bones.Tube({{{0, 1, 0.2f}, Bone}, {{0.5f, 1.1f, 0.1f}, Bone}, {{0.8f, 1.5f, 0.1f}, Bone}}, White, 4).MirrorX();
    for (const Vec3& tip : {Vec3(0.8f, 1.85f, 0), Vec3(1.05f, 1.72f, 0), Vec3(1.12f, 1.48f, 0)}) {
        bones.Rod({0.8f, 1.5f, 0.1f}, tip, 0.025f, White, 3).MirrorX();
    }
    bones.Tube({{{0.1f, 0.55f, 0}, Bone}, {{0.36f, 0.1f, 0}, Bone}, {{0.46f, 0.05f, 0.3f}, Bone}}, White, 4).MirrorX();

    Model skeleton;
    skeleton.Add(bones).Glow();
    return skeleton;
}

std::shared_ptr<Mesh> Half(float side, const GooseLook& look) {
    // The other half is pressed flat onto the cut, which it then fills exactly.
    const std::shared_ptr<Mesh> mesh = Assemble(look, CrossedEyes()).Build();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        if (mesh->vertices[i].x * side >= 0 && mesh->normals[i].x * side >= 0) continue;
        if (mesh->vertices[i].x * side > 0.001f) continue;
        mesh->vertices[i].x = 0;
        mesh->normals[i] = Vec3(0);
        mesh->colors[i] = Pink;
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace GooseModel
