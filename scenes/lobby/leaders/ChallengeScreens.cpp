#include "engine/ui/Text.h"
#include "lobby/competition/challenges/ChallengeInboxView.h"
#include "lobby/competition/challenges/ChallengeInboxViewController.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/tweens/ShowHide.h"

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

}  // namespace

void BuildChallengeScreens(const Frame& frame) {
    auto& results = Node(frame.popupLayer, "ChallengeResults").AddComponent<ChallengeInboxViewController>();
    results._viewTemplate = ResultsTemplate();
}

}  // namespace LobbyScene
