/*
 * Asks the player how a purchase or an advert should end, and returns the choice as the outcome.
 * Ask builds a canvas of its own for the question, sleeps until a button fulfils the promise, then
 * removes the canvas. InstallStandInDialog registers the view that does this.
 */
#include "scenes/boot/StandInDialogView.h"

#include "app/text/TextProvider.h"
#include "engine/core/Strings.h"
#include "engine/ui/BackKey.h"
#include "platform/StandInDialog.h"
#include "scenes/boot/BootArt.h"

namespace boot {
namespace {

using namespace kit;

/// Over everything, like the phone's own screens.
constexpr int StandInOrder = MessageBoxOrder + 100;

// Any kind that is neither a purchase nor a rewarded video gets the interstitial text.
const char* QuestionKey(IStandInDialog::Kind kind) {
    if (kind == IStandInDialog::Kind::Purchase) return "StandIn_Purchase";
    return kind == IStandInDialog::Kind::RewardedVideo ? "StandIn_RewardedVideo" : "StandIn_Interstitial";
}

// Has no fields: the promise and the canvas belong to a single call of Ask.
class StandInDialogView : public IStandInDialog, public Tracked {
public:
    // The subject comes by value because a coroutine can outlive its caller's arguments.
    Task<StandInOutcome> Ask(Kind kind, std::string subject) override {
        const Promise<StandInOutcome> answer;
        Ref<SceneObject> canvas;
        Assemble([&] { canvas = Build(kind, subject, answer); });
        const StandInOutcome outcome = co_await answer.GetTask();
        // Runs once the answer is in, so the canvas stays up for as long as the caller waits.
        Destroy(canvas);
        co_return outcome;
    }

private:
    static SceneObject& Build(Kind kind, const std::string& subject, const Promise<StandInOutcome>& answer) {
        SceneObject& canvas = ScreenCanvas("StandInDialog", StandInOrder);
        // A change of scene would otherwise take the buttons away and leave Ask waiting for good.
        KeepAcrossScenes(canvas);
        Dim(canvas);
        SceneObject& panel = Panel(canvas, "Panel", Center({900, 860}), UIPalette::White).Object();
        Label(panel, "Title", Term("StandIn_Title"), Style::Line.Sized(64).Colored(UIPalette::Slate), TopBand(90, 60));
        Label(panel, "Question", Strings::Format(TextProvider::Translate(QuestionKey(kind)), subject), Style::Body,
              TopBand(260, 160, 70));

        const auto addChoice = [&](StandInOutcome outcome, std::string name, const char* key, Place place,
                                   Color color) -> Button& {
            Button& button = TextButton(panel, std::move(name), Term(key), place, color);
            // Captures copies, since the parameters are gone by the time of a click. Copies of the
            // promise share one result, the one Ask awaits.
            button.onClick.AddListener([answer, outcome] { answer.SetResult(outcome); });
            return button;
        };
        // Two halves of 370 and two margins of 65 fill 870 of the panel's 900, which leaves a gap
        // of 30 between the lower buttons.
        const Vec2 half{370, ButtonSize::Medium.y}, corner{65, 70};
        addChoice(StandInOutcome::Succeed, "StandInSucceed", kind == Kind::Purchase ? "StandIn_Buy" : "StandIn_Watch",
                  BottomBand(half.y, 250, corner.x), UIPalette::Green);
        addChoice(StandInOutcome::Fail, "StandInFail", "StandIn_Fail", BottomLeft(half, corner), UIPalette::Red);
        // The back key cancels, as it closes every other dialog.
        addChoice(StandInOutcome::Cancel, "StandInCancel", "StandIn_Cancel", BottomRight(half, corner), UIPalette::Blue)
            .Object()
            .AddComponent<BackKey>();
        return canvas;
    }
};

}  // namespace

void InstallStandInDialog() { IStandInDialog::Install(std::make_shared<StandInDialogView>()); }

}  // namespace boot
