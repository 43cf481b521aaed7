/*
 * Builds the popup with the challenge's terms and the one where a winner leaves a mail address.
 * Each builder opens a dialog, adds the popup's component to it and fills that component's fields
 * with the texts, marks and buttons it works on. The terms go straight into the popup layer, the
 * winner's popup into the popup stack. The ChallengeView that goes with them is made at the end of
 * BuildChallengePopups.
 */
#include "engine/ui/ScrollView.h"
#include "lobby/competition/challenges/ChallengeTermsPopup.h"
#include "lobby/competition/challenges/ChallengeView.h"
#include "lobby/competition/challenges/ChallengeWinnerRewardPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;

const Vec2 FieldSize{680, 120};
constexpr float MarkSize = 84;

void BuildTermsPopup(const Frame& frame) {
    const PopupFrame dialog =
        Dialog(frame.popupLayer, "ChallengeTermsPopup",
               {.size = {960, 1570}, .title = Term("TermsAndConditions_FullTitle"), .closeButton = true});
    auto& popup = dialog.Add<ChallengeTermsPopup>();
    ScrollView& list = ScrollList(dialog.body, "Scroll");
    // The text is empty for now, and its height of 100 is just a start. FitHeight makes the object
    // as high as its words, so that long terms can be scrolled.
    Text& terms = Label(list.content->Object(), "Terms", "", Style::Body.Sized(42).Aligned(Alignment::UpperLeft),
                        Center({820, 100}));
    FitHeight(terms.Object());
    popup._termsAndConditionsText = terms;
    // The settings popup has a close button too, and stays open below.
    dialog.close->Object().SetName("TermsClose");
    WithClick(*dialog.close).onClick.AddListener(popup, &ChallengeTermsPopup::HidePopup);
}

/// A field for the address, with a tick at its end once it is right and a warning while it is wrong.
InputField& AddMailField(SceneObject& body, const std::string& name, const std::string& hint, float top,
                         Ref<SceneObject>& success, Ref<SceneObject>& fail) {
    // `name` goes to the field itself and the row around it gets "Line" added, so that the two can
    // be told apart.
    SceneObject& line = Node(body, name + "Line", TopBand(FieldSize.y, top, 40));
    InputField& field = TextBox(line, name, Term(hint), Left(FieldSize));
    SceneObject& good = Pill(line, "Right", Right(Vec2(MarkSize), {20, 0}), UIPalette::Green).Object();
    Icon(good, "check", Fill(14));
    // `success` and `fail` are the popup's own fields, filled through the references. Both marks
    // lie in the same place at the row's end, so showing both would hide the tick under the
    // warning.
    success = good;
    SceneObject& bad = Pill(line, "Wrong", Right(Vec2(MarkSize), {20, 0}), UIPalette::Red).Object();
    Icon(bad, "warning", Fill(14));
    fail = bad;
    return field;
}

void BuildWinnerPopup(const Frame& frame) {
    const PopupFrame dialog = Dialog(
        frame.popupStack, "ChallengeWinnerRewardPopup",
        {.size = {940, 1420}, .title = Term("ChallengeWinner_Title"), .ribbon = UIPalette::Orange, .dim = false});
    auto& popup = dialog.Add<ChallengeWinnerRewardPopup>();
    SceneObject& body = dialog.body;

    SceneObject& prize = Node(body, "Prize", Top(Vec2(340), {0, 10}));
    // Added before the disc, so that the rays turn behind it. At 620 they reach well past the 340
    // of the prize's box, which does not cut them.
    Picture(prize, "Rays", ShapeSprite("rays"), Center(Vec2(620)), UIPalette::Yellow.WithAlpha(0.5f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -20};
    SceneObject& disc = Pill(prize, "Disc", Center(Vec2(280)), UIPalette::Ink).Object();
    Icon(Pill(disc, "Face", Fill(10), UIPalette::Yellow).Object(), "trophy", Fill(40));

    popup._winnerText = Label(body, "WinnerText", "", Style::Body.Sized(56), TopBand(170, 370, 40));
    Label(body, "Ask", Term("ChallengeWinner_Ask"), Style::Caption.Sized(44), TopBand(120, 560, 60));
    // The rows are 120 high and start at 700 and 850, which leaves 30 between them.
    popup._mailField = AddMailField(body, "WinnerMail", "ChallengeWinner_MailHint", 700, popup._mailSuccessIndicator,
                                    popup._mailFailIndicator);
    popup._confirmMailField = AddMailField(body, "WinnerMailAgain", "ChallengeWinner_MailAgainHint", 850,
                                           popup._confirmSuccessIndicator, popup._confirmFailIndicator);

    // One place for both send buttons, so that swapping them looks like one button changing its
    // state.
    const Place sendPlace = Bottom(ButtonSize::Large, {0, 40});
    popup._sendButton =
        WithClick(TextButton(body, "SendMail", Term("ChallengeWinner_Send"), sendPlace, UIPalette::Green, "mail"));
    // The same button, greyed, until both fields hold the same address.
    Button& off = TextButton(body, "SendMailOff", Term("ChallengeWinner_Send"), sendPlace, UIPalette::Green, "mail");
    // It cannot be pressed and has no part in sending; the popup holds it as a plain object to
    // show or hide.
    off.interactable = false;
    popup._fakeSendButton = off.Object();
}

}  // namespace

void BuildChallengePopups(const Frame& frame) {
    BuildTermsPopup(frame);
    BuildWinnerPopup(frame);
    // After the popup stack, so that the winner's popup is ready for it.
    Node(frame.popupLayer, "ChallengeWinners").AddComponent<ChallengeView>();
}

}  // namespace LobbyScene
