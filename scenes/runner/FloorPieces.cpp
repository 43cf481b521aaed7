/*
 * Builds the templates of the trampoline and the two conveyor belts, and the bare fixture from
 * which the belts and the pieces of a set change start. Model, trigger zone and animation are put
 * together here, while the reaction of the goose is left to the attached components. The jump
 * length and the belt factor are shared with BuildGoose, which keeps what is drawn in step with
 * how the goose moves.
 */
#include "scenes/runner/FloorPieces.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "minigames/runner/FloorConveyor.h"
#include "minigames/runner/ObstacleBase.h"
#include "scenes/art/Palette.h"
#include "scenes/runner/Zones.h"
#include "scenes/runner/sets/FilmSet.h"

using namespace Palette;

namespace Zavrik {
namespace {
// The outline is drawn upright with its tip at y 0.4; the turn about X lays it flat, with the tip
// along +Z.
Model Chevron(float halfWidth, Color color) {
    Model chevron;
    chevron
        .Cutout(
            {{-halfWidth, -0.4f}, {-halfWidth, -0.1f}, {0, 0.4f}, {halfWidth, -0.1f}, {halfWidth, -0.4f}, {0, 0.1f}},
            color)
        .Turn(90, 0, 0)
        .Glow();
    return chevron;
}

Model Belt(const ThemeRow& theme) {
    Model belt;
    belt.Plane({LaneWidth - 0.6f, BeltLength}, Ink).At(0, 0.004f, 0);
    belt.Box({0.3f, 0.22f, BeltLength}, theme.frame, 0.05f).On(LaneWidth / 2 - 0.15f, 0, 0).MirrorX();
    // The plates cover 2.25 to 3.15 from the middle and stand higher than the arrows, which can so
    // appear and vanish beneath them.
    belt.Box({LaneWidth - 0.6f, 0.04f, 0.9f}, Silver).On(0, 0, BeltLength / 2 - 0.3f).MirrorZ();
    return belt;
}
}  // namespace

ObstacleBase& FixtureTemplate(std::string tag) {
    auto& fixture = CreateTemplate(std::move(tag)).AddComponent<ObstacleBase>();
    fixture.addScore = false;
    return fixture;
}

ObstacleBase& TrampolineTemplate(const ThemeRow& theme, const Model& hurdle) {
    // Like a faller, it plays its clip when the goose enters its trigger.
    auto& trampoline = CreateTemplate(PieceTag(theme.name, PieceKind::Trampoline)).AddComponent<Obstacle_Faller>();
    trampoline.addScore = false;
    trampoline._canRetrigger = true;
    trampoline.sound = SoundsEnum::zavrik_Obstacles_Spring;
    SceneObject& root = trampoline.Object();
    MakeZone(root, LayerName::PowerUp, 0.5f);

    Model pad;
    pad.Torus(1.3f, 0.2f, Lime, 12, 5).Stripes(White, 12).At(0, 0.18f, 0);
    pad.Cylinder(1.25f, 0.16f, Navy, 12).On(0, 0, 0);
    pad.Add(Chevron(0.6f, Yellow)).At(0, 0.17f, -0.3f).Repeat(2, {0, 0, 0.65f});
    AddModel(root, "Pad", pad);
    // With a jump of 8 the hurdle stands at 3.6, a little before the top of the arc.
    AddBlobShadow(AddModel(root, "Hurdle", hurdle, {0, 0, JumpLength / 2 - 0.4f}), 1).radius = {2.6f, 1.1f};

    auto& animator = root.AddComponent<Animator>();
    trampoline.animator = animator;
    trampoline.animationName = "Bounce";
    animator.graph.State(Clip("Bounce", 0.7f)
                             .Stretch("Pad", {{0, Vec3(1)}, {0.12f, {0.85f, 4, 0.85f}}, {1, Vec3(1), Ease::OutElastic}})
                             .Event(0.02f, "Spring"));
    animator.OnClipEvent("Spring").AddListener(trampoline, &ObstacleBase::PlaySound);
    return trampoline;
}

ObstacleBase& BeltTemplate(PieceKind kind, const ThemeRow& theme) {
    constexpr float Speed = 1, Pitch = 1.3f;
    const bool ahead = kind == PieceKind::BeltAhead;
    ObstacleBase& belt = FixtureTemplate(PieceTag(theme.name, kind));
    SceneObject& root = belt.Object();
    ShowMesh(root, Belt(theme).Build());
    // The origin is the middle of the belt, so the zone runs from -3 to 3.
    SceneObject& zone = AddZone(root, LayerName::Conveyor, -BeltLength / 2, BeltLength).Object();
    zone.AddComponent<FloorConveyor>()._speed = ahead ? Speed : -Speed;

    // The arrows slide by one place, at the pace at which the goose is carried, from under one end plate to the other.
    Model arrows;
    arrows.Add(Chevron(1.5f, ahead ? Lime : Coral)).At(0, 0.014f, -2 * Pitch).Repeat(4, {0, 0, Pitch});
    // Turning the parent lets one clip serve both belts: for BeltBack, its local +Z runs
    // backwards.
    SceneObject& facing = root.AddChild("Facing").SetLocalEulerAngles({0, ahead ? 0 : 180, 0});
    // 1.3 / (1 * 2.25) gives a loop of about 0.58 s. The arrows go from -2.6, -1.3, 0 and 1.3 to
    // -1.3, 0, 1.3 and 2.6, so three places match when the loop restarts and the fourth change is
    // hidden by the plates.
    const float seconds = Pitch / (Speed * BeltFactor);
    Animate(AddModel(facing, "Arrows", arrows),
            Clip("Roll", seconds).Loop().Move("", {{0, Vec3(0)}, {1, {0, 0, Pitch}}}));
    return belt;
}

}  // namespace Zavrik
