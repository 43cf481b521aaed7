#include "scenes/boot/MessageBoxes.h"

#include "engine/ui/CanvasGroup.h"
#include "scenes/boot/BootArt.h"
#include "ui/popups/LoadingMessageBoxPopup.h"
#include "ui/popups/MessageBoxManager.h"

namespace boot {
namespace {

using namespace kit;

const Vec2 QuestionSize{920, 660};
constexpr float BadgeSize = 190;

/// Messages may quote a server or a store, so tags in them mean nothing.
Text& AddMessage(SceneObject& body, const Padding& margins) {
    Text& message = Label(body, "Message", "", Style::Body, Fill(margins));
    message.SetRichText(false);
    return message;
}

/// Without its buttons.
std::pair<MessageBoxPopup&, SceneObject&> AddQuestion(SceneObject& parent, std::string name, const std::string& icon) {
    const PopupFrame frame = Dialog(parent, std::move(name), {.size = QuestionSize});
    const Place onTopEdge = Top(Vec2(BadgeSize), {0, -BadgeSize / 2});
    SceneObject& rim = Pill(*frame.body.Parent(), "Badge", onTopEdge, UIPalette::Ink).Object();
    Icon(Pill(rim, "Disc", Fill(10), UIPalette::Purple).Object(), icon, Fill(22));
    auto& box = frame.Add<MessageBoxPopup>();
    box.text = AddMessage(frame.body, {0, 0, 50, ButtonSize::Medium.y + 24});
    return {box, frame.body};
}

MessageBoxPopup& AddOneButtonBox(SceneObject& parent) {
    const auto [box, body] = AddQuestion(parent, "SimplePopup", "info");
    box.okButton = TextButton(body, "MessageOK", "", Bottom(ButtonSize::Medium));
    return box;
}

MessageBoxPopup& AddTwoButtonBox(SceneObject& parent) {
    const auto [box, body] = AddQuestion(parent, "TwoButtonsPopup", "help");
    const Vec2 size{390, ButtonSize::Medium.y};
    box.cancelButton = TextButton(body, "MessageCancel", "", BottomLeft(size), UIPalette::Blue);
    box.okButton = TextButton(body, "MessageOK", "", BottomRight(size));
    return box;
}

/// A notice that touches pass through, so that what can be closed while the game waits still closes.
LoadingMessageBoxPopup& AddLoadingBox(SceneObject& parent) {
    const PopupFrame frame = Dialog(parent, "LoadingPopup", {.size = {720, 480}, .dim = false});
    frame.content.GetOrAddComponent<CanvasGroup>().blocksRaycasts = false;
    auto& box = frame.Add<LoadingMessageBoxPopup>();
    box.spinnerImage = AddReel(frame.body, "Spinner", Top(Vec2(BadgeSize), {0, 10}));
    box.spinnerRotationSpeed = 180;
    box.text = AddMessage(frame.body, {0, 0, BadgeSize + 20, 0});
    return box;
}

}  // namespace

MessageBoxManager& AddMessageBoxes(SceneObject& object) {
    MakeScreenCanvas(object, MessageBoxOrder);
    auto& manager = object.AddComponent<MessageBoxManager>();
    // Lowest, so that a question asked while the connection is down can still be answered.
    manager.loadingPopup = AddLoadingBox(object);
    manager.inputBlocker = TouchArea(object, "InputBlocker").Object();
    manager.simplePopup = AddOneButtonBox(object);
    manager.twoButtonsPopup = AddTwoButtonBox(object);
    return manager;
}

}  // namespace boot
