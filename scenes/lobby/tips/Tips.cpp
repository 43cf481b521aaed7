#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtueManager.h"
#include "lobby/screens/tips/FtuePopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"

namespace LobbyScene {
namespace {

using namespace kit;

Ftue::FtuePopup& AddPopup(SceneObject& layer) {
    const PopupFrame frame = Dialog(layer, "TipsPopup", {.size = {880, 820}, .ribbon = UIPalette::Green});
    auto& popup = frame.Add<Ftue::FtuePopup>();
    SceneObject& rim = Pill(*frame.body.Parent(), "Badge", Top(Vec2(180), {0, -90}), UIPalette::Ink).Object();
    Icon(Pill(rim, "Disc", Fill(10), UIPalette::Yellow).Object(), "goose", Fill(20));
    popup._titleText = Label(frame.body, "Title", "", Style::Heading.Sized(64), TopBand(100, 70));
    popup._dialogText = Label(frame.body, "Text", "", Style::Body, Fill({.top = 190, .bottom = 330}));
    Button& action =
        WithClick(TextButton(frame.body, "TipOK", Term("Tips_GotIt"), Bottom(ButtonSize::Medium, {0, 120})));
    popup._actionButton = action;
    popup._actionButtonText = LabelOf(action);
    popup._turnOffTipsButton = WithClick(
        TextButton(frame.body, "TipsOff", Term("Tips_TurnOff"), Bottom({400, 100}, {0, 0}), UIPalette::Blue, "slash"));
    popup._raycastBlocker = Picture(frame.content, "Blocker", nullptr, Fill(), Color::Clear).Object();
    popup._raycastBlocker->GetComponent<Image>()->raycastTarget = true;
    popup._raycastBlocker->SetAsFirstSibling();
    return popup;
}

/// An arrow that bobs under the control that it points at.
Ftue::CallToActionHighlightOnlyView& PointerTemplate() {
    SceneObject& object = CreateTemplate("TipPointer");
    Fill().ApplyTo(object);
    auto& view = object.AddComponent<Ftue::CallToActionHighlightOnlyView>();
    SceneObject& container = Node(object, "Container", Center(Vec2(0)));
    SceneObject& pointer = Node(container, "Pointer", Center(Vec2(0)));
    SceneObject& arrow = Node(pointer, "Arrow", Center(Vec2(100)));
    Icon(Pill(arrow, "Disc", Fill(), UIPalette::Yellow).Object(), "arrow_up", Fill(18));
    Animate(pointer,
            Clip("Bob", 0.8f).Loop().Move("Arrow", {{0, {0, -100, 0}}, {0.5f, {0, -76, 0}}, {1, {0, -100, 0}}}));
    view._containerTransform = container;
    view._pointerTransform = pointer;
    return view;
}

/// A dialog tip on a page, shown the first time the page is, pointing at the control that it speaks of.
void AddDialogTip(const Frame& frame, SceneObject& page, const std::string& key, const char* target) {
    auto& tip = Node(page, key).AddComponent<Ftue::DialogFtueEvent>();
    tip.key = key;
    tip.titleTextKey = key + "_Title";
    tip.buttonTextKey = "Tips_GotIt";
    tip._delayDisplayView = 0.6f;
    const Ref<SceneObject> control = frame.canvas.FindDescendant(target);
    if (!control) return;
    auto& pointer = Node(page, key + "_CTA").AddComponent<Ftue::CallToActionHighlightOnlyFtueEvent>();
    pointer.key = key + "_CTA";
    pointer.highlightedItem = control;
    pointer.pointerDirection = Ftue::CallToActionFtueEvent::PointerDirection::Up;
    tip.callToActionData = {pointer};
}

}  // namespace

void BuildTips(const Frame& frame) {
    auto& manager = Node(frame.tipsLayer, "Tips").AddComponent<Ftue::FtueManager>();
    Ftue::FtuePopup& popup = AddPopup(frame.tipsLayer);
    manager._ftuePopup = popup;
    popup._callToActionParentContainer = Node(frame.tipsLayer, "Pointers");
    popup._callToActionHighlightTemplate = PointerTemplate();
    struct Tip {
        const char* page;
        const char* key;
        const char* target;
    };
    for (const Tip& tip : {Tip{"GamePage", "FTUE_Game", "FreeTicketButton"},
                           Tip{"ShopPage", "FTUE_Shop", "TicketsButton"}, Tip{"SocialPage", "FTUE_Friends", "Gifts"}}) {
        if (const Ref<SceneObject> page = frame.canvas.FindDescendant(tip.page)) {
            AddDialogTip(frame, *page, tip.key, tip.target);
        }
    }
}

}  // namespace LobbyScene
