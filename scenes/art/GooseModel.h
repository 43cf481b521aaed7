#pragma once

#include "engine/graphics/Model.h"
#include "scenes/art/Palette.h"

/// What tells one goose from another.
struct GooseLook {
    Color feathers = Palette::White;
    Color wingTips = Palette::Cloud;
    Color beak = Palette::Orange;
    Color scarf = Palette::Red;
};

/// The goose: about 2 tall, standing on the origin and looking along +z. Each part is modelled around its own joint.
namespace GooseModel {

// Where each joint sits in the part that carries it. Wing and leg are the right ones; the left ones mirror them.
inline constexpr Vec3 BodyJoint{0, 0.78f, 0};
inline constexpr Vec3 NeckJoint{0, 0.14f, 0.34f};
inline constexpr Vec3 HeadJoint{0, 0.92f, 0.08f};
inline constexpr Vec3 JawJoint{0, 0, 0.2f};
inline constexpr Vec3 EyesJoint{0, 0.14f, 0.13f};
inline constexpr Vec3 ScarfJoint{0, 0.25f, -0.12f};
inline constexpr Vec3 WingJoint{0.4f, 0.16f, 0.22f};
inline constexpr Vec3 TailJoint{0, 0.14f, -0.52f};
inline constexpr Vec3 LegJoint{0.2f, 0.52f, -0.02f};
inline constexpr Vec3 FootJoint{0, -0.46f, 0};

Model Body(const GooseLook& look);
Model Neck(const GooseLook& look);
Model Head(const GooseLook& look);
Model Jaw(const GooseLook& look);
Model Eyes();
Model CrossedEyes();
Model ScarfEnds(const GooseLook& look);
Model Wing(const GooseLook& look);
Model Tail(const GooseLook& look);
Model Leg(const GooseLook& look);
Model Foot(const GooseLook& look);

/// The standing goose in one piece, for statues, crowds and icons.
Model Whole(const GooseLook& look = {});
/// What an electric shock shows: glowing bones, with the wings flung out.
Model Skeleton();
/// The standing goose cut down the middle, as a stage prop full of pink foam. `side` is 1 for right, -1 for left.
std::shared_ptr<Mesh> Half(float side, const GooseLook& look = {});

}  // namespace GooseModel
