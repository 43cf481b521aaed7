#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeInboxView.h"
#include "lobby/competition/challenges/ChallengeInboxViewController.h"
#include "lobby/competition/challenges/ChallengeMilestoneRewards.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;

constexpr float RowHeight = 270;

/// A part of the screen that comes in by itself: `content` is off until its turn.
Ref<MBTweenAnimation> Entrance(SceneObject& body, std::string name, const Place& place, SceneObject*& content) {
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
    Label(card, "Title", Term(title), Style::Heading.FlushLeft(), Fill({36, 36, 24, RowHeight - 100}));
    SceneObject& place = Well(card, "Place", BottomLeft({320, 140}, {24, 26}), UIPalette::White).Object();
    Icon(place, "trophy", Left(Vec2(90), {18, 0}));
    Label(place, "Caption", Term("ChallengeResults_Place"), Style::Caption.Sized(32), Fill({120, 10, 8, 84}));
    position = Label(place, "Position", "", Style::Title.Sized(70).Colored(UIPalette::Ink), Fill({120, 10, 40, 6}));
    SceneObject& points = Well(card, "Score", BottomRight({440, 140}, {24, 26}), UIPalette::White).Object();
    Icon(points, "star", Left(Vec2(90), {18, 0}));
    Label(points, "Caption", Term("ChallengeResults_Score"), Style::Caption.Sized(32), Fill({120, 10, 8, 84}));
    score = Label(points, "Points", "", Style::Title.Sized(70).Colored(UIPalette::Ink), Fill({120, 10, 40, 6}));
    return animation;
}

ChallengeInboxView& ResultsTemplate() {
    SceneObject& object = Fill().ApplyTo(CreateTemplate("ChallengeResults")).Object();
    const PopupFrame frame = Dialog(
        object, "Screen", {.size = {960, 1380}, .title = Term("ChallengeResults_Title"), .ribbon = UIPalette::Pink});
    auto& view = object.AddComponent<ChallengeInboxView>();
    view._showHideAnim = frame.animation;
    view._dailyRootAnim = AddResult(frame.body, "Daily", "ChallengeResults_Daily", 20, UIPalette::Yellow,
                                    view._dailyPositionLabel, view._dailyScoreLabel);
    view._weeklyRootAnim = AddResult(frame.body, "Weekly", "ChallengeResults_Weekly", 40 + RowHeight, UIPalette::Sky,
                                     view._weeklyPositionLabel, view._weeklyScoreLabel);

    const float lineTop = 60 + 2 * RowHeight;
    SceneObject* content = nullptr;
    view._milestoneRewardAnim = Entrance(frame.body, "Milestone", TopBand(300, lineTop), content);
    SceneObject& chest = Pill(*content, "Chest", Left(Vec2(220), {10, 0}), UIPalette::Yellow).Object();
    Icon(chest, "chest", Fill(30));
    Label(*content, "Text", Term("ChallengeResults_Milestone"), Style::Body.Sized(46), Fill({250, 10, 10, 10}));
    view._textWithoutMilestoneAnim = Entrance(frame.body, "NoMilestone", TopBand(300, lineTop), content);
    Label(*content, "Text", Term("ChallengeResults_NoMilestone"), Style::Body.Sized(46), Fill(10));

    view._okButtonAnim = Entrance(frame.body, "Ok", BottomBand(ButtonSize::Medium.y, 10), content);
    view._okButton =
        WithClick(TextButton(*content, "ChallengeResultsOK", Term("Button_OK"), Center(ButtonSize::Medium)));
    view._animationDelays = {0.25f, 0.55f, 0.85f, 1.15f};
    return view;
}

/// A prize's look in the middle of the screen, with its amount below it.
MilestoneRewardMovingPoint::MaterialConfig AddMaterial(SceneObject& flight, const char* name, const char* icon) {
    SceneObject& look = Node(flight, std::string("Look_") + name);
    SceneObject& picture = Icon(look, icon, Center(Vec2(260))).Object();
    auto& piece = picture.AddComponent<MilestoneRewardMovingPointPiece>();
    piece._scaleOverLifeTime = Curve::Linear(1, 0.45f);
    piece._speedOverLifeTime = Curve::Linear(0.8f, 1.6f);
    // The amount rides below the icon, wherever the flight starts.
    SceneObject& countRoot = Pill(picture, "Amount", Center({220, 100}, {0, -210}), UIPalette::Ink).Object();
    Text& count = Label(countRoot, "Count", "", Style::Heading.Sized(66), Fill({.left = 20, .right = 20}));
    SceneObject& holder = Node(look, "AmountLook");
    return {
        .Name = name,
        .VisualRoot = picture,
        .SpawnRoot = look,
        .Anim = look.AddComponent<ClipPlayer>().AddClip(
            Clip("Arrive", 0.35f).Stretch("Icon", {{0, Vec3(1)}, {0.4f, Vec3(1.25f), Ease::OutQuad}, {1, Vec3(1)}})),
        .PieceSpawnPoint = picture,
        .CountRoot = countRoot,
        .CountLabel = count,
        .ShowCountAnim = ShowHide(holder, countRoot).Pop(countRoot, 0.4f).Animation()};
}

/// The chest on the Play page, by the banners.
ChallengeMilestoneRewardIndicator& AddChest(SceneObject& area) {
    SceneObject& place = Node(area, "MilestoneChest", TopRight(Vec2(190), {6, 120}));
    auto& chest = place.AddComponent<ChallengeMilestoneRewardIndicator>();
    SceneObject& root = Node(place, "Chest");
    Button& button = WithClick(Pressable(Pill(root, "OpenChest", Fill(), UIPalette::Ink)));
    SceneObject& face = Pill(button.Object(), "Face", Fill(8), UIPalette::Yellow).Object();
    Icon(face, "chest", Fill(22));
    Animate(root, Clip("Wobble", 1.6f).Loop().Pulse("OpenChest", Vec3(0.08f)));
    SceneObject& many = Pill(root, "Many", TopRight(Vec2(76), {-10, -10}), UIPalette::Red).Object();
    chest._rewardsCounter = Label(many, "Count", "", Style::Tag.Sized(44), Fill());
    chest._manyRewardsIndicator = many;
    chest._viewRoot = root;
    chest._button = button;
    chest._movingPointsStart = place;
    return chest;
}

CollectMilestoneRewardView& AddCollectView(const Frame& frame, ChallengeMilestoneRewardIndicator& chest) {
    SceneObject& root = Node(frame.flightLayer, "MilestoneRewards");
    auto& view = root.AddComponent<CollectMilestoneRewardView>();
    SceneObject& overlay = Node(root, "Overlay");
    Dim(overlay);
    Picture(overlay, "Rays", ShapeSprite("rays"), Center(Vec2(1400)), UIPalette::Yellow.WithAlpha(0.22f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -12};
    view._fadeButton = TapArea(overlay, "CollectMilestone");
    view._showHideAnim = ShowHide(root, overlay).Fade(overlay).Animation();

    SceneObject& titleHolder = Node(overlay, "TitleLook");
    Text& title = Label(titleHolder, "MilestoneTitle", "", Style::Title, Center({1000, 140}, {0, 560}));
    view._milestoneTitle = title;
    view._setMilestoneTitleAnim = ShowHide(titleHolder, title.Object()).Pop(title.Object(), 0.5f, 0.3f).Animation();
    SceneObject& nameHolder = Node(overlay, "NameLook");
    Text& name = Label(nameHolder, "RewardName", "", Style::Heading, Center({1000, 120}, {0, 380}));
    view._milestoneReward = name;
    view._setRewardNameAnim = ShowHide(nameHolder, name.Object()).Pop(name.Object(), 0.5f, 0.3f).Animation();
    SceneObject& hintHolder = Node(overlay, "HintLook");
    Text& hint = Label(hintHolder, "Hint", Term("Store_TapToContinue"), Style::Heading, BottomBand(120, 360));
    Animate(hint.Object(), Clip("Beckon", 1.2f).Loop().Pulse("", Vec3(0.06f)));
    view._tapToContinueAnim = ShowHide(hintHolder, hint.Object()).Fade(hint.Object(), 0.4f).Animation();
    view._timeToTapToContinue = 2;

    SceneObject& flight = Node(overlay, "MilestoneFlight", Center(Vec2(0)));
    auto& point = flight.AddComponent<MilestoneRewardMovingPoint>();
    point._maxPiecesCount = 8;
    point._piecesSpawnPeriod = 0.12f;
    point._configs.push_back(AddMaterial(flight, "spin", "spin"));
    point._configs.push_back(AddMaterial(flight, "ticket", "ticket"));
    view._movingPointsPrototype = point;
    view._moveToCenterSettings = {.BezierPoint1 = Node(overlay, "Bend1", Center(Vec2(0), {-200, 700})),
                                  .BezierPoint2 = Node(overlay, "Bend2", Center(Vec2(0), {-500, 200})),
                                  .CenterPoint = Node(overlay, "Centre", Center(Vec2(0), {0, 60})),
                                  .ScaleCurve = Curve::Linear(0.4f, 1),
                                  .Time = 0.7f};
    view._indicator = chest;
    return view;
}

}  // namespace

void AddMilestoneChest(SceneObject& area) { AddChest(area); }

void BuildChallengeScreens(const Frame& frame) {
    auto& results = Node(frame.popupLayer, "ChallengeResults").AddComponent<ChallengeInboxViewController>();
    results._viewTemplate = ResultsTemplate();
    if (const auto chest = frame.canvas.GetComponentInChildren<ChallengeMilestoneRewardIndicator>(Include::Inactive))
        AddCollectView(frame, *chest);
}

}  // namespace LobbyScene
