/*
 * Builds the turning hoop from simple shapes and gives the game controller references to the parts
 * it works with. Stand, Board, Rim and Target return looks only; the colliders and triggers are
 * made separately, so a change to a shape needs a matching change there. The parts hang under one
 * root, in the hoop's own axes, and therefore turn together. The main heights and depths derive
 * from RimHeight and RimRadius, which keeps the parts in place round the rim when those change.
 */
#include "app/audio/SoundsEnum.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/DunkLayers.h"
#include "scenes/BonusText.h"
#include "scenes/art/Effects.h"
#include "scenes/art/Palette.h"
#include "scenes/dunk/Court.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/FloatingText.h"

namespace Dunk {
namespace {
using namespace Palette;

// Along the hoop's own axes: its front faces -z.
constexpr float BoardZ = RimRadius + 0.35f;
// The board stands at z = 1.35 + 0.35 = 1.7 and reaches from 6.6 up to 9.1, so the rim at 7 meets
// it 0.4 above its lower edge.
constexpr float BoardWidth = 3.8f, BoardHeight = 2.5f, BoardBottom = RimHeight - 0.4f;
constexpr float PoleZ = BoardZ + 1.6f;
// The middle of the clock: 6.6 + 2.5 + 0.75 = 9.85. Its housing is 1.3 high and so begins at 9.2,
// a gap of 0.1 above the board that the clock's short neck bridges.
constexpr float ClockY = BoardBottom + BoardHeight + 0.75f;

// The origin is the floor under the middle of the rim, not the foot of the pole, so the model
// joins the hoop without an offset.
Model Stand() {
    Model stand;
    stand.Box({1.6f, 0.5f, 1.6f}, Charcoal, 0.1f).On(0, 0, PoleZ);
    // Standing on the 0.5 base, the pole ends at 0.5 + 7.6 = 8.1. The upper arm starts at that
    // height and the pole's collider ends there: change the three together.
    stand.Cylinder(0.22f, BoardBottom + 1, Navy, 8).On(0, 0.5f, PoleZ);
    stand.Rod({0, BoardBottom + 0.8f, PoleZ}, {0, BoardBottom + 0.8f, BoardZ + 0.1f}, 0.14f, Navy);
    stand.Rod({0, BoardBottom + 1.5f, PoleZ}, {0, BoardBottom + 1.1f, BoardZ + 0.1f}, 0.1f, Navy);
    // Padding round the foot of the pole.
    stand.Cylinder(0.4f, 1.8f, Blue, 8).On(0, 0.5f, PoleZ);
    return stand;
}

// The origin is the middle of the lower edge, hence the shift by half the height. The collider in
// BuildHoop repeats that shift.
Model Board() {
    Model board;
    board.Box({BoardWidth, BoardHeight, 0.12f}, Cloud, 0.03f).At(0, BoardHeight / 2, 0);
    // Larger by 0.06 on each side and set further back, so from the front it shows only as a
    // frame.
    board.Box({BoardWidth + 0.12f, BoardHeight + 0.12f, 0.08f}, Navy).At(0, BoardHeight / 2, 0.04f);
    // The square above the rim.
    board.Box({1.3f, 0.08f, 0.02f}, Red).At(0, 0.35f, -0.07f);
    board.Box({1.3f, 0.08f, 0.02f}, Red).At(0, 1.25f, -0.07f);
    // The uprights span 0.35 to 1.25, the heights of the two bars, and their outer edge at 0.61 +
    // 0.04 = 0.65 meets the bars' ends.
    board.Box({0.08f, 0.9f, 0.02f}, Red).At(0.61f, 0.8f, -0.07f).MirrorX();
    return board;
}

Model Rim() {
    Model rim;
    rim.Torus(RimRadius, 0.07f, Orange, 24, 5).Gradient(Red);
    // The bracket runs from z = 1.3, just inside the ring's line, to 1.7, where the board stands.
    rim.Box({0.3f, 0.1f, 0.4f}, Orange).At(0, 0, RimRadius + 0.15f);
    // The net: cords that cross on their way down to a narrower ring.
    constexpr int Cords = 12;
    constexpr float Drop = 1.1f, Narrow = 0.68f;
    for (int cord = 0; cord < Cords; ++cord) {
        const float angle = 360.0f * cord / Cords;
        const Vec3 top = AngleAxis(angle, Axis::Up) * Vec3(RimRadius, 0, 0);
        // Cords start 30 degrees apart and lean 15 each way, so neighbours share their lower ends:
        // 0 + 15 and 30 - 15 are both 15. Another number of cords needs a lean of half its new
        // step.
        for (const float lean : {-15.0f, 15.0f}) {
            const Vec3 bottom = AngleAxis(angle + lean, Axis::Up) * Vec3(RimRadius * Narrow, -Drop, 0);
            rim.Rod(top, bottom, 0.025f, White, 3);
        }
    }
    // Halfway down the net, its radius is halfway too: (1 + 0.68) / 2 = 0.84.
    rim.Torus(RimRadius * 0.84f, 0.025f, White, 16, 3).At(0, -Drop / 2, 0);
    rim.Torus(RimRadius * Narrow, 0.03f, White, 16, 3).At(0, -Drop, 0);
    return rim;
}

Model Target() {
    Model target;
    // Each smaller disc lies 0.01 nearer the front than the last. In one plane they would flicker
    // through each other.
    target.Disc(0.5f, White, 20).Turn(-90, 0, 0).At(0, 0, -0.02f);
    target.Disc(0.36f, Red, 20).Turn(-90, 0, 0).At(0, 0, -0.03f);
    target.Disc(0.22f, White, 16).Turn(-90, 0, 0).At(0, 0, -0.04f);
    target.Disc(0.1f, Red, 12).Turn(-90, 0, 0).At(0, 0, -0.05f).Glow();
    return target;
}

// The position is in the parent's axes, so the trigger turns with the hoop. As a trigger it
// reports an overlap without stopping the body.
BoxCollider& AddTrigger(SceneObject& parent, const char* name, Vec3 position, Vec3 size) {
    SceneObject& object = parent.AddChild(name, position);
    object.SetLayer(DunkLayers::Of(DunkLayers::HoopScore));
    auto& box = object.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return box;
}

// A ring of small spheres keeps the middle open, which one box or sphere could not. Their centres
// are about 0.53 apart and each is 0.18 wide, so the gaps are about 0.35: a smaller body could
// slip through the rim sideways. With a larger RimRadius the gaps grow unless Pieces grows too.
void AddRimColliders(SceneObject& hoop) {
    SceneObject& rim = hoop.AddChild("RimSolid", {0, RimHeight, 0});
    rim.SetLayer(DunkLayers::Of(DunkLayers::Hoop));
    constexpr int Pieces = 16;
    for (int piece = 0; piece < Pieces; ++piece) {
        const float angle = 360.0f * piece / Pieces;
        SceneObject& ball =
            rim.AddChild("Piece" + std::to_string(piece), AngleAxis(angle, Axis::Up) * Vec3(RimRadius, 0, 0));
        ball.AddComponent<SphereCollider>().radius = 0.09f;
    }
}

void AddClock(SceneObject& hoop, GameController& game) {
    SceneObject& clock = hoop.AddChild("ShotClock", {0, ClockY, BoardZ});
    Model housing;
    housing.Box({1.9f, 1.3f, 0.5f}, Ink, 0.08f);
    housing.Box({2.0f, 0.12f, 0.55f}, Gold).At(0, 0.68f, 0);
    housing.Box({0.16f, 0.5f, 0.16f}, Charcoal).At(0, -0.85f, 0.1f);
    AddModel(clock, "Housing", housing);

    // The housing's front is at -0.25. The screen at -0.27 and the digits at -0.3 lie before it in
    // that order, so neither is hidden.
    SceneObject& screen = clock.AddChild("Screen", {0, 0, -0.27f});
    auto& sprite = screen.AddComponent<SpriteRenderer>();
    sprite.size = {1.6f, 1.0f};
    sprite.color = game.greyScreen;
    game.jumbotronScreen = sprite;

    game.curTimeText = kit::WorldLabel(clock, "Digits", "5", kit::Style::Huge.Colored(Yellow), 0.95f, {0, 0, -0.3f});

    Model cracks;
    cracks.Box({1.6f, 1.0f, 0.02f}, Charcoal);
    for (const auto& [from, to] :
         {std::pair(Vec3(-0.1f, 0.1f, 0), Vec3(-0.7f, 0.45f, 0)), std::pair(Vec3(-0.1f, 0.1f, 0), Vec3(0.6f, -0.4f, 0)),
          std::pair(Vec3(-0.1f, 0.1f, 0), Vec3(0.2f, 0.48f, 0)),
          std::pair(Vec3(-0.1f, 0.1f, 0), Vec3(-0.5f, -0.45f, 0))})
        cracks.Rod(from + Vec3(0, 0, -0.02f), to + Vec3(0, 0, -0.02f), 0.03f, Silver, 3).Glow();
    // Its panel is as large as the screen and its front, at -0.28, covers the sprite yet stays
    // behind the digits. It is hidden at the start, as are the lights below.
    SceneObject& broken = AddModel(clock, "BrokenScreen", cracks, {0, 0, -0.27f});
    broken.SetActive(false);
    game.brokenScreen = broken;

    Model bulbs;
    // Eight bulbs centred on the clock: the last is at -0.85 + 7 × 0.243 = 0.85.
    bulbs.Sphere(0.09f, Yellow, 6).Glow().At(-0.85f, 0.78f, -0.2f).Repeat(8, {0.243f, 0, 0});
    SceneObject& lights = AddModel(clock, "Lights", bulbs);
    lights.SetActive(false);
    game.scoreboardLights = lights;
}
}  // namespace

void BuildHoop(GameController& game) {
    SceneObject& hoop = CreateObject("Hoop");
    game.hoopRotationRoot = hoop;
    // Balls rebound off the pole as off a barrier.
    const int wall = Layers::Wall;
    SceneObject& stand = AddModel(hoop, "Stand", Stand());
    // A box grows from its centre, so half the height, 4.05, makes it span the floor to 8.1. Its
    // width of 0.9 takes in the padding, which is 0.8 across.
    SceneObject& pole = stand.AddChild("Pole", {0, (BoardBottom + 1.5f) / 2, PoleZ});
    pole.SetLayer(wall);
    pole.AddComponent<BoxCollider>().size = {0.9f, BoardBottom + 1.5f, 0.9f};

    SceneObject& board = AddModel(hoop, "Backboard", Board(), {0, BoardBottom, BoardZ});
    board.SetLayer(DunkLayers::Of(DunkLayers::HoopShield));
    auto& boardSolid = board.AddComponent<BoxCollider>();
    // Thicker than the drawn board: its front face is at z = 1.55, while the drawn one is at 1.64.
    boardSolid.size = {BoardWidth, BoardHeight, 0.3f};
    boardSolid.center = {0, BoardHeight / 2, 0};

    AddModel(hoop, "Rim", Rim(), {0, RimHeight, 0});
    AddRimColliders(hoop);
    // The two triggers lie on either side of the rim at 7: this one spans 7.5 to 8.3, the next 5.6
    // to 6.2. A ball that drops through meets this one first, and the gap between them keeps the
    // two events apart.
    AddTrigger(hoop, DunkLayers::PreScoreTrigger, {0, RimHeight + 0.9f, 0}, {RimRadius * 1.5f, 0.8f, RimRadius * 1.5f});
    AddTrigger(hoop, DunkLayers::ScoreTrigger, {0, RimHeight - 1.1f, 0}, {RimRadius * 1.2f, 0.6f, RimRadius * 1.2f});

    // The target slides about the lower part of the board, so its parent stands at the rim's height.
    SceneObject& targetRoot = hoop.AddChild("TargetRoot", {0, RimHeight, BoardZ - 0.1f});
    SceneObject& target = targetRoot.AddChild(DunkLayers::BackboardTarget, {0.9f, 0.85f, 0});
    target.SetLayer(DunkLayers::Of(DunkLayers::HoopScore));
    auto& targetTrigger = target.AddComponent<BoxCollider>();
    targetTrigger.isTrigger = true;
    // It stands out from the board less than a ball that drops through the rim reaches back.
    targetTrigger.size = {1.1f, 1.1f, 0.6f};
    // Shifted forward by half its depth, the box spans z = 1.0 to 1.6 in the hoop's axes, so 0.55
    // of it stands clear of the solid board, whose front is at 1.55.
    targetTrigger.center = {0, 0, -0.3f};
    AddModel(target, "Bullseye", Target());
    game.backboardTarget = target;

    AddClock(hoop, game);

    // A little wobble of the whole hoop on a clean basket.
    auto& wobble = hoop.AddComponent<TweenAnimation>();
    // A recipe for the tween, which takes its object as an argument and so captures nothing.
    wobble.make = [](SceneObject& object) { return Tweens::PunchScale(object, {0.06f, 0.1f, 0.06f}, 0.5f, 8, 1); };
    game.hoopRootAnimation = wobble;

    game.scoreTextVFX = AddParticles(hoop, "Stars", Effects::Stars(Gold, 14), {0, RimHeight - 0.5f, 0});
    ParticleSettings sparks = Effects::Sparks(Orange, 24);
    // Lets the sparks start along the whole rim instead of at its middle.
    sparks.shape = EmitterShape::Ring(RimRadius);
    game.hoopVFX = AddParticles(hoop, "Sparks", sparks, {0, RimHeight, 0});

    // Above the rim and on its front side, clear of the board. As children of the hoop, the spots
    // turn with it.
    for (const Vec3& spot :
         {Vec3(-1.6f, RimHeight + 1.8f, -0.6f), Vec3(1.6f, RimHeight + 1.8f, -0.6f), Vec3(0, RimHeight + 2.4f, -0.8f)})
        game.scoreTextSpawnPoints.push_back(hoop.AddChild("ScoreText", spot));
    FloatingText& floating = BonusTextTemplate(1.1f, {0, 1.6f, 0}, 1.2f);
    floating.TextColor = Yellow;
    game.floatScoreTemplate = floating;

    // Harder angles come with a higher score. The hoop turns no further than the shot clock on top can be read.
    game.hoopPositions = {
        {.scoreThreshold = 1, .angles = {{0, 0, 0}, {0, 30, 0}, {0, -30, 0}}},
        {.scoreThreshold = 60, .angles = {{0, 30, 0}, {0, -30, 0}, {0, 45, 0}, {0, -45, 0}}},
        {.scoreThreshold = 150, .angles = {{0, -60, 0}, {0, -45, 0}, {0, 0, 0}, {0, 45, 0}, {0, 60, 0}}},
    };
}

}  // namespace Dunk
