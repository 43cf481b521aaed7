#include "scenes/trommel/TrommelArt.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/trommel/drum/Drum.h"
#include "minigames/trommel/nozzle/JetParticleBased.h"
#include "minigames/trommel/stones/StoneBase.h"
#include "minigames/trommel/stones/StoneViews.h"
#include "scenes/Colliders.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"

using namespace Palette;

namespace TrommelGame {

namespace {
/// Enough to hold a stone to the pace of its path: the pull gives at most one unit a second in each step.
constexpr float StoneDrag = 5;

struct StoneLook {
    Color hull, core;
    float radius;
    int pieces;
    bool glows = false;  ///< Lit from within, so that the fog at the far end does not dim it.
    bool spikes = false;
    bool coreGlows = false;  ///< A bomb's hot core shows between its pieces.
};

/// How much bigger a stone looks than its sphere, which keeps to the track: a stone far down the drum is small.
constexpr float ViewScale = 1.25f;

StoneLook LookOf(StoneKind kind) {
    // Warm stones against the cool drum, and the red ones bright enough to pick out at its far end.
    switch (kind) {
        case StoneKind::Red: return {.hull = Red, .core = Gold, .radius = StoneRadius, .pieces = 8, .glows = true};
        case StoneKind::Boss: return {.hull = Violet, .core = Gold, .radius = 2, .pieces = 12, .spikes = true};
        case StoneKind::Bomb:
            return {.hull = Charcoal, .core = Orange, .radius = StoneRadius, .pieces = 6, .coreGlows = true};
        default: return {.hull = Wood, .core = Sand, .radius = StoneRadius, .pieces = 8};
    }
}

SceneObject& BurstTemplate(std::string name, std::initializer_list<ParticleSettings> bursts, float scale) {
    SceneObject& effect = CreateTemplate(std::move(name));
    for (ParticleSettings burst : bursts) {
        burst.worldSpace = true;
        AddParticles(effect, "Burst", burst).Object().SetLocalScale(scale);
    }
    return effect;
}

/// Spray where the water knocks a piece off, and a burst of grit and stars when the stone breaks.
struct StoneEffects {
    Ref<SceneObject> chip, burst;
};

StoneEffects EffectsFor(const StoneLook& look) {
    ParticleSettings spray = Effects::Sparks(Cyan, 8);
    spray.look = ParticleLook::Disc;
    ParticleSettings grit = Effects::Sparks(look.hull, 12);
    grit.look = ParticleLook::Chunk;
    return {BurstTemplate("Chip", {spray}, 1.2f),
            BurstTemplate("StoneBurst", {Effects::Dust(0.6f), grit, Effects::Stars(look.core, 6)}, 1.6f)};
}

/// Hull pieces round a core: they fly off as the stone wears, and the core bursts at the end.
void AddDebrisView(SceneObject& stone, const StoneLook& look, int seed, const StoneEffects& effects) {
    SceneObject& viewObject = stone.AddChild("View");
    viewObject.SetLocalScale(ViewScale);
    auto& view = viewObject.AddComponent<StoneDebrisView>();
    view.solidityOverTime = Curve::Linear(1, 0);
    view.destructionForce = 6;
    view.debrisParticleTemplate = effects.chip;
    view.deathParticleTemplate = effects.burst;

    Model core;
    ModelPiece& heart = core.Sphere(look.radius * 0.62f, look.core, 6).Rough(0.12f, seed);
    if (look.coreGlows) heart.Glow();
    AddModel(viewObject, "Core", core);

    SceneObject& hull = viewObject.AddChild("Hull");
    view.hullRoot = hull;
    for (int i = 0; i < look.pieces; ++i) {
        const Vec3 towards = Normalized(Vec3(std::sin(i * 2.4f), std::cos(i * 1.7f + seed), std::sin(i * 0.9f + 1)));
        Model chunk;
        ModelPiece& piece = chunk.Box(Vec3(look.radius * 0.9f), look.hull, 0.1f).Rough(0.18f, seed + i);
        if (look.glows) piece.Top(Coral).Glow();
        AddModel(hull, "Piece", chunk, towards * look.radius * 0.45f).SetLocalRotation(LookRotation(towards));
    }
    // A boss wears gold spikes all round, which the water knocks off with the rest of its hull.
    if (look.spikes) {
        for (const Vec3& out : {Axis::Up, -Axis::Up, Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
            Model spike;
            spike.Cone(look.radius * 0.22f, look.radius * 0.5f, Gold, 6);
            AddModel(hull, "Spike", spike, out * look.radius * 0.95f).SetLocalRotation(FromToRotation(Axis::Up, out));
        }
    }

    SceneObject& crumbs = viewObject.AddChild("Crumbs");
    view.deathDebrisRoot = crumbs;
    for (int i = 0; i < 5; ++i) {
        Model crumb;
        crumb.Box(Vec3(look.radius * 0.35f), i % 2 ? look.core : look.hull).Rough(0.1f, i);
        SceneObject& piece = AddModel(crumbs, "Crumb", crumb, Random::OnUnitSphere() * look.radius * 0.3f);
        piece.SetLayer(DebrisLayer);
        auto& body = piece.AddComponent<PhysicsBody>();
        body.useGravity = true;
        body.drag = 1;
        AddSphereCollider(piece, look.radius * 0.18f);
        piece.SetActive(false);
    }
}

template <class Kind>
Kind& AddStone(SceneObject& stone) {
    return stone.AddComponent<Kind>();
}

StoneBase& AddKind(SceneObject& stone, StoneKind kind) {
    switch (kind) {
        case StoneKind::Red: {
            auto& red = AddStone<StoneCommon>(stone);
            red.canFailGame = true;
            red.scoreAmount = 2;
            return red;
        }
        case StoneKind::Boss: {
            auto& boss = AddStone<StoneBossCommon>(stone);
            boss.healthMax = 300;
            boss.scoresAmount = 4;
            boss.randomBreakSound = true;
            return boss;
        }
        case StoneKind::Bomb: {
            auto& bomb = AddStone<StoneBomb>(stone);
            bomb.healthMax = 60;
            return bomb;
        }
        default: return AddStone<StoneCommon>(stone);
    }
}

/// The pump on the drum's axis that the arm turns about: a dark drum with a brass rim and bolts, and a red tap.
Model NozzleHub() {
    Model hub;
    hub.Cylinder(0.8f, 0.9f, Charcoal, 12).Turn(90, 0, 0);
    hub.Torus(0.8f, 0.12f, Gold, 12, 4).Turn(90, 0, 0).At(0, 0, -0.45f);
    hub.Sphere(0.09f, Silver, 4).At(0.58f, 0, -0.5f).Around(6, Axis::Forward);
    hub.Torus(0.34f, 0.07f, Red, 10, 4).Turn(90, 0, 0).At(0, 0, -0.62f);
    hub.Box({0.68f, 0.09f, 0.09f}, Red).At(0, 0, -0.62f);
    hub.Box({0.09f, 0.68f, 0.09f}, Red).At(0, 0, -0.62f);
    hub.Sphere(0.12f, Gold, 6).At(0, 0, -0.64f);
    return hub;
}

/// A steel pipe from the pump down to a brass spout, which sits where the stones roll.
Model NozzleArm(float x) {
    const float head = -StoneTrack + 0.7f;
    Model arm;
    arm.Rod({0, -0.5f, 0}, {x, head + 0.35f, 0}, 0.14f, Silver, 6);
    for (const float along : {0.3f, 0.7f})
        arm.Cylinder(0.2f, 0.2f, Gold, 8).At(x * along, -0.5f + (head + 0.85f) * along, 0);
    arm.Sphere(0.42f, Blue, 8).At(x, head, 0);
    arm.Cylinder(0.36f, 0.9f, Blue, 8).Turn(90, 0, 0).At(x, head, 0.4f);
    arm.Torus(0.36f, 0.09f, Gold, 8, 4).Turn(90, 0, 0).At(x, head, 0.85f);
    arm.CutCone(0.34f, 0.18f, 0.6f, Gold, 8).Turn(90, 0, 0).At(x, head, 1.15f);
    arm.Torus(0.19f, 0.05f, Cyan, 8, 4).Turn(90, 0, 0).At(x, head, 1.45f).Glow();
    return arm;
}

SceneObject& JetTemplate() {
    SceneObject& jet = CreateTemplate("Jet");
    // The stream's particles are born at the jet and run along +z; the jet bends them along its tail.
    ParticleSystem& water = AddParticles(jet, "Water",
                                         {.worldSpace = true,
                                          .maxParticles = 240,
                                          .rate = 320,
                                          .shape = EmitterShape::Cone(2, 0.15f, Axis::Forward),
                                          .lifetime = 40.f / 65,
                                          .speed = 65,
                                          .size = {0.9f, 1.4f},
                                          .colors = {White, Sky, Cyan},
                                          .sizeOverLife = Curve::Linear(0.6f, 1.8f),
                                          .look = ParticleLook::Strip,
                                          .stretch = 3});
    auto& stream = jet.AddComponent<JetParticleBased>();
    stream.jetParticleSystem = water;
    stream.width = 0.9f;
    stream.sideInfluenceForce = 25;
    stream.backInfluenceForce = 4;
    return jet;
}
}  // namespace

SceneObject& StoneTemplate(StoneKind kind) {
    static constexpr const char* Names[] = {"Stone", "RedStone", "BossStone", "BombStone"};
    const StoneLook look = LookOf(kind);
    SceneObject& stone = CreateTemplate(Names[static_cast<int>(kind)]);
    stone.SetLayer(StoneLayer);
    auto& body = stone.AddComponent<PhysicsBody>();
    body.useGravity = false;
    body.drag = StoneDrag;
    body.angularDrag = 0.5f;
    AddSphereCollider(stone, look.radius).friction = 0.3f;
    AddKind(stone, kind);
    const StoneEffects effects = EffectsFor(look);
    for (int view = 0; view < 2; ++view) AddDebrisView(stone, look, view * 7 + static_cast<int>(kind), effects);
    if (kind == StoneKind::Bomb) {
        Model fuse;
        fuse.Rod({0, look.radius * 0.8f, 0}, {0.3f, look.radius * 1.4f, 0}, 0.12f, Cream, 4);
        fuse.Sphere(0.22f, Yellow, 5).At(0.3f, look.radius * 1.45f, 0).Glow();
        AddModel(stone, "Fuse", fuse);
    }
    return stone;
}

SceneObject& NozzleTemplate(NozzleType type) {
    const bool isDouble = type == NozzleType::Double;
    SceneObject& nozzle = CreateTemplate(isDouble ? "DoubleNozzle" : "Nozzle");
    NozzleBase& base =
        isDouble ? static_cast<NozzleBase&>(nozzle.AddComponent<NozzleDouble>()) : nozzle.AddComponent<NozzleDefault>();
    AddModel(nozzle, "Hub", NozzleHub());
    SceneObject& jets = nozzle.AddChild("Jets", {0, -StoneTrack, 0});
    base.jetsRoot = jets;
    base.jetTemplate = JetTemplate();
    for (const float x : isDouble ? std::vector{-0.55f, 0.55f} : std::vector{0.f}) {
        AddModel(nozzle, "Arm", NozzleArm(x));
        jets.AddChild("JetPoint", {x, 0.7f, 1.6f});
    }
    return nozzle;
}

SceneObject& BuildDrum() {
    SceneObject& drum = CreateObject("Drum");
    auto& turning = drum.AddComponent<TrommelController>();
    turning.rotationSpeed = 35;
    turning.rotationSpeedFactor = 3;

    // The inside of a tube along z, seen from within: panels of two shades show it turning. A challenge dresses it
    // in purple.
    const auto wall = [](Color panel, Color stripe) {
        Model tube;
        tube.Lathe({{DrumRadius + 0.5f, DrumDepth}, {DrumRadius + 0.5f, -16}}, panel, 24)
            .Turn(90, 0, 0)
            .Stripes(stripe, 12);
        return tube.Build();
    };
    const auto face = [](Color ring) {
        Model disc;
        disc.Disc(DrumRadius + 0.6f, Ink, 24).Turn(-90, 0, 0);
        disc.Torus(3, 0.4f, ring, 16, 4).Turn(90, 0, 0).At(0, 0, -0.1f);
        return disc.Build();
    };
    SceneObject& inside = drum.AddChild("Inside");
    auto& looks = drum.AddComponent<TrommelVisualSwitcher>();
    looks.insideMeshRenderrer = ShowMesh(inside, wall(Slate, Steel));
    looks.modesSettings = {
        {.Mode = MinigameMode::Training, .InsideMesh = wall(Slate, Steel), .backgroundMesh = face(Teal)},
        {.Mode = MinigameMode::Challenge, .InsideMesh = wall(Plum, Violet), .backgroundMesh = face(Gold)}};
    turning.rotationPart = inside;
    Model ribs;
    ribs.Torus(DrumRadius + 0.3f, 0.35f, Gold, 24, 4).Turn(90, 0, 0).At(0, 0, 4).Repeat(5, {0, 0, 9});
    AddModel(inside, "Ribs", ribs);

    Model shell;
    shell.Lathe({{DrumRadius + 0.2f, DrumDepth}, {DrumRadius + 0.2f, -16}}, Charcoal, 24).Turn(90, 0, 0);
    auto& collider = drum.AddComponent<MeshCollider>();
    collider.mesh = shell.Build();
    collider.friction = 0.4f;

    SceneObject& back = CreateObject("BackWall", {0, 0, DrumDepth});
    back.SetLayer(BackWallLayer);
    looks.backgroundMeshRenderrer = ShowMesh(back.AddChild("Face"), face(Teal));
    AddBoxCollider(back, {2 * DrumRadius + 2, 2 * DrumRadius + 2, 1}, {0, 0, 0.5f});
    return drum;
}

}  // namespace TrommelGame
