/*
 * Builds the two popups that show a run's result, both from the same score block, pair of lobby
 * buttons and skip area. The builders only lay out parts and store them in the popup components,
 * which decide when to count, move and reveal them. The training result also carries a wheel prize
 * and a plain replay button, and a small component picks between these and the lobby's buttons
 * when dependencies are handed out.
 */
#include "scenes/overlay/ResultPopups.h"

#include "lobby/competition/results/ChallengeResultPopup.h"
#include "lobby/competition/results/TrainingChallengeResultPopup.h"
#include "lobby/controllers/UserController.h"
#include "scenes/kit/Kit.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SmallAnimators.h"

using namespace kit;

namespace {

const Vec2 PanelSize{900, 980};
const Vec2 HalfButton{385, 160};
constexpr float HalfButtonOffset = 202;

/// Shows what can work: the lobby's buttons and prizes when a player is signed in, else one plain way to play again.
class LobbySwitch : public Component, public IDependency {
public:
    std::vector<Ref<SceneObject>> withLobby, withoutLobby;

    // The choice is made once, in this call, by whether the container holds a `UserController`.
    // Both lists must be filled by then, since objects added later would keep the state they were
    // built in.
    void DependencyInitialize(IDependencyContainer& container, const Lifetime&) override {
        const bool signedIn = static_cast<bool>(container.GetService<Lobby::Controller::UserController>());
        for (const auto& object : withLobby) object->SetActive(signedIn);
        for (const auto& object : withoutLobby) object->SetActive(!signedIn);
    }
};

/// An animation that pops `object` in.
MBTweenAnimation& Entrance(const PopupFrame& frame, SceneObject& object) {
    // The animation gets a child of the frame's root to itself, named after its target, such as
    // "ButtonsEntrance". It therefore doesn't sit on the object that it fades and pops.
    return ShowHide(frame.root.AddChild(object.Name() + "Entrance"), object).Fade(object).Pop(object).Animation();
}

/// An icon, a caption and a number in a hollow. Returns the number's label.
Text& ScoreRow(SceneObject& parent, const std::string& icon, const std::string& captionKey, float inset) {
    SceneObject& row = Well(parent, captionKey, TopBand(120, inset, 20)).Object();
    Icon(row, icon, Left(Vec2(92), {24, 0}));
    Label(row, "Caption", Term(captionKey), Style::Line.FlushLeft(), Left({320, 100}, {136, 0}));
    return Label(row, "Value", "0", Style::Heading.Sized(72).FlushRight(), Right({260, 100}, {36, 0}));
}

// Fills the score fields that both popups share. The rays go in first, so that the caption and the
// big number are drawn over them.
void AddScores(const PopupFrame& frame, SceneObject& scores, BaseResultPopup& popup) {
    SceneObject& rays =
        Picture(scores, "Rays", ShapeSprite("rays"), Top(Vec2(560), {0, -60}), UIPalette::Yellow.WithAlpha(0.55f))
            .Object();
    rays.AddComponent<Rotator>()._axis = {0, 0, -14};
    Label(scores, "Caption", Term("Result_Score"), Style::Line.Colored(UIPalette::Slate), TopBand(70, 40));
    popup._currentScoreText =
        Label(scores, "Score", "0", Style::Huge.Sized(230).Colored(UIPalette::Yellow), TopBand(260, 100));
    popup._bestScoreText = ScoreRow(scores, "trophy", "Result_Best", 420);

    SceneObject& sticker = Pill(scores, "NewBest", Top({330, 84}, {250, 326}), UIPalette::Pink).Object();
    sticker.SetLocalEulerAngles({0, 0, 8});
    Label(sticker, "Label", Term("Result_New_Best"), Style::Tag.Sized(46), Fill(8));
    MBTweenAnimation& entrance = Entrance(frame, sticker);
    // Puts the sticker in the state before its entrance, so that it stays out of sight unless
    // `onNewBest` fires.
    entrance.SetBeginStateImmediately();
    // The listener holds a `Ref` of its own and tests it, because the animation may be gone by the
    // time the event fires.
    popup.onNewBest.AddListener([entrance = Ref(entrance)] {
        if (entrance) entrance->SetEndState();
    });
}

/// The whole screen skips the count-up.
Button& AddSkip(const PopupFrame& frame) {
    Button& skip = TapArea(frame.content, "Skip");
    Label(skip.Object(), "Hint", Term("Result_Skip"), Style::Tag.Sized(44), BottomBand(80, 200));
    return skip;
}

// The centres lie 404 apart and each button is 385 wide, so 19 stays free between them and the
// pair takes up 789 of the panel's 900.
void AddLobbyButtons(SceneObject& row, BaseResultPopup& popup) {
    popup._closeButton = TextButton(row, "MainMenu", Term("Result_Main_Menu"),
                                    Center(HalfButton, {-HalfButtonOffset, 0}), UIPalette::Blue);
    popup._playAgainButton =
        TextButton(row, "PlayAgain", Term("GC_button_playagain"), Center(HalfButton, {HalfButtonOffset, 0}));
    popup._doubleDownOrPlayAgainText = LabelOf(*popup._playAgainButton);
}

void AddTrainingResult(SceneObject& canvas) {
    const PopupFrame frame = Dialog(canvas, "TrainingResult", {.size = PanelSize, .title = Term("Result_Title")});
    auto& popup = frame.Add<TrainingChallengeResultPopup>();

    // The scores count up in the middle of the panel, and then make room for the buttons.
    SceneObject& scores = Node(frame.body, "Scores");
    // The scores have a node of their own here, unlike in the challenge result, so that they can
    // slide as one block without the buttons.
    AddScores(frame, scores, popup);
    popup._moveScoreAnimation = ShowHide(frame.root.AddChild("MoveScore")).Slide(scores, {0, -110}).Animation();

    // Holds both the lobby's pair and the plain replay button, so that one entrance serves
    // whichever of them `LobbySwitch` leaves active.
    SceneObject& buttons = Node(frame.body, "Buttons", BottomBand(200, 10));
    popup._confirmButtonShowAnimation = Entrance(frame, buttons);
    SceneObject& lobbyButtons = Node(buttons, "Lobby");
    AddLobbyButtons(lobbyButtons, popup);
    Button& playAgain = TextButton(buttons, "PlayAgain", Term("GC_button_playagain"), Center(ButtonSize::Large),
                                   UIPalette::Green, "replay");
    playAgain.onClick.AddListener(popup, &TrainingChallengeResultPopup::OnPlayAgainButtonClick);

    // Hangs below the panel: the centre is at -490 - 170 = -660, so the top edge is at -515, which
    // is 25 under the panel's lower edge.
    SceneObject& prize = Node(frame.content, "Prize", Center({800, 290}, {0, -PanelSize.y / 2 - 170}));
    // `LobbySwitch` turns the outer node on or off while the entrance works on this inner one, so
    // the two never set the same object.
    SceneObject& wheel = Node(prize, "Wheel");
    popup._spinsEarnedText = Label(wheel, "SpinsEarned", "", Style::Heading, TopBand(90));
    popup._goToPremiumRouletteButton = TextButton(wheel, "GoToWheel", Term("Result_Go_To_Wheel"),
                                                  Bottom(ButtonSize::Large), UIPalette::Orange, "spin");
    popup._premiumRouletteViewSettings.Anim = Entrance(frame, wheel);
    // Added after the prize, so that the skip area lies over it.
    popup._quickShowButton = AddSkip(frame);

    auto& lobbySwitch = frame.root.AddComponent<LobbySwitch>();
    lobbySwitch.withLobby = {lobbyButtons, prize};
    lobbySwitch.withoutLobby = {playAgain.Object()};
}

void AddChallengeResult(SceneObject& canvas) {
    // As wide as the training panel but 260 taller, to fit the weekly row at 560 and the
    // encouragement at 700 under the shared scores.
    const PopupFrame frame =
        Dialog(canvas, "ChallengeResult",
               {.size = {PanelSize.x, 1240}, .title = Term("Result_Challenge_Title"), .ribbon = UIPalette::Orange});
    auto& popup = frame.Add<ChallengeResultPopup>();

    AddScores(frame, frame.body, popup);
    Icon(frame.body, "double", TopLeft(Vec2(130), {20, 40}));
    popup._weeklyScoreText = ScoreRow(frame.body, "crown", "Result_Weekly", 560);
    popup._positiveReinforsmentLabel =
        Label(frame.body, "Encouragement", "", Style::Body.Sized(46), TopBand(140, 700, 20));

    SceneObject& buttons = Node(frame.body, "Buttons", BottomBand(200, 10));
    popup._buttonsShowAnimation = Entrance(frame, buttons);
    // No `LobbySwitch` is added here, so these two buttons don't depend on a signed-in player.
    AddLobbyButtons(buttons, popup);
    popup._quickShowButton = AddSkip(frame);
}

}  // namespace

void AddResultPopups(SceneObject& canvas) {
    AddTrainingResult(canvas);
    AddChallengeResult(canvas);
}
