/*
 * Builds two dialogs that offer to go on after a death, one for a training ticket and one for a
 * ticket. Both run the same three steps, scores, countdown and buttons, which create the widgets
 * and store them with their animations in the popup's fields. The training popup then adds a
 * pulsing button and a note for too few tickets, the challenge popup a purchase card. Nothing is
 * counted or decided here; that is left to the popup classes.
 */
#include "scenes/overlay/ContinuePopups.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "lobby/competition/results/ContinuePopup.h"
#include "lobby/screens/shop/StoreItemView.h"
#include "scenes/kit/Kit.h"
#include "ui/tweens/ShowHide.h"

using namespace kit;

namespace {

const Vec2 PanelSize{900, 1180};
const Vec2 HalfButton{385, 160};
// The centres lie 404 apart and a button is 385 wide, which leaves a gap of 19.
constexpr float HalfButtonOffset = 202;

// The animation lives on a child of the dialog's root, such as "CountdownEntrance", and not on the
// object that it moves, so switching that object off leaves the animation's own object active.
MBTweenAnimation& Entrance(const PopupFrame& frame, SceneObject& object) {
    return ShowHide(frame.root.AddChild(object.Name() + "Entrance"), object).Fade(object).Pop(object).Animation();
}

void AddDisc(SceneObject& dial, std::string name, float margin, Color color) {
    Pill(dial, std::move(name), Fill(margin), color).SetBorderScale(4);
}

/// The score as it stood at the death, and the best beside it.
void AddScores(const PopupFrame& frame, ContinuePopup& popup) {
    // Caption, score and best hang on one node, so that the slide moves them as a group.
    SceneObject& scores = Node(frame.body, "Scores", TopBand(440, 20));
    Label(scores, "Caption", Term("Result_Score"), Style::Line.Colored(UIPalette::Slate), TopBand(70, 20));
    popup._currentScoreText =
        Label(scores, "Score", "0", Style::Huge.Sized(190).Colored(UIPalette::Yellow), TopBand(210, 80));
    SceneObject& row = Well(scores, "Best", TopBand(120, 300, 20)).Object();
    Icon(row, "trophy", Left(Vec2(92), {24, 0}));
    Label(row, "Caption", Term("Result_Best"), Style::Line.FlushLeft(), Left({320, 100}, {136, 0}));
    popup._bestScoreText = Label(row, "Value", "0", Style::Heading.Sized(72).FlushRight(), Right({260, 100}, {36, 0}));
    popup._moveScoreAnimation = ShowHide(frame.root.AddChild("MoveScore")).Slide(scores, {0, 30}).Animation();
}

/// The seconds left to decide, on a dial like the run's own countdown.
void AddCountdown(const PopupFrame& frame, ContinuePopup& popup) {
    // The discs go from large to small, 260, 240 and 196 across, as each is drawn over the one
    // before and leaves a ring of it.
    SceneObject& dial = Node(frame.body, "Countdown", Center(Vec2(260), {0, -90}));
    AddDisc(dial, "Rim", 0, UIPalette::Ink);
    AddDisc(dial, "Band", 10, UIPalette::Yellow);
    AddDisc(dial, "Face", 32, UIPalette::Red);
    popup._continueCountdownText = Label(dial, "Number", "", Style::Huge.Sized(150));
    Icon(dial, "clock", TopRight(Vec2(90), {-20, -20}));
    popup._moveContinueAnimation = Entrance(frame, dial);
    // The clip finds the label by the name "Number", so the two must change together. The real
    // clock keeps it ticking while game time stands still.
    Animate(dial, Clip("Tick", 1).Loop().Stretch("Number", {{0, Vec3(1.25f)}, {0.3f, Vec3(1), Ease::OutBack}})).clock =
        Clock::Real;
}

/// Close on the left, continue on the right. Returns the continue button.
Button& AddButtons(const PopupFrame& frame, ContinuePopup& popup, const std::string& ticketIcon) {
    SceneObject& row = Node(frame.body, "Buttons", BottomBand(200, 10));
    Button& close = TextButton(row, "Close", Term("Continue_No_Thanks"), Center(HalfButton, {-HalfButtonOffset, 0}),
                               UIPalette::Blue);
    popup._closeButton = close;
    popup._cancelButtonShowAnimation = Entrance(frame, close.Object());
    Button& go = TextButton(row, "Continue", Term("Continue_Button"), Center(HalfButton, {HalfButtonOffset, 0}),
                            UIPalette::Green, ticketIcon);
    popup._continueButton = go;
    popup._confirmButtonShowAnimation = Entrance(frame, go.Object());

    // Covers the content and not just the button row, so the player need not aim. The hint is a
    // child of the area and goes away with it.
    Button& skip = TapArea(frame.content, "Skip");
    Label(skip.Object(), "Hint", Term("Result_Skip"), Style::Tag.Sized(44), BottomBand(80, 200));
    popup._quickShowButton = skip;
    return go;
}

void AddTrainingContinue(SceneObject& canvas) {
    const PopupFrame frame = Dialog(canvas, "TrainingContinue", {.size = PanelSize, .title = Term("Continue_Title")});
    auto& popup = frame.Add<TrainingContinuePopup>();
    AddScores(frame, popup);
    AddCountdown(frame, popup);
    Button& go = AddButtons(frame, popup, "training_ticket");
    popup._continueButtonTextLabel = LabelOf(go);
    popup._continueButtonImage = go.Object().GetComponent<Image>();
    // On the face, since the entrance scales the whole button.
    popup._continueButtonPulsationScaleAnim = Animate(FaceOf(go), Clip("Beckon", 1.2f).Loop().Pulse("", Vec3(0.04f)));
    // Like the dial's tick, the pulse must go on while game time is stopped.
    popup._continueButtonPulsationScaleAnim->clock = Clock::Real;
    SceneObject& sparkles = Node(go.Object(), "Sparkles", Fill());
    Icon(sparkles, "sparkle", TopRight(Vec2(70), {-10, -24}));
    Icon(sparkles, "sparkle", BottomLeft(Vec2(50), {8, -8}));
    popup._continueBoosterParticlesContainer = sparkles;

    // The button row ends at 210 from the bottom, so the note stands 10 above it.
    Text& note = Label(frame.body, "NotEnough", Term("Continue_Not_Enough_Tickets"),
                       Style::Line.Colored(UIPalette::Red), BottomBand(80, 220));
    popup._showNotEnoughTicketsText = note;
    popup._showNotEnoughTicketsAnimation = Entrance(frame, note.Object());
}

void AddChallengeContinue(SceneObject& canvas) {
    const PopupFrame frame = Dialog(canvas, "ChallengeContinue",
                                    {.size = PanelSize, .title = Term("Continue_Title"), .ribbon = UIPalette::Orange});
    auto& popup = frame.Add<ChallengeContinuePopup>();
    AddScores(frame, popup);
    AddCountdown(frame, popup);
    AddButtons(frame, popup, "ticket");

    // Takes the continue button's place when the player has no ticket.
    SceneObject& offer = Card(frame.body, "Purchase", Bottom({430, 420}, {HalfButtonOffset, 10})).Object();
    // The card spans 10 to 430 from the body's bottom, 430 wide about the continue button's
    // centre. That button spans 30 to 190 and is 385 wide, so the card covers it fully.
    auto& card = offer.AddComponent<StoreItemView>();
    card._title = Label(offer, "Title", Term("Continue_Buy_Ticket"), Style::Line, TopBand(90, 14, 16));
    Icon(offer, "ticket", Top(Vec2(120), {0, 104}));
    Button& buy =
        TextButton(offer, "Buy", Term("Continue_Buy_Ticket"), Bottom({380, 140}, {0, 16}), UIPalette::Green, "cart");
    card._buy = buy;
    card._price = LabelOf(buy);
    popup._purchaseButton = card;
    popup._purchaseButtonAnimation = Entrance(frame, offer);
}

}  // namespace

void AddContinuePopups(SceneObject& canvas) {
    AddTrainingContinue(canvas);
    AddChallengeContinue(canvas);
}
