/*
 * Builds the knives and effects as templates, objects that the game copies while it runs. A knife
 * is a kinematic body with a scaled model, two colliders on different layers and two trails that
 * start switched off, all handed to its ThrowObjectController. The effects mostly go through
 * EffectTemplate, which makes their particles play on enabling and gives each a time after which
 * it is removed. The miss effect adds an animated cross whose clip reports its end to a
 * controller.
 */
#include "scenes/target_hit/Knives.h"

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "app/audio/SoundsEnum.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Text.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "scenes/BonusText.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "ui/widgets/FloatingText.h"

using namespace Palette;

namespace TargetHit {

namespace {
// The name is looked up among the layers that RegisterResources registers for this scene, so
// registration has to come before a knife is built.
int LayerOf(const char* name) { return ScenePhysicsSettings::NameToLayer(SceneNames::TargetHitSceneName, name); }

/// The blade points up, along +y, from a handle below the origin.
Model KnifeModel(bool cleaver) {
    Model knife;
    if (cleaver) {
        knife.Extrude({{-0.05f, 0}, {0.34f, 0}, {0.34f, 0.72f}, {0.2f, 0.8f}, {-0.05f, 0.8f}}, 0.05f, Silver)
            .Gradient(White);
        knife.Cylinder(0.05f, 0.04f, Steel, 6).On(0.26f, 0.66f, 0).Turn(90, 0, 0);
    } else {
        knife.Extrude({{-0.06f, 0}, {0.1f, 0}, {0.08f, 0.45f}, {0, 0.75f}, {-0.06f, 0.5f}}, 0.04f, Silver)
            .Gradient(White);
    }
    knife.Box({0.22f, 0.06f, 0.1f}, Steel).At(0.02f, 0, 0);
    knife.Box({0.1f, 0.4f, 0.09f}, cleaver ? Charcoal : Crimson, 0.02f).At(0.02f, -0.22f, 0);
    // Two rivets, at y -0.14 and -0.3. Both lie within the handle, which reaches from -0.42 to
    // -0.02.
    knife.Cylinder(0.025f, 0.1f, Gold, 5).At(0.02f, -0.14f, 0).Turn(90, 0, 0).Repeat(2, {0, -0.16f, 0});
    return knife;
}

TrailRenderer& AddTrail(SceneObject& knife, const char* name, Color color, float width) {
    auto& trail = knife.AddChild(name, {0, 0.3f, 0}).AddComponent<TrailRenderer>();
    trail.time = 0.25f;
    trail.startWidth = width;
    trail.endWidth = 0;
    trail.startColor = color;
    trail.endColor = color.WithAlpha(0);
    // The trail's object starts inactive, so a copied knife draws no trail until that object is
    // switched on.
    trail.Object().SetActive(false);
    return trail;
}

// Each box sits on a child of its own because a layer belongs to an object, and one knife needs
// boxes on two layers. The box is centred 0.15 above the knife's origin: a height of 1.3 reaches
// from -0.5 to 0.8.
BoxCollider& AddBox(SceneObject& knife, const char* name, const char* layer, Vec3 size, bool isTrigger) {
    SceneObject& holder = knife.AddChild(name);
    holder.SetLayer(LayerOf(layer));
    auto& box = holder.AddComponent<BoxCollider>();
    box.size = size;
    box.center = {0, 0.15f, 0};
    box.isTrigger = isTrigger;
    return box;
}

/// An effect whose copies play at once and then remove themselves.
SceneObject& EffectTemplate(const char* name, std::initializer_list<ParticleSettings> bursts, float seconds,
                            Vec3 offset = {}) {
    SceneObject& effect = CreateTemplate(name);
    // Each burst is taken by value because the elements of an initializer list are const, and
    // playOnEnable has to be set on it.
    for (ParticleSettings burst : bursts) {
        burst.playOnEnable = true;
        AddParticles(effect, "Burst", burst, offset);
    }
    // The time counts for the whole effect, so it should outlast the longest particle lifetime. A
    // shorter one would cut the burst off in sight.
    effect.AddComponent<TimedRemoval>().seconds = seconds;
    return effect;
}
}  // namespace

// Everything on the knife is set here except failVFX. BuildPlay fills that in later, since the
// splash depends on the controller's killY.
ThrowObjectController& KnifeTemplate(bool cleaver) {
    SceneObject& knife = CreateTemplate(cleaver ? "Cleaver" : "Knife");
    auto& body = knife.AddComponent<PhysicsBody>();
    // While the body is kinematic, gravity and collisions do not move it. The angular drag of 0
    // then lets a spin keep its rate once the body is set free.
    body.isKinematic = true;
    body.angularDrag = 0;
    body.maxAngularVelocity = 40;
    auto& controller = knife.AddComponent<ThrowObjectController>();
    // Only the model is scaled, so the colliders and trails keep the sizes given here. The knife's
    // tip comes to 0.75 * 1.8 = 1.35 above the origin, the cleaver's to 0.8 * 1.6 = 1.28.
    AddModel(knife, "Blade", KnifeModel(cleaver)).SetLocalScale(cleaver ? 1.6f : 1.8f);
    controller.hitCollider = AddBox(knife, "HitBox", KnifeLayer, {0.3f, 1.3f, 0.3f}, false);
    // A trigger, unlike the solid hit box, and on the layer that still meets the ground. Its upper
    // end is at 0.15 + 0.6 = 0.75, just where FallPoint stands.
    controller.fallCollider = AddBox(knife, "FallBox", KnifeFallLayer, {0.25f, 1.2f, 0.25f}, true);
    controller.fallPoint = knife.AddChild("FallPoint", {0, 0.75f, 0});
    controller.baseTrailVFX = AddTrail(knife, "Trail", White.WithAlpha(0.7f), 0.25f).Object();
    // The glitter is a child of this trail's object, so switching the trail on or off does the
    // same to the glitter.
    controller.specialTrailVFX = AddTrail(knife, "SpecialTrail", Gold, 0.45f).Object();
    // A golden knife glitters all the way.
    AddParticles(*controller.specialTrailVFX, "Glitter",
                 {.worldSpace = true,
                  .rate = 40,
                  .shape = EmitterShape::Sphere(0.3f),
                  .lifetime = {0.3f, 0.6f},
                  .speed = {0.2f, 0.8f},
                  .size = {0.15f, 0.3f},
                  .spin = {-200, 200},
                  .colors = {Gold, Yellow, White},
                  .sizeOverLife = Curve::Linear(1, 0),
                  .look = ParticleLook::Star});
    controller.spinSpeed = cleaver ? Vec2{90, 180} : Vec2{200, 400};

    controller._soundKnifePierces = {SoundsEnum::throwhit_knife_knifePierce01,
                                     SoundsEnum::throwhit_knife_knifePierce02};
    controller._soundKnifeWooshes = {SoundsEnum::throwhit_knife_knifeWoosh01, SoundsEnum::throwhit_knife_knifeWoosh02};
    controller._soundKnifePierceSpecial = SoundsEnum::throwhit_knife_KnifePierceSpecial;
    controller._soundKnifeWooshSpecial = SoundsEnum::throwhit_knife_knifeWooshSpecial;
    controller._soundKnifeMagnetAttract = SoundsEnum::throwhit_knife_KnifeMagnetPull;
    return controller;
}

// The colour for a doubled score wins over the one for a high score: 5 gives a gold "+5", but
// doubled an orange "+5 x2". The number is the plain score, not the product, so a doubled 3 reads
// "+3 x2" and not "+6".
SceneObject& ScoreTextTemplate(int score, bool doubled) {
    FloatingText& text = BonusTextTemplate(doubled ? 1.1f : 0.9f, {0, 2.2f, 0}, 0.9f);
    text.TextColor = doubled ? Orange : score >= 5 ? Gold : White;
    const std::string words = fmt::format("+{}{}", score, doubled ? " x2" : "");
    text.Object().GetComponent<Text>()->SetText(words);
    return text.Object();
}

SceneObject& MultiplyTemplate() {
    ParticleSettings stars = Effects::Stars(Gold, 6);
    stars.speed = {2, 4};
    return EffectTemplate("MultiplyStars", {stars}, 1.2f);
}

SceneObject& PerfectTemplate() {
    ParticleSettings confetti = Effects::Confetti(30);
    confetti.speed = {5, 10};
    return EffectTemplate("Bullseye", {confetti, Effects::Stars(Yellow, 12)}, 2);
}

SceneObject& PoofTemplate() {
    ParticleSettings smoke = Effects::Dust(0.2f);
    smoke.shape = EmitterShape::Sphere(0.3f);
    smoke.colors = {Cloud, Silver, White};
    return EffectTemplate("Poof", {smoke, Effects::Sparks(Silver, 8)}, 1.2f);
}

// `killDepth` is a positive distance, and the parts of the effect are raised by it. For a depth of
// 6, an effect placed at y -6 has its splash at y 0 and its cross at 1.5.
SceneObject& FailTemplate(float killDepth) {
    ParticleSettings splash = Effects::Sparks(Sky, 22);
    splash.look = ParticleLook::Disc;
    splash.shape = EmitterShape::Cone(35, 0.3f);
    splash.speed = {4, 8};
    splash.size = {0.15f, 0.35f};
    splash.gravity = 18;
    splash.lifetime = {0.6f, 0.9f};
    // A single particle that stands still and spreads: its size grows from 3 * 0.2 = 0.6 to 3
    // within 0.6 seconds.
    ParticleSettings ring = {.duration = 0.1f,
                             .loop = false,
                             .burst = 1,
                             .lifetime = 0.6f,
                             .speed = 0,
                             .size = 3,
                             .colors = {White},
                             .sizeOverLife = Curve::Linear(0.2f, 1),
                             .look = ParticleLook::Ring};
    // The knife counts as lost well below the water, but the splash belongs on it.
    SceneObject& fail = EffectTemplate("Miss", {splash, ring}, 3, {0, killDepth, 0});
    Model cross;
    cross.Box({1.6f, 0.35f, 0.1f}, Red, 0.05f).Turn(0, 0, 45);
    cross.Box({1.6f, 0.35f, 0.1f}, Red, 0.05f).Turn(0, 0, -45);
    // The clip's tracks find this child by its name, so "Cross" has to read the same here and in
    // both tracks.
    SceneObject& mark = AddModel(fail, "Cross", cross, {0, killDepth + 1.5f, 0});
    fail.AddComponent<FailVFXController>();
    // The controller must be on the object before this statement, because the listener fetches it
    // with GetComponent. The event at the clip's end calls OnComplete, while the removal after 3
    // seconds from EffectTemplate stays in place.
    Animate(fail, Clip("Fail", 0.8f)
                      .Stretch("Cross", {{0, Vec3(0.2f)}, {0.25f, Vec3(1.2f), Ease::OutBack}, {1, Vec3(1)}})
                      .Fade("Cross", {{0, 1}, {0.6f, 1}, {1, 0}})
                      .Event(1, "OnComplete"))
        .OnClipEvent("OnComplete")
        .AddListener(fail.GetComponent<FailVFXController>(), &FailVFXController::OnComplete);
    mark.SetLocalScale(1);
    return fail;
}

}  // namespace TargetHit
