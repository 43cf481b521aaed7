/*
 * Builds the column's templates from drop_down/table.json and gathers them in a score table.
 * BuildScoreTable first reads the named kinds of platform, then makes a pillar for each level and
 * each bonus row; a pillar takes a list of platform templates, and a platform is a ring of sectors
 * with their looks, colliders, pickups and perhaps a spinner. The finished pillars go into the
 * table, and the pickups hold that same table for their scores. Sector contents are laid out at
 * -z, on the ball's line, and turned into place with their sector. Bad rows in the file stop the
 * build with an exception that names the fault.
 */
#include "scenes/drop_down/Column.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/Collider.h"
#include "minigames/drop_down/AnimationConsts.h"
#include "minigames/drop_down/DropDownPickupObject.h"
#include "minigames/drop_down/DropDownPillarConstructor.h"
#include "minigames/drop_down/DropDownPlatform.h"
#include "scenes/Table.h"
#include "scenes/art/Palette.h"
#include "scenes/drop_down/DropDownLayers.h"

using namespace Palette;

namespace DropDown {

namespace {
using namespace ColumnSize;
using namespace AnimationConsts;
using Kind = DropDownPlatformController::m_platformType;

/// The plates of each level take the next of these colours.
const Color PlateColors[] = {Color::Hex(0x5EC8F2), Color::Hex(0x8ED94F), Color::Hex(0xFF8FB8),
                             Color::Hex(0xB59CFF), Color::Hex(0x4ED6C2), Color::Hex(0xFF9F68)};
/// The plates of a bonus pillar, which carry the most coins.
const Color BonusColor = Color::Hex(0xFFFFFF);

Color Darker(Color color, float amount = 0.2f) { return Lerp(color, Color::Hex(0x2A1B54), amount); }

/// One sector of the ring, facing -z: the side of the camera.
Model Sector(Color color, float inner, float outer, float thickness) {
    const float h = thickness / 2;
    Model arc;
    // The outline is a rectangle whose first point is repeated at the end; without it the inner
    // wall would stay open. It is swept in 4 steps over one sector's angle.
    arc.Lathe({{inner, -h}, {outer, -h}, {outer, h}, {inner, h}, {inner, -h}}, color, 4, SegmentDegrees)
        .Top(Tint(color, 0.25f));
    // Both ends are closed, and from either side, since a gap shows them.
    const Vec3 end(std::cos(glm::radians(SegmentDegrees)), 0, std::sin(glm::radians(SegmentDegrees)));
    // The sweep starts on the x axis and ends at SegmentDegrees towards z, so these two directions
    // are where the cut ends lie.
    for (const Vec3& along : {Vec3(1, 0, 0), end}) {
        const std::vector<Vec3> cap{along * inner + Vec3(0, h, 0), along * outer + Vec3(0, h, 0),
                                    along * outer - Vec3(0, h, 0), along * inner - Vec3(0, h, 0)};
        arc.Face(cap, Darker(color));
        // The same corners in reverse order face the other way, which makes the cap visible from
        // behind as well.
        arc.Face({cap[3], cap[2], cap[1], cap[0]}, Darker(color));
    }
    Model sector;
    // The arc's middle lies half a sector from +x. With sectors of 45 degrees that is 22.5, and
    // the turn of 90 + 22.5 takes it round to -90, which is -z.
    sector.Add(arc).Turn(0, 90 + SegmentDegrees / 2, 0);
    return sector;
}

// A plate with a darker rim. The rim is 0.1 thicker and reaches 0.08 further out than the plate,
// so their surfaces don't coincide.
Model SafeLook(Color color) {
    Model look = Sector(color, ShaftRadius, RingOuter, Slab);
    look.Add(Sector(Darker(color), RingOuter - 0.12f, RingOuter + 0.08f, Slab + 0.1f));
    return look;
}

/// A live wire: dark, with glowing bolts and a hot rim.
Model DangerLook() {
    Model look = Sector(Color::Hex(0x3A2466), ShaftRadius, RingOuter, Slab);
    look.Add(Sector(Color::Hex(0xFF4D5E), RingOuter - 0.14f, RingOuter + 0.1f, Slab + 0.14f)).Glow();
    for (int i = 0; i < 3; ++i) {
        // Three bolts at 1.25, 1.85 and 2.45 from the axis, laid flat just above the plate's top.
        const float r = 1.25f + i * 0.6f;
        look.Extrude({{-0.3f, 0}, {0.05f, 0.14f}, {-0.05f, 0.02f}, {0.3f, 0.16f}, {-0.08f, -0.02f}, {0.04f, 0.1f}},
                     0.06f, Yellow)
            .Glow()
            .Turn(90, 0, 0)
            .At(0, Slab / 2 + 0.02f, -r);
    }
    return look;
}

Model Coin(bool large) {
    Model coin;
    const float r = large ? 0.42f : 0.3f;
    coin.Cylinder(r, 0.1f, Gold, 14).Turn(90, 0, 0);
    // Each inner part is a little thicker than the one round it, 0.1, 0.12 and 0.14, so the disc
    // and the star show on both faces of the turning coin.
    coin.Cylinder(r * 0.7f, 0.12f, Yellow, 14).Turn(90, 0, 0);
    coin.Extrude(Model::StarOutline(r * 0.5f, r * 0.22f), 0.14f, Lamplight).At(0, 0, 0);
    return coin;
}

Model Comet() {
    Model comet;
    comet.Sphere(0.32f, Orange, 10).Glow();
    comet.Sphere(0.2f, Yellow, 8).Glow().At(0, 0, -0.1f);
    comet.Extrude(Model::StarOutline(0.55f, 0.25f), 0.08f, Lamplight).Glow();
    return comet;
}

// Adds one pickup to a sector. The code is 'c' for a small coin, 'C' for a large one or 'P' for
// power; anything else would count as a small coin, so the caller leaves out '.' and
// BuildScoreTable turns away other letters.
SceneObject& AddPickup(SceneObject& segment, char code, const Ref<PoolableEffect>& collectEffect,
                       const std::shared_ptr<DropDownScoreTable>& table) {
    const bool power = code == 'P';
    SceneObject& pickup = segment.AddChild(power ? "Power" : "Coin", {0, Slab / 2 + 0.75f, -Orbit});
    pickup.SetLayer(power ? PowerupLayer : PointsLayer);
    auto& trigger = pickup.AddComponent<SphereCollider>();
    trigger.isTrigger = true;
    // Larger than the coins, at 0.3 and 0.42, so a near miss still counts.
    trigger.radius = 0.45f;
    auto& item = pickup.AddComponent<DropDownPickupObject>();
    item.pickupType = power ? DropDownPickupObject::m_pickupType::Powerup : DropDownPickupObject::m_pickupType::Points;
    item.scoreType = code == 'C' ? DropDownPickupObject::m_scoreType::Large
                     : power     ? DropDownPickupObject::m_scoreType::None
                                 : DropDownPickupObject::m_scoreType::Small;
    item.m_scoreTable = table;
    item.m_collectedVFX = collectEffect;
    item.m_meshObject = AddModel(pickup, "Look", power ? Comet() : Coin(code == 'C'));
    auto& animator = pickup.AddComponent<Animator>();
    // Turns and bobs the "Look" child, not the pickup itself, so the trigger stays where it is.
    animator.graph.State(Clip("Turn", power ? 0.8f : 1.4f).Loop().Spin("Look", {0, 360, 0}).Bob("Look", {0, 0.12f, 0}));
    return pickup;
}

/// A paddle that sweeps over the plate along the ball's line.
void AddSpinner(SceneObject& ring) {
    // The spinner carries the components, the arm turns, and the blade sits on the arm at the
    // ball's distance. It hangs under the ring, so ClearedClip takes it away with the plate.
    SceneObject& spinner = ring.AddChild("Spinner");
    SceneObject& arm = spinner.AddChild("Arm");
    // Low, so that a bouncing ball clears it but for the moment of landing.
    SceneObject& blade = arm.AddChild("Blade", {0, Slab / 2 + 0.16f, -Orbit});
    blade.SetLayer(DangerLayer);
    auto& box = blade.AddComponent<BoxCollider>();
    // Half of 0.32 is the 0.16 by which the blade is raised, so the box stands right on the plate.
    // It is 0.2 shorter than the visible blade, which forgives a graze at the tips.
    box.size = {0.35f, 0.32f, 1.5f};
    // A diving ball goes through it without a word.
    blade.AddComponent<DropDownColliderHider>().m_collider = box;
    Model look;
    look.Box({0.3f, 0.3f, 1.7f}, Color::Hex(0x3A2466), 0.05f);
    look.Box({0.34f, 0.1f, 1.74f}, Color::Hex(0xFF4D5E)).Glow().At(0, 0.12f, 0);
    // The blade is at -Orbit from the axis, so this comes to -(ShaftRadius + 0.05), on the hub's
    // ring.
    look.Cylinder(0.22f, 0.75f, Silver, 8).At(0, 0, Orbit - ShaftRadius - 0.05f);
    AddModel(blade, "Look", look);
    Model hub;
    hub.Torus(ShaftRadius + 0.05f, 0.1f, Silver, 16, 5).At(0, Slab / 2 + 0.16f, 0);
    AddModel(arm, "Hub", hub);

    auto& hazard = spinner.AddComponent<DropDownHazard>();
    auto& animator = spinner.AddComponent<Animator>();
    hazard.m_Animator = animator;
    animator.graph.State(Clip("Spin", 3).Loop().Spin("Arm", {0, 360, 0})).SpeedFrom(ANIMATION_Speed);
    animator.graph.State(Clip("SpinBack", 3).Loop().Spin("Arm", {0, -360, 0})).SpeedFrom(ANIMATION_Speed);
    // Two mirrored clips, with ANIMATION_Reverse choosing between them. Both take their pace from
    // ANIMATION_Speed; at 1 a turn lasts 3 s.
    animator.graph.Switch("Spin", "SpinBack", ANIMATION_Reverse);
    auto& controller = spinner.AddComponent<DropDownHazardController>();
    controller.m_animator = animator;
}

/// Falls away, widening, and then frees the plate.
Clip ClearedClip() {
    // Receives the animated "Solid" value, which drops from 1 to 0 within the first hundredth of
    // the clip, so the ball passes at once while the ring is still seen to go. It takes in the
    // pickups' triggers and the spinner's box too, as they lie beneath the ring.
    const auto breakUp = [](SceneObject& ring, float solid) {
        // A high value leaves the colliders as they are. The clip thus doesn't switch them on
        // again; that has to happen elsewhere before a plate is used anew.
        if (solid >= 0.5f) return;
        for (const Ref<Collider>& collider : ring.GetComponentsInChildren<Collider>(Include::Inactive))
            collider->SetEnabled(false);
    };
    return Clip(ANIMATION_Cleared, 0.45f)
        .Drive("Ring", "Solid", breakUp, {{0, 1}, {0.01f, 0}})
        .Stretch("Ring", {{0, Vec3(1)}, {1, {1.7f, 0.2f, 1.7f}, Ease::InQuad}})
        .Move("Ring", {{0, Vec3(0)}, {1, {0, 1.2f, 0}, Ease::OutQuad}})
        .Event(0.97f, EVENT_HidePlatform);
}

// One platform row of the file. "ring" has a letter for each sector, and "items" may be shorter
// than the ring.
struct PlatformKind {
    std::string ring, items;
    bool spinner = false, bonus = false;
};

// Builds a plate as "Ring" with its sectors beneath. The clips animate "Ring", so the plate's own
// place and scale stay untouched when it breaks.
Ref<SceneObject> PlatformTemplate(const std::string& name, const PlatformKind& kind, Color color,
                                  const Ref<PoolableEffect>& collectEffect,
                                  const std::shared_ptr<DropDownScoreTable>& table) {
    SceneObject& plate = CreateTemplate(name);
    SceneObject& ring = plate.AddChild("Ring");
    // Built once per template and shared by its sectors.
    const auto safe = Model(SafeLook(color)).Build(), danger = DangerLook().Build();
    for (int i = 0; i < Segments; ++i) {
        SceneObject& segment = ring.AddChild("Segment" + std::to_string(i));
        segment.SetLocalRotation(AngleAxis(i * SegmentDegrees, Axis::Up));
        auto& controller = segment.AddComponent<DropDownPlatformController>();
        // Relies on the ring having a letter for each sector, which BuildScoreTable checks before
        // it stores a kind.
        const char code = kind.ring[i];
        controller.m_type = code == 'D' ? Kind::Danger : code == 'E' ? Kind::Empty : Kind::Safe;
        // Only where the ball goes does the solid have to match the look.
        auto& box = segment.AddComponent<BoxCollider>();
        // The chord of one sector at the ball's distance, so neighbouring boxes meet right under
        // the ball's line. With sectors of 45 degrees and an Orbit of 2 it would be 4 * sin(22.5),
        // about 1.53.
        box.size = {2 * Orbit * std::sin(glm::radians(SegmentDegrees / 2)), Slab, 1.3f};
        box.center = {0, 0, -Orbit};
        controller.m_collider = box;
        // A gap keeps its controller and its box but has no look. The other sectors get both
        // looks, whatever their type, and the controller holds the two objects.
        if (controller.m_type != Kind::Empty) {
            controller.m_platformSafe = segment.AddChild("Safe");
            ShowMesh(*controller.m_platformSafe, safe);
            controller.m_platformDanger = segment.AddChild("Danger");
            ShowMesh(*controller.m_platformDanger, danger);
        }
        // Missing letters at the end of a short row count as empty places.
        if (i < static_cast<int>(kind.items.size()) && kind.items[i] != '.')
            AddPickup(segment, kind.items[i], collectEffect, table);
    }
    if (kind.spinner) AddSpinner(ring);

    auto& platform = plate.AddComponent<DropDownPlatform>();
    platform.m_isBonus = kind.bonus;
    // The ball's top has to be under the plate's underside.
    platform._yOffset = Slab / 2 + BallRadius + 0.05f;
    auto& animator = plate.AddComponent<Animator>();
    platform.m_platformAnimator = animator;
    animator.graph.State("Idle");
    animator.graph.State(ClearedClip());
    animator.graph.Transition("Idle", ANIMATION_Cleared).If(ANIMATION_Cleared).Instant();
    // Clearing the flag puts the ring back at its full size at once, so a plate can be used again
    // without a trace of the break.
    animator.graph.Transition(ANIMATION_Cleared, "Idle").IfNot(ANIMATION_Cleared).Instant();
    animator.OnClipEvent(EVENT_HidePlatform).AddListener(platform, &DropDownPlatform::HidePlatform);
    return plate;
}

Model ShaftLook(Color band) {
    Model shaft;
    // Two units high at scale 1, hanging from the top; the pillar stretches it.
    shaft.Cylinder(ShaftRadius - 0.05f, 2, Cream, 12).On(0, -2, 0);
    // Eight bands 0.25 apart, with their tops from -0.25 to -2. The last sits at the very bottom,
    // so the spacing runs on evenly into a pillar hung beneath.
    shaft.Cylinder(ShaftRadius, 0.03f, band, 12).On(0, -0.03f - 0.25f, 0).Repeat(8, {0, -0.25f, 0});
    return shaft;
}

// Sets up the parts a DropDownPillarConstructor works with. No plates are placed here: it gets
// their templates, their number and the step from one to the next.
Ref<SceneObject> PillarTemplate(const std::string& name, int platforms, std::vector<Ref<SceneObject>> types,
                                Color band) {
    SceneObject& pillar = CreateTemplate(name);
    auto& constructor = pillar.AddComponent<DropDownPillarConstructor>();
    constructor.m_platformTypes = std::move(types);
    constructor.m_platformCount = platforms;
    constructor.m_platformOffset = {0, PlatformSpacing, 0};
    SceneObject& shaft = pillar.AddChild("Shaft");
    shaft.SetLayer(ShaftLayer);
    ShowMesh(shaft, ShaftLook(band).Build());
    constructor.m_pillarObject = shaft;
    SceneObject& load = pillar.AddChild("LoadTrigger");
    load.SetLayer(LoadTriggerLayer);
    auto& trigger = load.AddComponent<BoxCollider>();
    // A trigger, so the ball falls through it without being stopped.
    trigger.isTrigger = true;
    trigger.size = {8, 0.6f, 8};
    constructor.m_loadTrigger = load;
    constructor.m_spawnPos = pillar.AddChild("SpawnPos");
    return pillar;
}
}  // namespace

// Kinds of platform have to be read before the levels and bonus rows, which refer to them by name.
// The table is created first because the pickups in the templates keep a pointer to it while it is
// still being filled.
std::shared_ptr<DropDownScoreTable> BuildScoreTable(const Ref<PoolableEffect>& collectEffect) {
    const Table file = Table::Load("drop_down/table.json");
    auto table = std::make_shared<DropDownScoreTable>();
    table->scorePlatformBreak = static_cast<int>(file["scorePlatformBreak"].Number(1, 1000));
    table->scoreCoinCollectSmall = static_cast<int>(file["scoreCoinCollectSmall"].Number(1, 1000));
    table->scoreCoinCollectLarge = static_cast<int>(file["scoreCoinCollectLarge"].Number(1, 1000));
    table->bonusStartThreshold = static_cast<int>(file["bonusStartThreshold"].Number(0, 1e6f));
    table->bonusThresholdMultiplier = file["bonusThresholdMultiplier"].Number(0, 100);
    table->bonusBaseIncrement = static_cast<int>(file["bonusBaseIncrement"].Number(0, 1e6f));

    std::map<std::string, std::vector<Ref<SceneObject>>> platforms;  // Each level gets its own colour of plate.
    std::map<std::string, PlatformKind> kinds;
    for (const Table& row : file["platforms"].Rows()) {
        // The values follow the order of PlatformKind's fields. The two flags may be left out of a
        // row and then count as false.
        PlatformKind kind{row["ring"].Text(), row["items"].Text(), row.Has("spinner") && row["spinner"].Flag(),
                          row.Has("bonus") && row["bonus"].Flag()};
        // PlatformTemplate reads a letter for each sector, so a shorter ring would be read past
        // its end. "SDESSSSS" passes; "SDE" or a small "s" throws.
        if (kind.ring.size() != Segments || kind.ring.find_first_not_of("SDE") != std::string::npos)
            throw std::runtime_error(row["ring"].Text() + ": a ring is eight of S, D and E");
        if (kind.items.find_first_not_of(".cCP") != std::string::npos)
            throw std::runtime_error(row["items"].Text() + ": items are '.', c, C or P");
        // If two rows share a name, the later one wins.
        kinds[row["name"].Text()] = kind;
    }
    // Makes fresh templates for one pillar from the names in its row. A name listed twice gives
    // two entries in the list.
    const auto typesOf = [&](const Table& row, Color color, int level) {
        std::vector<Ref<SceneObject>> types;
        for (const Table& name : row["types"].Rows()) {
            const auto kind = kinds.find(name.Text());
            if (kind == kinds.end()) throw std::runtime_error(name.Text() + ": no such platform");
            // The name keys the type's pool, so each level's colour is a type of its own.
            types.push_back(
                PlatformTemplate(name.Text() + "_" + std::to_string(level), kind->second, color, collectEffect, table));
        }
        return types;
    };

    int level = 0;
    // Below the lowest threshold allowed, so a first level at 0 passes the test for rising values.
    // After that 0, 50, 120 is fine, but 0, 50, 50 throws.
    int last = -1;
    for (const Table& row : file["levels"].Rows()) {
        const int threshold = static_cast<int>(row["threshold"].Number(0, 1e6f));
        if (threshold <= last) throw std::runtime_error("drop_down/table.json: the thresholds must rise");
        last = threshold;
        // After six levels the colours start again from the first.
        const Color color = PlateColors[level % std::size(PlateColors)];
        table->difficultyThresholds.push_back(threshold);
        // Thresholds and pillars are matched by index, so each level adds one to both lists.
        table->difficultyPillars.push_back(PillarTemplate("Pillar" + std::to_string(level),
                                                          static_cast<int>(row["platforms"].Number(2, 40)),
                                                          typesOf(row, color, level), Darker(color, 0.15f)));
        ++level;
    }
    int bonus = 0;
    for (const Table& row : file["bonus"].Rows(0)) {
        // Adding 100 keeps the plates' names apart from those of the levels: the same kind ends in
        // "_0" on the first level and in "_100" on the first bonus pillar. This holds for up to
        // 100 levels.
        table->bonusPillars.push_back(PillarTemplate("BonusPillar" + std::to_string(bonus),
                                                     static_cast<int>(row["platforms"].Number(2, 40)),
                                                     typesOf(row, BonusColor, 100 + bonus), Gold));
        ++bonus;
    }
    return table;
}

}  // namespace DropDown
