/*
 * Builds the two templates the flock is made of: a player object with its controller, and a pooled
 * item that carries the collider, the body and the looks. One item holds a mother goose, three
 * goslings and four shielded figures at once, all under a single "Figure", and
 * PlayerItemVisualSwitcher is handed references to them. ItemTemplate sets up the physics first
 * and then calls AddLooks, whose Rider reads the item's body in each frame to lean that figure.
 * Inside AddLooks the order matters, because the shared blinking material must be handed out
 * before the shields join the figure.
 */
#include "scenes/tray/Flock.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/tray/player/PlayerController.h"
#include "minigames/tray/player/PlayerItem.h"
#include "minigames/tray/player/PlayerItemVisualSwitcher.h"
#include "scenes/Colliders.h"
#include "scenes/art/GooseClips.h"
#include "scenes/art/GooseRig.h"
#include "scenes/tray/Course.h"
#include "scenes/tray/TrayEffects.h"
#include "ui/widgets/EffectsPool.h"

using namespace Palette;

namespace TrayGame {

namespace {
constexpr float GooseScale = 4.4f;

/// Leans an item into its jumps, and has a goose on it beat her wings in the air.
class Rider : public Component {
public:
    Ref<PlayerItem> item;
    Ref<ClipPlayer> goose;

    void OnFrame() override {
        constexpr float DegreesPerSpeed = 0.3f;
        constexpr float TurnRate = 18;
        const float climb = item->ItemRigidBody().velocity.y;
        // The lean is proportional to vertical speed: climbing at 50 gives 15 degrees, falling at
        // 50 gives -15.
        const Quat lean = Euler(0, 0, climb * DegreesPerSpeed);
        // Covers a share of the remaining angle in each frame, 18 / 60 = 0.3 at 60 frames per
        // second, so the lean eases in instead of snapping.
        Object().SetLocalRotation(Slerp(Object().LocalRotation(), lean, TurnRate * Time::Delta()));
        // The figure hangs ItemRadius below the item's centre, so this tests the height of the
        // tray's underside, not of the body.
        const bool isFlying = Object().Position().y > 1;
        if (goose->IsActiveAndEnabled()) goose->Play(!isFlying ? "Idle" : climb > 0 ? "Flap" : "Glide");
    }
};

Model TrayModel(float radius, Color color) {
    Model tray;
    // The points are radius and height. For a radius of 4 the foot is 3.2 wide, the rim reaches 4
    // at height 1, and the inner floor lies at 0.45, which is why riders are placed at 0.4.
    tray.Lathe({{0, 0}, {radius * 0.8f, 0}, {radius, 1}, {radius * 0.85f, 1}, {radius * 0.72f, 0.45f}, {0, 0.45f}},
               color, 10);
    return tray;
}

ClipPlayer& AddMother(SceneObject& head) {
    Model tray = TrayModel(4, Gold);
    tray.Torus(1.1f, 0.25f, Orange, 8, 4).At(0, 1, 4).MirrorZ();
    AddModel(head, "Tray", tray);
    SceneObject& goose =
        AddGoose(head).SetLocalPosition({0, 0.4f, 0}).SetLocalEulerAngles({0, 105, 0}).SetLocalScale(GooseScale);
    return Animate(goose, GooseClips::Idle()).AddClip(GooseClips::Flap()).AddClip(GooseClips::Glide());
}

SceneObject& AddGosling(SceneObject& parent, Color down, Color trayColor) {
    SceneObject& gosling = AddModel(parent, "Gosling", TrayModel(2.5f, trayColor));
    AddModel(gosling, "Chick", GoslingModel(down), {0, 0.4f, 0}).SetLocalEulerAngles({0, 25, 0});
    // The clip finds its target by the child's name, so "Chick" must match the name given above.
    // Only the chick moves; the tray stays still.
    Animate(gosling, Clip("Wobble", 0.5f).Loop().Hop("Chick", {0, 0.35f, 0}, 2).Swing("Chick", {8, 0, 0}));
    return gosling;
}

/// A shield holds the place of the model that it protects, so it has a figure of its own in its bubble.
SceneObject& AddShielded(SceneObject& parent, const Model& figure, float radius) {
    SceneObject& shielded = AddModel(parent, "Shielded", figure);
    Model bubble;
    bubble.Sphere(radius, Cyan).Smooth();
    AddModel(shielded, "Bubble", bubble, {0, radius * 0.7f, 0}, Material::Glow(White.WithAlpha(0.25f)));
    // Starts hidden, so the figure shows only once something activates it.
    shielded.SetActive(false);
    return shielded;
}

void AddShields(PlayerItemVisualSwitcher& looks) {
    Model mother = TrayModel(4, Gold);
    // Repeats the turn and scale that AddMother gives the live goose, so a change to either
    // belongs in both places.
    mother.Add(GooseModel::Whole()).Turn(0, 105, 0).Scale(GooseScale);
    for (const MinigameModificators shield : {MinigameModificators::Shield, MinigameModificators::Shield2}) {
        // Each shield gets two entries: the one marked true holds the goose, the one marked false
        // a gosling.
        looks._modificatorsConfigs.push_back({shield, true, AddShielded(looks.Object(), mother, 6.5f)});
        looks._modificatorsConfigs.push_back({shield, false, AddShielded(looks.Object(), GoslingModel(Yellow), 3.2f)});
    }
}

// Gives every renderer below the figure one shared material. At a highlight of 0 it emits nothing
// and its colour is white; at 1 it emits full red and its colour is Crimson.
void MakeBlinkable(SceneObject& figure) {
    const auto material = Material::Lit();
    material->shader = [](Surface& surface, const ShaderValues& values) {
        surface.emission = Red * values.GetFloat(PlayerItem::HighlightValue);
        surface.color = Lerp(White, Crimson, values.GetFloat(PlayerItem::HighlightValue));
    };
    // Inactive children are included, since a look that is hidden now would otherwise keep its old
    // material.
    for (const auto& renderer : figure.GetComponentsInChildren<MeshRenderer>(Include::Inactive))
        renderer->sharedMaterial = material;
}

void AddLooks(PlayerItem& item) {
    // The item's origin is the centre of its sphere, so the figure is lowered by the radius to
    // stand where the sphere touches the floor.
    SceneObject& figure = item.Object().AddChild("Figure", {0, -ItemRadius, 0});
    auto& looks = figure.AddComponent<PlayerItemVisualSwitcher>();
    auto& rider = figure.AddComponent<Rider>();
    looks._headDefault = figure.AddChild("Head");
    rider.item = item;
    rider.goose = AddMother(*looks._headDefault);
    looks.tailNormal = {AddGosling(figure, Yellow, Coral), AddGosling(figure, Yellow, White),
                        AddGosling(figure, Gold, Lilac)};
    // Must run before AddShields, or the bubbles would lose their translucent glow material to the
    // shared one.
    MakeBlinkable(figure);
    AddShields(looks);

    BlobShadow& shadow = AddBlobShadow(item.Object(), 3.6f);
    // Lies just above the flume's streaks at 0.08 and the rapids' arrows at 0.16, so neither
    // covers the shadow.
    shadow.groundHeight = 0.2f;
    shadow.fadeHeight = 60;
}
}  // namespace

Model GoslingModel(Color down) {
    Model gosling;
    // The squashed radius is 1.6 * 0.9 = 1.44 around a centre at 1.4, so the body rests on the
    // origin almost exactly.
    gosling.Sphere(1.6f, down, 7).Scale(1.15f, 0.9f, 1).At(0, 1.4f, 0);
    gosling.Sphere(1.15f, down, 7).At(0.8f, 3.3f, 0);
    gosling.Cone(0.5f, 1.1f, Orange, 4).Turn(0, 0, -90).At(2.2f, 3.15f, 0);
    gosling.Sphere(0.24f, Ink, 4).At(1.35f, 3.6f, 0.85f).MirrorZ();
    gosling.Cone(0.7f, 1.4f, down, 4).Turn(0, 0, 55).At(-1.9f, 2.1f, 0);
    gosling.Sphere(0.9f, Orange, 5).Scale(1.1f, 0.6f, 0.4f).At(-0.2f, 1.6f, 1.45f).MirrorZ();
    return gosling;
}

SceneObject& PlayerTemplate() {
    auto& player = CreateTemplate("Player").AddComponent<PlayerController>();
    player.jumpSet = SoundsEnum::RS_traygame_jump;
    player.landSet = SoundsEnum::RS_traygame_landing;
    player.groundIdleParticleTemplate = WakeTemplate();
    // Falls from 1 to 0.3 in 0.07 seconds and, as it ping-pongs, climbs back in the next 0.07.
    player._collisionFadeCurve = Curve{{0, 1}, {0.07f, 0.3f}}.Wrapped(WrapMode::PingPong);
    return player.Object();
}

PoolableObject& ItemTemplate() {
    SceneObject& object = CreateTemplate("Item").SetLayer(ItemLayer);
    object.SetTag(PlayerItem::Tag);
    AddSphereCollider(object, ItemRadius).friction = 0;
    auto& body = object.AddComponent<PhysicsBody>();
    // Without engine gravity, the item rises and falls only as other code moves it.
    body.useGravity = false;
    // Keeps the sphere from rolling, which would turn the looks with it; leaning is done on the
    // figure alone.
    body.constraints = Freeze::Rotation;

    auto& item = object.AddComponent<PlayerItem>();
    item._itemRigidBody = body;
    // The distance from the sphere's centre to its underside.
    item.floorDetectionDist = ItemRadius;
    item._jumpEffectTemplate = SplashEffect(5);
    item._landingEffectTemplate = SplashEffect(10);
    item._deathEffectTemplate = FeathersEffect();
    AddLooks(item);
    return item;
}

}  // namespace TrayGame
