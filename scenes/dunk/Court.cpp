/*
 * Builds everything round the hoop: the floor, the barriers, the crowds with their referee, the
 * springboards, the loose balls and the confetti cannons. BuildCourt makes one parent object and
 * each helper adds its part below it. The crowds and the cannons are also handed to the game
 * controller, which gets the audience master and the lists of cannons to fire together. Sizes come
 * from the shared court constants, so floor, walls, stands and cannons move together when the
 * court grows.
 */
#include "scenes/dunk/Court.h"

#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "minigames/dunk/BallController.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/ThrowTriggerController.h"
#include "minigames/framework/AudienceController.h"
#include "scenes/art/Crowd.h"
#include "scenes/art/Effects.h"
#include "scenes/art/GooseClips.h"
#include "scenes/art/GooseRig.h"
#include "scenes/art/Palette.h"

namespace Dunk {
namespace {
using namespace Palette;

constexpr float LooseBallRadius = 0.45f;
// Height of the unseen part of the barriers; the boards themselves are only 1.1 high.
constexpr float WallHeight = 60;

/// The direction in which the front of a hoop turned by this many degrees faces.
Vec3 HoopFront(float yaw) { return AngleAxis(yaw, Axis::Up) * Vec3(0, 0, -1); }

// The wood's upper face lies at height 0, and the markings are raised by 0.01 so that they do not
// flicker against it. The floor reaches 3 units past the court on each side.
Model Floor() {
    constexpr float Size = 2 * CourtHalfSize + 6;
    Model floor;
    floor.Box({Size, 1, Size}, Wood).On(0, -1, 0).Paint([](Vec3 middle, Vec3, Color present) {
        // Planks, in two tones.
        return FloorToInt(middle.x / 1.5f) % 2 == 0 ? present : Shade(present, 0.07f);
    });
    // The key under the hoop, and a ring for each springboard.
    floor.Disc(RimRadius + 0.6f, Coral, 24).At(0, 0.01f, 0);
    floor.Torus(RimRadius + 2.5f, 0.08f, White, 28, 3).At(0, 0.01f, 0);
    // Uses the same distance as AddSpringboard, so the springboards stand on this line.
    floor.Torus(SpringboardRing, 0.09f, White, 48, 3).At(0, 0.01f, 0);
    floor.Torus(SpringboardRing + 4, 0.09f, Cream, 56, 3).At(0, 0.01f, 0);
    floor.Box({2 * CourtHalfSize, 0.02f, 0.18f}, White).At(0, 0.01f, 0);
    return floor;
}

// Each side is built as if it were the far one, at +z, and its parent is then turned by a quarter
// for each step. Positions inside the loop are therefore local to the side.
void AddBarriers(SceneObject& court) {
    constexpr float Height = 1.1f;
    const int wall = Layers::Wall;
    constexpr Color boards[] = {Blue, Magenta, Teal, Orange, Violet};
    for (int side = 0; side < 4; ++side) {
        SceneObject& barrier = court.AddChild("Barrier" + std::to_string(side));
        barrier.SetLocalEulerAngles({0, 90.0f * side, 0});
        // Far higher than the boards, so that no flight leaves the court.
        SceneObject& solid = barrier.AddChild("Solid", {0, WallHeight / 2, CourtHalfSize + 0.3f});
        solid.SetLayer(wall);
        // The wall is 0.6 thick and centred 0.3 outside the court, so its inner face lies exactly
        // on the court's edge. The extra 1.2 of length lets neighbouring walls overlap and closes
        // the corners.
        solid.AddComponent<BoxCollider>().size = {2 * CourtHalfSize + 1.2f, WallHeight, 0.6f};
        Model boardsModel;
        for (int board = 0; board < 5; ++board) {
            const float x = (board - 2) * (2 * CourtHalfSize + 1.2f) / 5;
            // Adding the side moves the colours on by one: side 0 starts with Blue, side 1 with
            // Magenta and ends with Blue. Each board is 0.1 narrower than its share, which leaves
            // the gaps.
            boardsModel.Box({(2 * CourtHalfSize + 1.2f) / 5 - 0.1f, Height, 0.5f}, boards[(board + side) % 5])
                .Top(Cream)
                .On(x, 0, CourtHalfSize + 0.3f);
            // The strip lies just in front of the board's face, which is at 0.05 outside the
            // court's edge.
            boardsModel.Box({1.8f, 0.28f, 0.02f}, White).Glow().At(x, Height / 2, CourtHalfSize + 0.04f);
        }
        AddModel(barrier, "Boards", boardsModel);
    }
}

// Puts stands on three sides and leaves the near end, at -z, open. The master controller goes to
// the game, and the referee joins the first group, the far one, as one more member.
void AddCrowds(SceneObject& court, const Ref<MinigameCommons::MinigameManager>& run, GameController& game) {
    AudienceMasterController& crowd = AddCrowd(court, run);
    game._audienceMaster = crowd;
    const struct {
        Vec3 position;
        float yaw;
        Color color;
    } stands[] = {{{0, 0, CourtHalfSize + 2.5f}, 0, Blue},
                  {{-CourtHalfSize - 2.5f, 0, 0}, -90, Violet},
                  {{CourtHalfSize + 2.5f, 0, 0}, 90, Violet}};
    int seed = 0;
    Ref<Audience::AudienceController> firstGroup;
    for (const auto& stand : stands) {
        SceneObject& group = AddCrowdGroup(
            crowd, court, {.columns = 14, .rows = 3, .spacing = 1.5f, .standColor = stand.color, .seed = ++seed});
        // The half turn makes each group look inwards: the stand at -x has a yaw of -90, which
        // becomes 90 and faces +x.
        group.SetLocalPosition(stand.position).SetLocalEulerAngles({0, stand.yaw + 180, 0});
        group.SetLocalScale(1.15f);
        if (!firstGroup) firstGroup = group.GetComponent<Audience::AudienceController>();
    }
    // The goose who referees stands at the near end, and cheers with the crowd.
    SceneObject& referee = AddGoose(court, "Referee", {.scarf = Ink});
    referee.SetLocalPosition({-3.6f, 0, -CourtHalfSize + 1.8f}).SetLocalEulerAngles({0, 155, 0}).SetLocalScale(1.05f);
    referee.SetLayer(Layers::Wall);
    auto& body = referee.AddComponent<CapsuleCollider>();
    body.radius = 0.55f;
    body.height = 2.2f;
    // Half the height, so the capsule stands on the referee's feet instead of being centred on
    // them.
    body.center = {0, 1.1f, 0};
    AddBlobShadow(referee, 0.8f);
    auto& animator = referee.AddComponent<Animator>();
    animator.graph.State(GooseClips::Idle());
    animator.graph.State(GooseClips::Cheer());
    using namespace Audience::AnimationConsts;
    // Cheer and clap triggers both lead to the one Cheer state; only a reset brings back Idle.
    animator.graph.FromAny("Cheer").On(ANIMATION_Cheer).Fade(0.1f);
    animator.graph.FromAny("Cheer").On(ANIMATION_Clap).Fade(0.1f);
    animator.graph.FromAny("Idle").On(ANIMATION_Reset).Fade(0.2f);
    // As a member of the group, the referee's animator is driven along with those of the
    // spectators.
    if (firstGroup) firstGroup->_audienceMembers.push_back(animator);
}

// Springboards.

Model Springboard() {
    // The base is 0.2 high and the springs add 0.35, which gives the 0.55 at which AddSpringboard
    // puts the top. One spring, mirrored both ways, makes four.
    Model board;
    board.Box({2.6f, 0.2f, 2.6f}, Slate, 0.05f).On(0, 0, 0);
    board.Cylinder(0.1f, 0.35f, Silver, 6).On(0.8f, 0.2f, 0.8f).MirrorX().MirrorZ();
    return board;
}

Model SpringboardTop() {
    Model top;
    top.Box({2.4f, 0.18f, 2.4f}, Red, 0.06f).Top(Coral).On(0, 0, 0);
    // Chevrons that point the way to jump.
    for (int chevron = 0; chevron < 2; ++chevron) {
        top.Extrude({{-0.7f, 0}, {0, 0.5f}, {0.7f, 0}, {0.7f, 0.25f}, {0, 0.75f}, {-0.7f, 0.25f}}, 0.02f, Yellow)
            .Turn(90, 0, 0)
            .At(0, 0.19f, -0.7f + chevron * 0.65f)
            .Glow();
    }
    return top;
}

// Stands on the ring at the spot that a hoop with this yaw faces: 0 gives the -z side, 90 the -x
// side.
void AddSpringboard(SceneObject& court, float yaw, int index) {
    SceneObject& spring = court.AddChild("Springboard" + std::to_string(index), HoopFront(yaw) * SpringboardRing);
    // Its chevrons point at the hoop.
    spring.SetLocalEulerAngles({0, yaw, 0});
    AddModel(spring, "Base", Springboard());
    SceneObject& top = AddModel(spring, "Top", SpringboardTop(), {0, 0.55f, 0});
    auto& trigger = spring.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2.4f, 1.2f, 2.4f};
    // Lifts the 1.2 high trigger so that it begins at the floor and reaches above the top plate.
    trigger.center = {0, 0.6f, 0};

    auto& thrower = spring.AddComponent<ThrowTriggerController>();
    auto& animator = spring.AddComponent<Animator>();
    Clip rest("Rest", 0.5f);
    Clip bounce("Bounce", 0.45f);
    // The keys are offsets from where the top rests, so 0 is its normal place. It shoots up within
    // the first 0.12 of the clip, about 0.05 seconds, and spends the remainder bouncing back.
    bounce.Move("Top", {{0, Vec3(0)}, {0.12f, {0, 0.7f, 0}, Ease::OutQuad}, {1, Vec3(0), Ease::OutBounce}})
        .Stretch("Top", {{0, Vec3(1)}, {0.12f, {0.9f, 1.4f, 0.9f}}, {1, Vec3(1)}});
    animator.graph.State(rest);
    animator.graph.State(bounce);
    // Starts without a fade, since a blend would swallow so short a kick.
    animator.graph.FromAny("Bounce").On("bounce").Instant();
    animator.graph.Transition("Bounce", "Rest");
    thrower.springboardAnimator = animator;
    auto& punch = top.AddComponent<TweenAnimation>();
    punch.make = [](SceneObject& object) { return Tweens::PunchScale(object, {0.15f, 0, 0.15f}, 0.4f, 6, 1); };
    thrower.tweenAnimation = punch;
}

void AddLooseBalls(SceneObject& court) {
    Model look;
    look.Sphere(LooseBallRadius, Orange, 10).Smooth();
    look.Torus(LooseBallRadius + 0.005f, 0.02f, Cocoa, 14, 3).Turn(90, 0, 0);
    look.Torus(LooseBallRadius + 0.005f, 0.02f, Cocoa, 14, 3).Turn(0, 0, 90);
    look.Torus(LooseBallRadius + 0.005f, 0.02f, Cocoa, 14, 3);
    // Built once and shared by all the loose balls.
    const std::shared_ptr<Mesh> mesh = look.Build();
    const int ballLayer = DunkLayers::Of(DunkLayers::Ball);
    const Vec3 places[] = {{-9, 0, -5}, {8, 0, -7}, {-14, 0, 6}, {13, 0, 9}, {4, 0, -15}};
    for (int index = 0; index < static_cast<int>(std::size(places)); ++index) {
        SceneObject& ball =
            court.AddChild("LooseBall" + std::to_string(index), places[index] + Vec3(0, LooseBallRadius, 0));
        auto& body = ball.AddComponent<PhysicsBody>();
        body.mass = 0.3f;
        body.drag = 0.6f;
        auto& solid = ball.AddComponent<SphereCollider>();
        solid.radius = LooseBallRadius;
        solid.bounciness = 0.6f;
        SceneObject& lookObject = ball.AddChild("Look");
        auto& controller = ball.AddComponent<BallController>();
        controller.renderer = ShowMesh(lookObject, mesh);
        // Rebounds off a barrier, not over the stands.
        controller.wallBounceForce = 11;
        // A wider trigger round the solid ball, reaching 0.5 past its surface. Only this child is
        // put on the Ball layer; the ball with the body and the solid collider is not.
        SceneObject& kick = ball.AddChild("Kick");
        kick.SetLayer(ballLayer);
        auto& reach = kick.AddComponent<SphereCollider>();
        reach.isTrigger = true;
        reach.radius = LooseBallRadius + 0.5f;
        AddBlobShadow(ball, LooseBallRadius);
    }
}

void AddCannons(SceneObject& court, GameController& game) {
    // On the barriers round the hoop's end of the court, where the camera sees them fire.
    constexpr float Edge = CourtHalfSize + 0.3f, Top = 1.1f;
    // Top repeats the height of the boards in AddBarriers, so change both together. The order
    // matters as well, because the patterns below refer to these spots by index.
    const Vec3 spots[] = {{-9, Top, Edge}, {9, Top, Edge},   {-Edge, Top, 6},
                          {Edge, Top, 6},  {-Edge, Top, -6}, {Edge, Top, -6}};
    Model cannon;
    cannon.Cylinder(0.5f, 0.6f, Charcoal).On(0, 0, 0);
    cannon.Cylinder(0.3f, 1.4f, Silver).On(0, 0.5f, 0).Top(Gold);
    const std::shared_ptr<Mesh> mesh = cannon.Build();
    std::vector<Ref<ParticleSystem>> cannons;
    for (int index = 0; index < static_cast<int>(std::size(spots)); ++index) {
        SceneObject& base = court.AddChild("Cannon" + std::to_string(index), spots[index]);
        ShowMesh(base, mesh);
        ParticleSettings confetti = Effects::Confetti(50);
        confetti.shape = EmitterShape::Cone(20, 0.2f);
        confetti.speed = {12, 20};
        confetti.worldSpace = true;
        // The confetti leaves from the mouth of the barrel, which starts at 0.5 and is 1.4 long.
        cannons.push_back(AddParticles(base, "Confetti", confetti, {0, 1.9f, 0}));
    }
    // Left, right, far, near, corners, crossed, all of the sides, everything.
    const std::vector<std::vector<int>> patterns = {{0, 2, 4}, {1, 3, 5}, {0, 1}, {4, 5},
                                                    {0, 5},    {1, 4},    {2, 3}, {0, 1, 2, 3, 4, 5}};
    for (std::size_t pattern = 0; pattern < patterns.size(); ++pattern) {
        // The place in the list is the pattern's number, so cannonPatterns needs room for eight. A
        // cannon appears in several patterns, and each holds a reference to the same particle
        // system.
        for (const int cannonIndex : patterns[pattern]) game.cannonPatterns[pattern].push_back(cannons[cannonIndex]);
    }
}
}  // namespace

void BuildCourt(GameController& game, const Ref<MinigameCommons::MinigameManager>& run) {
    SceneObject& court = CreateObject("Court");
    SceneObject& floor = AddModel(court, "Floor", Floor());
    floor.SetLayer(Layers::Default);
    // Must match the box in Floor(): the same width, 1 thick, and centred at -0.5 so that the
    // solid surface is at height 0.
    floor.AddComponent<BoxCollider>().size = {2 * CourtHalfSize + 6, 1, 2 * CourtHalfSize + 6};
    floor.GetComponent<BoxCollider>()->center = {0, -0.5f, 0};
    AddBarriers(court);
    AddCrowds(court, run, game);
    // One in front of every angle that the hoop may face.
    int index = 0;
    // The index only makes the object names differ; the yaw decides the place.
    for (const float yaw : {-90.0f, -45.0f, 0.0f, 45.0f, 90.0f}) AddSpringboard(court, yaw, index++);
    AddLooseBalls(court);
    AddCannons(court, game);
}

}  // namespace Dunk
