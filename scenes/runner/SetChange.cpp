/*
 * Builds the passage between two sets out of two stretches: an exit with a sign board, and an
 * entrance that begins with a wall and a stage door. AddSetChange makes both templates and wraps
 * them in the patterns that the pooler places before and after the wall. Trigger zones along the
 * way swing the camera out, open the door, raise the level and bring the camera back, so their
 * distances have to fit one another. ShowDressedStage also serves the track, for the stretch
 * behind the start.
 */
#include "scenes/runner/SetChange.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "minigames/runner/AnimationConsts.h"
#include "minigames/runner/RunnerSounds.h"
#include "minigames/runner/ThemePooler.h"
#include "minigames/runner/TransitionStageNumberController.h"
#include "scenes/art/Palette.h"
#include "scenes/kit/Labels.h"
#include "scenes/runner/FloorPieces.h"
#include "scenes/runner/Zones.h"
#include "scenes/runner/sets/SetDressing.h"

using namespace Palette;

namespace Zavrik {
namespace {
using namespace AnimationConsts;

constexpr float DoorHalfWidth = LaneWidth / 2, DoorHeight = 3.8f, WallHeight = 6.2f, WallDepth = 0.7f;
/// The camera swings to the side over this distance, so as to see both faces of the wall.
constexpr float SwingLength = 8;

// The wall stands at the origin and runs from the backdrop on the left to a pillar just right of
// the lane. FarWidth is what lies between backdrop and door, and is positive only while BackdropX
// is further left than the door's edge.
Model Wall(const ThemeRow& theme) {
    constexpr float Pillar = 0.8f, FarWidth = -BackdropX - DoorHalfWidth;
    Model wall;
    wall.Box({FarWidth, WallHeight, WallDepth}, theme.frame).On(BackdropX + FarWidth / 2, 0, 0);
    wall.Box({FarWidth, 0.9f, WallDepth + 0.1f}, theme.accent).On(BackdropX + FarWidth / 2, 0, 0);
    // Fills the space above the door: 6.2 - 3.8 leaves a lintel 2.4 high.
    wall.Box({LaneWidth, WallHeight - DoorHeight, WallDepth}, theme.frame).On(0, DoorHeight, 0);
    wall.Box({Pillar, WallHeight, 1}, Cream, 0.1f).On(DoorHalfWidth + Pillar / 2, 0, 0).MirrorX();
    wall.Box({DoorHalfWidth + 1 - BackdropX, 0.35f, 1.2f}, theme.accent)
        .On((BackdropX + DoorHalfWidth + 1) / 2, WallHeight, 0);
    wall.Box({4.1f, 1.7f, 0.2f}, Night, 0.08f).At(0, 5, -0.4f);
    // Seven lamps up each pillar, 0.8 apart from 0.7 to 5.5, which keeps them below the top of the
    // wall.
    wall.Sphere(0.14f, Lamplight, 4)
        .Glow()
        .At(DoorHalfWidth + Pillar / 2, 0.7f, -0.52f)
        .Repeat(7, {0, 0.8f, 0})
        .MirrorX();
    wall.Extrude(Model::StarOutline(1.3f, 0.58f), 0.9f, Gold).At(-5.4f, 3.6f, 0).Repeat(2, {-3.3f, 0, 0});
    // A threshold over the joint between the two stretches. It is sunk by 0.02 and 0.03 thick, so
    // only 0.01 shows above the floor.
    wall.Box({FloorEdgeX - BackdropX, 0.03f, 1.2f}, Charcoal).On((FloorEdgeX + BackdropX) / 2, -0.02f, 0);
    return wall;
}

/// The right leaf, around its hinge.
Model DoorLeaf(const ThemeRow& theme) {
    Model leaf;
    // The model extends to -X from the hinge at its origin. Being 0.03 narrower than half the
    // doorway, it leaves a gap of 0.015 at either end, so the two leaves never share a face when
    // shut.
    leaf.Box({DoorHalfWidth - 0.03f, DoorHeight, 0.2f}, theme.accent, 0.05f).On(-DoorHalfWidth / 2, 0, 0);
    leaf.Cylinder(0.55f, 0.26f, Cream).Turn(90, 0, 0).At(-DoorHalfWidth / 2, 2.6f, 0);
    leaf.Cylinder(0.42f, 0.3f, Sky).Turn(90, 0, 0).At(-DoorHalfWidth / 2, 2.6f, 0);
    leaf.Box({1.7f, 0.16f, 0.36f}, Gold).At(-DoorHalfWidth / 2, 1.4f, 0);
    return leaf;
}

// Both leaves get the same angles; the mirrored parent turns the second one the other way. The
// clip, its event and, in AddDoors, its trigger share a single name.
Clip SwingDoors(const char* name, float fromDegrees, float toDegrees, Ease ease) {
    Clip clip(name, 0.45f);
    for (const char* leaf : {"Leaf", "Mirror/Leaf"}) {
        clip.Turn(leaf, {{0, {0, fromDegrees, 0}}, {1, {0, toDegrees, 0}, ease}});
    }
    return clip.Event(0.02f, name);
}

void AddDoors(SceneObject& wall, const ThemeRow& theme) {
    constexpr float Reach = 5, Open = 100;
    SceneObject& doors = wall.AddChild("Doors");
    // Centring the zone on the wall makes it reach 5 units to either side, so the goose enters it
    // before the door and leaves it beyond.
    MakeZone(doors, LayerName::Door, 2 * Reach).center.z = 0;
    const Model leaf = DoorLeaf(theme);
    AddModel(doors, "Leaf", leaf, {DoorHalfWidth, 0, 0});
    // The scale of -1 in X moves the hinge to the left edge and reverses the swing, so one model
    // and one set of keys do for both leaves.
    AddModel(doors.AddChild("Mirror").SetLocalScale({-1, 1, 1}), "Leaf", leaf, {DoorHalfWidth, 0, 0});

    auto& animator = doors.AddComponent<Animator>();
    // A state without a clip, in which the doors rest until the first trigger.
    animator.graph.State("Shut");
    animator.graph.State(SwingDoors(ANIMATION_Open, 0, Open, Ease::OutBack));
    animator.graph.State(SwingDoors(ANIMATION_Close, Open, 0, Ease::OutBounce));
    for (const char* move : {ANIMATION_Open, ANIMATION_Close}) animator.graph.FromAny(move).On(move).Instant();
    animator.OnClipEvent(ANIMATION_Open).AddListener([](const std::string&) {
        PlayRunnerSound(SoundsEnum::zavrik_DoorOpen);
    });
    animator.OnClipEvent(ANIMATION_Close).AddListener([](const std::string&) {
        PlayRunnerSound(SoundsEnum::zavrik_DoorClose);
    });
}

// Caption and number are separate labels side by side, because the controller is given only the
// number to fill in. The flag tells it whether the sign belongs to an exit or an entrance.
void AddStageSign(SceneObject& parent, Vec3 position, const char* captionKey, bool isExit) {
    SceneObject& sign = parent.AddChild("Sign", position);
    kit::WorldLabel(sign, "Caption", kit::Term(captionKey), kit::Style::Title, 0.75f, {-0.8f, 0, 0}, {2.1f, 1.2f});
    auto& number = sign.AddComponent<TransitionStageNumberController>();
    number._studioNumber = kit::WorldLabel(sign, "Number", "00", kit::Style::Title.Colored(Yellow), 1.2f, {1.1f, 0, 0});
    number._isExit = isExit;
}

/// Its origin is at the start of its stretch, as is the entrance's.
ObstacleBase& ExitTemplate(const ThemeRow& theme, const FilmSet& set) {
    ObstacleBase& exit = FixtureTemplate(theme.name + "Exit");
    ShowDressedStage(exit.Object(), set);
    Model board;
    board.Box({4.1f, 1.5f, 0.2f}, Night, 0.08f).At(0, 3.4f, 0);
    board.Box({4.3f, 1.7f, 0.12f}, theme.accent).At(0, 3.4f, 0.06f);
    board.Cylinder(0.12f, 2.6f, theme.frame, 6).On(0, 0, 0);
    AddStageSign(AddModel(exit.Object(), "Board", board, {-3.2f, 0, 12}), {0, 3.4f, -0.14f}, "Zavrik_Leaving", true);
    // The zone ends 1 unit before the end of the stretch. The next stretch starts with the wall,
    // so the goose has crossed the whole swing before it gets there.
    AddZone(exit.Object(), LayerName::CamTransition, SetLength - SwingLength - 1, SwingLength);
    return exit;
}

ObstacleBase& EntranceTemplate(const ThemeRow& theme, const FilmSet& set) {
    ObstacleBase& entrance = FixtureTemplate(theme.name + "Entrance");
    ShowDressedStage(entrance.Object(), set);
    SceneObject& wall = AddModel(entrance.Object(), "Wall", Wall(theme));
    AddDoors(wall, theme);
    AddStageSign(wall, {0, 5, -0.54f}, "Zavrik_Stage", false);
    // Starts 1 unit behind the wall, so the level changes once the goose is through the door.
    AddZone(wall, LayerName::LevelUpdater, 1, 1);
    // Runs from 5 to 17 behind the wall, longer than the 8 units of the swing out.
    AddZone(wall, LayerName::CamTransitionOut, 5, SwingLength + 4);
    return entrance;
}

// Places the scenery at the start and one forward belt at the given distance. The belt is found by
// its tag among the theme's own obstacles, so AddObstacles has to supply it to the same pooler.
ObstaclePattern Stretch(const ObstacleBase& scenery, const ThemeRow& theme, float beltAt) {
    return std::make_shared<const ObstaclePatternData>(ObstaclePatternData{
        .patternElements = {{.tag = scenery.Tag()},
                            {.tag = PieceTag(theme.name, PieceKind::BeltAhead), .position = {0, 0, beltAt}}},
        .pathLength = SetLength});
}
}  // namespace

void ShowDressedStage(SceneObject& object, const FilmSet& set) {
    constexpr float RoomForWall = 2;
    ShowStage(object, set);
    // Kept in a local so that the front layout outlives the loop even if Layouts returns by value.
    const auto layouts = set.Layouts();
    for (const PropPlacement& place : layouts.front()) {
        // Props within 2 units of either end are left out, as the wall stands where two stretches
        // meet.
        if (place.position.z < RoomForWall || place.position.z > SetLength - RoomForWall) continue;
        SceneObject& prop = object.AddChild(place.tag, place.position).SetLocalEulerAngles(place.rotation);
        // The result of the search is used directly, so every tag in the first layout must name a
        // prop of the set.
        ShowProp(prop, *std::ranges::find(set.props, place.tag, &Prop::tag));
    }
}

void AddSetChange(ThemePooler& pooler, const ThemeRow& theme, const FilmSet& set) {
    ObstacleBase& exit = ExitTemplate(theme, set);
    ObstacleBase& entrance = EntranceTemplate(theme, set);
    // Set here because the loop in AddObstacles has already run when these two join the list.
    exit.poolAmount = entrance.poolAmount = 1;
    pooler.obstacleTemplates.assets.insert(pooler.obstacleTemplates.assets.end(), {exit, entrance});
    // The belt is placed by its middle, so this one covers 14 to 20, past the board at 12. The one
    // in the entrance covers 11 to 17 and ends where the camera's return zone does.
    pooler.transitionPreWallPattern = Stretch(exit, theme, 17);
    pooler.transitionPosWallPattern = Stretch(entrance, theme, 14);
}

}  // namespace Zavrik
