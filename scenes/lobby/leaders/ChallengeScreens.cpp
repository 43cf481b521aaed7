/*
 * Builds the challenge results popup, the chest for milestone rewards and the view in which those
 * rewards are collected. The results are a template held by a controller, and their parts come in
 * one after another through animations of their own. The chest is made with the banners by
 * AddMilestoneChest. BuildChallengeScreens later searches the canvas for it and links the collect
 * view to it, so the banners must be built first. It ends by building the challenge popups.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeInboxView.h"
#include "lobby/competition/challenges/ChallengeInboxViewController.h"
#include "lobby/competition/challenges/ChallengeMilestoneRewards.h"
#include "scenes/PrizeStage.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/tweens/ShowHide.h"

namespace LobbyScene {
namespace {

using namespace kit;

constexpr float RowHeight = 270;

/// A part of the screen that comes in by itself: `content` is off until its turn.
Ref<MBTweenAnimation> Entrance(SceneObject& body, std::string name, const Place& place, SceneObject*& content) {
    // The owner keeps the place and carries the animation, while the content below it is what
    // fades, pops and is switched. `content` is handed back through the reference, so that the
    // caller can fill it.
    SceneObject& owner = Node(body, std::move(name), place);
    content = &Node(owner, "Content");
    return ShowHide(owner, *content).Fade(*content, 0.2f).Pop(*content, 0.6f, 0.3f).Animation();
}

/// One period's place and score, on a card of its colour.
Ref<MBTweenAnimation> AddResult(SceneObject& body, const char* name, const char* title, float top, Color color,
                                Ref<Text>& position, Ref<Text>& score) {
    SceneObject* content = nullptr;
    auto animation = Entrance(body, name, TopBand(RowHeight, top), content);
    SceneObject& card = Card(*content, "Card", Fill(), color).Object();
    // The title keeps to the card's top: the bottom inset of 270 - 100 = 170 clears the two wells,
    // which reach 26 + 140 = 166 up from the lower edge.
    Label(card, "Title", Term(title), Style::Heading.FlushLeft(), Fill({36, 36, 24, RowHeight - 100}));
    SceneObject& place = Well(card, "Place", BottomLeft({320, 140}, {24, 26}), UIPalette::White).Object();
    Icon(place, "trophy", Left(Vec2(90), {18, 0}));
    Label(place, "Caption", Term("ChallengeResults_Place"), Style::Caption.Sized(32), Fill({120, 10, 8, 84}));
    // The caller's field is set through the reference. The label stays empty here, as does the
    // score's.
    position = Label(place, "Position", "", Style::Title.Sized(70).Colored(UIPalette::Ink), Fill({120, 10, 40, 6}));
    SceneObject& points = Well(card, "Score", BottomRight({440, 140}, {24, 26}), UIPalette::White).Object();
    Icon(points, "star", Left(Vec2(90), {18, 0}));
    Label(points, "Caption", Term("ChallengeResults_Score"), Style::Caption.Sized(32), Fill({120, 10, 8, 84}));
    score = Label(points, "Points", "", Style::Title.Sized(70).Colored(UIPalette::Ink), Fill({120, 10, 40, 6}));
    return animation;
}

ChallengeInboxView& ResultsTemplate() {
    // The template fills its parent, and the dialog with its title and body is built inside it, so
    // that one copy brings the whole screen along.
    SceneObject& object = Fill().ApplyTo(CreateTemplate("ChallengeResults")).Object();
    const PopupFrame frame = Dialog(
        object, "Screen", {.size = {960, 1380}, .title = Term("ChallengeResults_Title"), .ribbon = UIPalette::Pink});
    auto& view = object.AddComponent<ChallengeInboxView>();
    // The dialog's own animation shows and hides the whole screen; the ones set below bring in the
    // parts of its body.
    view._showHideAnim = frame.animation;
    view._dailyRootAnim = AddResult(frame.body, "Daily", "ChallengeResults_Daily", 20, UIPalette::Yellow,
                                    view._dailyPositionLabel, view._dailyScoreLabel);
    // The first card starts at 20 and is 270 high, so with a gap of 20 the second starts at 310,
    // which is 40 + RowHeight.
    view._weeklyRootAnim = AddResult(frame.body, "Weekly", "ChallengeResults_Weekly", 40 + RowHeight, UIPalette::Sky,
                                     view._weeklyPositionLabel, view._weeklyScoreLabel);

    // Below both cards: the second ends at 310 + 270 = 580, and another gap of 20 gives 600.
    const float lineTop = 60 + 2 * RowHeight;
    SceneObject* content = nullptr;
    // The line about the milestone and the one about its absence take the same place, so just one
    // of them should come in. Each call also points `content` at a new object, so a part must be
    // filled before the next one is made.
    view._milestoneRewardAnim = Entrance(frame.body, "Milestone", TopBand(300, lineTop), content);
    SceneObject& chest = Pill(*content, "Chest", Left(Vec2(220), {10, 0}), UIPalette::Yellow).Object();
    Icon(chest, "chest", Fill(30));
    Label(*content, "Text", Term("ChallengeResults_Milestone"), Style::Body.Sized(46), Fill({250, 10, 10, 10}));
    view._textWithoutMilestoneAnim = Entrance(frame.body, "NoMilestone", TopBand(300, lineTop), content);
    Label(*content, "Text", Term("ChallengeResults_NoMilestone"), Style::Body.Sized(46), Fill(10));

    view._okButtonAnim = Entrance(frame.body, "Ok", BottomBand(ButtonSize::Medium.y, 10), content);
    view._okButton =
        WithClick(TextButton(*content, "ChallengeResultsOK", Term("Button_OK"), Center(ButtonSize::Medium)));
    // The delays rise in steps of 0.3, so that the parts follow each other rather than come in
    // together.
    view._animationDelays = {0.25f, 0.55f, 0.85f, 1.15f};
    return view;
}

/// The chest on the Play page, below the banners' right end, so that it covers none of their words. It pops up when
/// prizes wait, glitters meanwhile, shakes open when tapped and shrinks away once they are all collected.
ChallengeMilestoneRewardIndicator& AddChest(SceneObject& area) {
    // `place` stays as it is while `root`, its child "Chest", is scaled by the clips and serves as
    // the view's root. What must shrink and vanish with the chest goes under `root`, the rest
    // under `place`.
    SceneObject& place = Node(area, "MilestoneChest", TopRight(Vec2(160), {14, 205}));
    auto& chest = place.AddComponent<ChallengeMilestoneRewardIndicator>();
    SceneObject& root = Node(place, "Chest");
    // The glitter sits under the root, so it grows, shrinks and is switched off along with the
    // chest.
    chest._idleEffect = AddParticles(root, "Glitter",
                                     {.duration = 1.2f,
                                      .rate = 5,
                                      .shape = EmitterShape::Ring(80, Axis::Forward),
                                      .lifetime = {0.6f, 1.1f},
                                      .speed = {10, 40},
                                      .size = {14, 26},
                                      .colors = {UIPalette::Yellow, UIPalette::White},
                                      .sizeOverLife = Curve{{0, 0}, {0.3f, 1}, {1, 0}},
                                      .look = ParticleLook::Star},
                                     {0, 0, -10});
    Button& button = WithClick(Pressable(Pill(root, "OpenChest", Fill(), UIPalette::Ink)));
    SceneObject& face = Pill(button.Object(), "Face", Fill(8), UIPalette::Yellow).Object();
    Icon(face, "chest", Fill(22));
    // The wobble moves the button "OpenChest", one level below the object that the show, hide and
    // open clips scale. The loop can therefore run on without the two writing to the same scale.
    Animate(root, Clip("Wobble", 1.6f).Loop().Pulse("OpenChest", Vec3(0.08f)));
    // The red badge sticks out over the chest's corner. It is stored apart from its number, so
    // that the badge can be hidden as a whole.
    SceneObject& many = Pill(root, "Many", TopRight(Vec2(68), {-8, -8}), UIPalette::Red).Object();
    chest._rewardsCounter = Label(many, "Count", "", Style::Tag.Sized(40), Fill());
    chest._manyRewardsIndicator = many;
    // Placed beside the root and not in it, so that the burst keeps its size while the chest is
    // stretched. It neither loops nor starts by itself, and so waits until it is played.
    chest._openChestEffect = AddParticles(place, "Burst",
                                          {.loop = false,
                                           .playOnEnable = false,
                                           .burst = 18,
                                           .shape = EmitterShape::Ring(40, Axis::Forward),
                                           .lifetime = {0.4f, 0.8f},
                                           .speed = {250, 480},
                                           .size = {20, 38},
                                           .colors = {UIPalette::Yellow, UIPalette::Orange, UIPalette::White},
                                           .drag = 2,
                                           .sizeOverLife = Curve::Linear(1, 0),
                                           .look = ParticleLook::Star},
                                          {0, 0, -12});

    // The player sits on `place`, so the paths in its clips start there and must match the name
    // "Chest".
    auto& clips = place.AddComponent<ClipPlayer>();
    clips.AddClip(Clip("Show", 0.5f).Stretch("Chest", {{0, Vec3(0)}, {1, Vec3(1), Ease::OutBack}}));
    clips.AddClip(Clip("Hide", 0.3f).Stretch("Chest", {{0, Vec3(1)}, {1, Vec3(0), Ease::InBack}}));
    // The clip ends at the full size, which is where "Hide" starts, so that one can follow the
    // other without a jump.
    clips.AddClip(Clip("Open", 0.5f)
                      .Swing("Chest", {0, 0, 12}, 3)
                      .Stretch("Chest", {{0, Vec3(1)}, {0.3f, Vec3(1.25f), Ease::OutQuad}, {1, Vec3(1)}}));
    chest._animation = clips;
    // These must be the names that the clips were added under.
    chest._showAnimClip = "Show";
    chest._hideAnimClip = "Hide";
    chest._openChestAnimClip = "Open";
    chest._viewRoot = root;
    chest._button = button;
    // Rewards fly off from here. This object is not scaled by the clips, so the start stays put
    // while the chest opens.
    chest._movingPointsStart = place;
    return chest;
}

CollectMilestoneRewardView& AddCollectView(const Frame& frame, ChallengeMilestoneRewardIndicator& chest) {
    SceneObject& root = Node(frame.flightLayer, "MilestoneRewards");
    auto& view = root.AddComponent<CollectMilestoneRewardView>();
    // The stage brings the overlay, the tap that goes on, the hint and the animation that shows it
    // all. The captions and the flight below are put on its overlay.
    const PrizeStage stage = AddPrizeStage(root, "CollectMilestone");
    view._fadeButton = stage.tap;
    view._showHideAnim = stage.showHide;
    view._tapToContinueAnim = stage.hint;
    const PrizeCaption title =
        AddPrizeCaption(stage.overlay, "MilestoneTitle", Style::Title, Center({1000, 140}, {0, 560}));
    view._milestoneTitle = title.text;
    view._setMilestoneTitleAnim = title.pop;
    const PrizeCaption name =
        AddPrizeCaption(stage.overlay, "RewardName", Style::Heading, Center({1000, 120}, {0, 380}));
    view._milestoneReward = name.text;
    view._setRewardNameAnim = name.pop;

    // The flight starts at the chest, so the amount rides below the icon.
    MilestoneRewardMovingPoint& flight = AddPrizeFlight(stage.overlay, "MilestoneFlight");
    // The word serves both as the name of the material and as that of its icon. A further material
    // needs an entry here to have a look in the flight.
    for (const char* material : {"spin", "ticket"})
        AddPrizeLook(flight, material, material, {.iconSize = 260, .countBelow = 210, .countRidesIcon = true});
    view._movingPointsPrototype = flight;
    // The path to the centre is bent by two points, both left of the middle, and ends at 60 above
    // it. On the way the icon grows from 0.4 of its size to the whole in 0.7 seconds.
    view._moveToCenterSettings = {.BezierPoint1 = Node(stage.overlay, "Bend1", Center(Vec2(0), {-200, 700})),
                                  .BezierPoint2 = Node(stage.overlay, "Bend2", Center(Vec2(0), {-500, 200})),
                                  .CenterPoint = Node(stage.overlay, "Centre", Center(Vec2(0), {0, 60})),
                                  .ScaleCurve = Curve::Linear(0.4f, 1),
                                  .Time = 0.7f};
    // The link back to the chest that was found on the canvas; the view starts with no other
    // knowledge of it.
    view._indicator = chest;
    return view;
}

}  // namespace

// The chest's reference is dropped, because BuildChallengeScreens finds it again through its
// component.
void AddMilestoneChest(SceneObject& area) { AddChest(area); }

void BuildChallengeScreens(const Frame& frame) {
    // The controller is on a node of its own and holds the results as a template, so no results
    // screen stands in the popup layer from the start.
    auto& results = Node(frame.popupLayer, "ChallengeResults").AddComponent<ChallengeInboxViewController>();
    results._viewTemplate = ResultsTemplate();
    // Inactive objects are searched too, so that the chest is found while its page is switched
    // off. Without a chest on the canvas there is no collect view, and the rest is built all the
    // same.
    if (const auto chest = frame.canvas.GetComponentInChildren<ChallengeMilestoneRewardIndicator>(Include::Inactive))
        AddCollectView(frame, *chest);
    BuildChallengePopups(frame);
}

}  // namespace LobbyScene
