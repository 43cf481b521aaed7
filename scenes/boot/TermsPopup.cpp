/*
 * Builds two dialogs on one canvas, a short popup with a summary and a second one with the full
 * text, and ties both to a single TermsAndConditionsPopUp component. The component receives the
 * clicks, while the full dialog's own animation is driven by listeners added beside it. The popup
 * and its read button must exist before the full terms are built, since that step connects to
 * both.
 */
#include "scenes/boot/TermsPopup.h"

#include "lobby/controllers/TermsAndConditionsPopUp.h"
#include "scenes/boot/BootArt.h"

namespace boot {
namespace {

using namespace kit;

/// Over the start screen, and under the loading cover that follows.
constexpr int TermsOrder = LoadingViewOrder - 100;

void AddFullTerms(SceneObject& canvas, TermsAndConditionsPopUp& popup, Button& opener) {
    const PopupFrame frame = Dialog(
        canvas, "FullTerms", {.size = {960, 1570}, .title = Term("TermsAndConditions_FullTitle"), .closeButton = true});
    frame.content.SetActive(false);
    ScrollView& list = ScrollList(frame.body, "Scroll");
    // Starts empty; the component is handed this label below. FitHeight makes the height follow
    // the text, so 100 is only a starting value.
    Text& terms = Label(list.content->Object(), "Terms", "", Style::Body.Sized(42).Aligned(Alignment::UpperLeft),
                        Center({820, 100}));
    FitHeight(terms.Object());
    popup._termsAndConditionsText = terms;

    opener.onClick.AddListener(popup, &TermsAndConditionsPopUp::OnFullTermsOpenClick);
    // The lambda keeps its own Ref to the animation, because `frame` is a local that is gone by
    // the time of a click.
    opener.onClick.AddListener([view = Ref(frame.animation)] { view->SetEndState(); });
    frame.close->onClick.AddListener(popup, &TermsAndConditionsPopUp::OnFullTermsCloseClick);
    frame.close->onClick.AddListener([view = Ref(frame.animation)] { view->SetBeginState(); });
}

}  // namespace

void AddTermsPopup(SceneObject& object) {
    MakeScreenCanvas(object, TermsOrder);
    const PopupFrame frame = Dialog(object, "Popup", {.size = {900, 1060}, .title = Term("TermsAndConditions_Title")});
    auto& popup = frame.root.AddComponent<TermsAndConditionsPopUp>();
    popup._showHideAnim = frame.animation;

    Icon(frame.body, "trophy", Top(Vec2(220)));
    Label(frame.body, "Summary", Term("TermsAndConditions_Summary"), Style::Body, Fill({0, 0, 230, 350}));
    Button& read = TextButton(frame.body, "ReadTerms", Term("TermsAndConditions_Read"), Bottom({520, 120}, {0, 210}),
                              UIPalette::Blue);
    TextButton(frame.body, "Accept", Term("TermsAndConditions_Accept"), Bottom(ButtonSize::Large))
        .onClick.AddListener(popup, &TermsAndConditionsPopUp::AcceptTermsAndConditions);
    AddFullTerms(object, popup, read);
}

}  // namespace boot
