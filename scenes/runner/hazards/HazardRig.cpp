/*
 * Gives an obstacle's template the parts that all hazards share, and wires its clip to them. The
 * constructor adds the animator and the score zone, and the builders then add a frame, a mover,
 * perhaps a burst, and last the clip. At play the clip moves the child named Mover, and its events
 * reach the listeners set up here.
 */
#include "scenes/runner/hazards/HazardRig.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "minigames/runner/ObstacleAnimationModifier.h"
#include "minigames/runner/ObstacleBase.h"
#include "scenes/Colliders.h"
#include "scenes/art/Palette.h"
#include "scenes/runner/Zones.h"
#include "scenes/runner/hazards/HazardModels.h"
#include "scenes/runner/sets/FilmSet.h"

namespace Zavrik {
namespace {
/// How close a running goose must come to what hurts.
constexpr float NearMissReach = 0.55f;
/// Beyond the hazard by a goose's length.
constexpr float ScoreGap = 1.1f;

Model FloorMark(float depth) {
    constexpr float Border = 0.26f;
    Model mark;
    mark.Plane({LaneWidth, depth}, Palette::Charcoal).At(0, 0.004f, 0);
    // The stripes face -z, so they are laid flat, and they adjoin the dark floor without overlap:
    // at a depth of 1.4 they run from 0.7 to 0.96 on either side.
    mark.Add(WarningStripes(LaneWidth, Border, Palette::Yellow, Palette::Ink))
        .Turn(90, 0, 0)
        .At(0, 0.004f, (depth + Border) / 2)
        .MirrorZ();
    return mark;
}
}  // namespace

// The animator is made through root, so root must stay declared before _animator.
HazardRig::HazardRig(ObstacleBase& obstacle, float depth)
    : root(obstacle.Object()), _obstacle(obstacle), _animator(root.AddComponent<Animator>()), _depth(depth) {
    obstacle.animator = _animator;
    // At a depth of 1.4 the zone starts 1.8 past the hazard's middle, so the goose is through
    // before it is paid.
    obstacle.scoreTrigger = AddZone(root, LayerName::ScoreTrigger, depth / 2 + ScoreGap, 0.5f);
}

void HazardRig::AddFrame(const Model& model) {
    Model frame = FloorMark(_depth);
    frame.Add(model);
    ShowMesh(root, frame.Build());
}

SceneObject& HazardRig::AddMover(const Model& model, Vec3 position, const char* layer, Vec2 size, Vec2 center) {
    SceneObject& mover = AddModel(root, Mover, model, position);
    AddKinematicBody(mover);
    // Both boxes are children of the mover, so they follow the clip.
    SceneObject& solid = mover.AddChild("Solid").SetLayer(LayerOf(layer));
    AddBoxCollider(solid, {size, _depth}, {center, 0});
    // The reach is added on both sides of each axis: a box of 2 by 1.5 by 1.4 gets a near-miss box
    // of 3.1 by 2.6 by 2.5.
    AddBoxTrigger(mover.AddChild("NearMiss").SetLayer(LayerOf(LayerName::DamageLayer)),
                  Vec3(size, _depth) + 2 * NearMissReach, {center, 0});

    // The modifier sits on the object with the lethal box. A clip without Falling and Landed
    // leaves its layer alone.
    auto& modifier = solid.AddComponent<ObstacleAnimationModifier>();
    modifier.modifyingLayer = LayerName::Crusher;
    _obstacle.animationModifier = modifier;
    _animator.OnClipEvent(HazardEvent::Noise).AddListener(modifier, &ObstacleAnimationModifier::MakeNoise);
    _animator.OnClipEvent(HazardEvent::Falling).AddListener(modifier, &ObstacleAnimationModifier::ChangeLayer);
    _animator.OnClipEvent(HazardEvent::Landed).AddListener(modifier, &ObstacleAnimationModifier::ChangeLayerBack);
    return mover;
}

void HazardRig::AddBurst(ParticleSettings settings, Vec3 position) {
    ParticleSystem& particles = AddParticles(root, "Burst", std::move(settings), position);
    auto& player = particles.Object().AddComponent<ObstacleParticlePlayer>();
    player._particleObj = particles;
    // Nothing shows unless the clip also has a Burst event.
    _animator.OnClipEvent(HazardEvent::Burst).AddListener(player, &ObstacleParticlePlayer::ParticleOn);
}

// The obstacle keeps only the name of the state that the graph makes for the clip.
void HazardRig::SetClip(const Clip& clip) { _obstacle.animationName = _animator.graph.State(clip).name; }

}  // namespace Zavrik
