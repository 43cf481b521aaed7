/*
 * Builds the checkpoint template: a chequered line across the lane, a pole with a lamp and a flag,
 * a beam of light, and a goose director who watches from the side. The Checkpoint component on the
 * root ties them together by holding the animators, the light, the particles and the sounds. Flag
 * and director have separate animators, so the director can cheer and settle again whatever the
 * flag is doing.
 */
#include "scenes/runner/CheckpointTemplate.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/Checkpoint.h"
#include "scenes/art/Effects.h"
#include "scenes/art/GooseClips.h"
#include "scenes/art/GooseRig.h"
#include "scenes/art/Palette.h"
#include "scenes/runner/Zones.h"
#include "scenes/runner/sets/FilmSet.h"

using namespace Palette;

namespace Zavrik {
namespace {
using namespace AnimationConsts;

const Vec3 PoleFoot(-2.7f, 0, 0);
const Vec3 LampPlace(-2.5f, 4.7f, 0);
// The director and the "Action" stars are both placed from this point and move together, but the
// "Cheer" confetti has a position of its own.
const Vec3 DirectorPlace(-3.2f, 0, 2.6f);

Model LineAndPole() {
    // Eight squares span the lane in two rows. Dark squares start at -3.5 squares and repeat every
    // 2, giving -3.5, -1.5, 0.5 and 2.5; the second row is shifted by one square to make the
    // chequer. They lie at 0.01, over the white at 0.004, so that the two surfaces don't flicker.
    constexpr float Square = LaneWidth / 8;
    Model model;
    model.Plane({LaneWidth, 2 * Square}, White).At(0, 0.004f, 0);
    model.Plane(Vec2(Square), Ink)
        .At(-3.5f * Square, 0.01f, -Square / 2)
        .Repeat(4, {2 * Square, 0, 0})
        .Repeat(2, {Square, 0, Square});
    model.CutCone(0.4f, 0.15f, 0.35f, Charcoal, 6).On(PoleFoot.x, 0, 0);
    model.Rod(PoleFoot, PoleFoot + Vec3(0, LampPlace.y, 0), 0.08f, White);
    model.CutCone(0.25f, 0.42f, 0.75f, Charcoal, 8).Top(Lamplight).Turn(0, 0, -152).At(LampPlace);
    return model;
}

Model Flag() {
    Model flag;
    flag.Extrude({{0, -0.45f}, {0, 0.45f}, {1.4f, 0}}, 0.05f, Green).Gradient(Lime);
    flag.Extrude(Model::StarOutline(0.24f, 0.11f), 0.08f, White).At(0.42f, 0, 0);
    return flag;
}

SceneObject& AddSpotlight(SceneObject& root) {
    Model light;
    // The beam runs on to 0.6 below the ground, which hides its open end; the disc after it draws
    // the pool of light.
    light.Tube({{LampPlace, 0.3f}, {{0.2f, -0.6f, 0}, 1.5f}}, Lamplight.WithAlpha(0.055f), 10);
    light.Disc(1.55f, Lamplight.WithAlpha(0.25f), 14).At(0, 0.03f, 0);
    return AddModel(root, "Spotlight", light, {}, Material::Glow());
}

Animator& AddDirector(SceneObject& root) {
    SceneObject& director = AddGoose(root, "Director", {Wood, Cocoa, Gold, Teal});
    director.SetLocalPosition(DirectorPlace).SetLocalEulerAngles({0, 115, 0});
    AddBlobShadow(director, 0.9f);
    Model outfit;
    outfit.Sphere(0.33f, Crimson, 8).Scale(1, 0.35f, 1).Turn(0, 0, 14).At(0, 0.3f, 0);
    outfit.Cylinder(0.04f, 0.12f, Crimson, 4).At(-0.03f, 0.44f, 0);
    outfit.CutCone(0.1f, 0.32f, 0.55f, White, 8).Top(Red).Turn(90, 0, 0).At(0, 0, 0.78f);
    // Hung from the head joint, the outfit follows the head through every clip. The joint must
    // exist, since the result of Find is used unchecked.
    AddModel(*director.Find(GooseJoint::Head), "Outfit", outfit);

    auto& animator = director.AddComponent<Animator>();
    animator.graph.State("Watch", GooseClips::Idle());
    animator.graph.State("Cheer", GooseClips::Cheer());
    animator.graph.FromAny("Cheer").On(ANIMATION_CLEAR);
    animator.graph.FromAny("Watch").On(ANIMATION_RESET);
    // A cheer ends by itself after 3, while the reset trigger can cut it short.
    animator.graph.Transition("Cheer", "Watch").After(3);
    return animator;
}

Animator& AddFlag(SceneObject& root) {
    AddModel(root, "Flag", Flag(), PoleFoot + Vec3(0, 1, 0));
    auto& animator = root.AddComponent<Animator>();
    animator.graph.State(
        Clip(ANIMATION_checkpoint_deactivate, 1).Turn("Flag", Vec3(0, 0, -35)).Stretch("Flag", Vec3(0.7f)));
    // The move counts from the flag's resting place, so it rises from 1 to 3.4 on a pole 4.7 high.
    // No transition links the two clips, so the switch has to come from outside the graph.
    animator.graph.State(
        Clip(ANIMATION_CHECKPOINT_ACTIVATE, 0.5f).Move("Flag", {{0, Vec3(0)}, {1, {0, 2.4f, 0}, Ease::OutBack}}));
    return animator;
}
}  // namespace

Checkpoint& CheckpointTemplate() {
    using namespace SoundsEnum;
    SceneObject& root = CreateTemplate("Checkpoint");
    ShowMesh(root, LineAndPole().Build());
    MakeZone(root, LayerName::Checkpoint, 1.2f).center.z = 0.3f;

    auto& checkpoint = root.AddComponent<Checkpoint>();
    checkpoint.animator = AddFlag(root);
    checkpoint._spotLight = AddSpotlight(root);
    checkpoint._directorAnimator = AddDirector(root);
    checkpoint._PsCheer = AddParticles(root, "Cheer", Effects::Confetti(), {-1.8f, 1, 4.5f});
    checkpoint._PsAction = AddParticles(root, "Action", Effects::Stars(Yellow), DirectorPlace + Vec3(1, 2, -0.4f));
    checkpoint._PsSpeed = AddParticles(root, "Speed", Effects::Stars(Cyan), {0, 4, 2});
    checkpoint._PsOneTake = AddParticles(root, "OneTake", Effects::Stars(Lime), {0, 3, 2});
    checkpoint._bonusSpeedPos = {-1.7f, 0.7f, -0.3f};
    // This lies 1.4 below the speed bonus, which keeps the two apart when both are earned.
    checkpoint._bonusOneTakePos = {-1.7f, -0.7f, -0.3f};
    checkpoint._sfxSpotLightOn = zavrik_CheckpointSpotlight1;
    // Assignment runs from right to left, so both fields get the same three sounds.
    checkpoint._sfxDirectorCheers = checkpoint._cheerSounds = {zavrik_Director1, zavrik_Director2, zavrik_Director3};
    return checkpoint;
}

}  // namespace Zavrik
