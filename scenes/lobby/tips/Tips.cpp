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

/// A dialog tip on a page, shown the first time the page is.
void AddDialogTip(SceneObject& page, const std::string& key) {
    auto& tip = Node(page, key).AddComponent<Ftue::DialogFtueEvent>();
    tip.key = key;
    tip.titleTextKey = key + "_Title";
    tip.buttonTextKey = "Tips_GotIt";
    tip._delayDisplayView = 0.6f;
}

}  // namespace

void BuildTips(const Frame& frame) {
    auto& manager = Node(frame.tipsLayer, "Tips").AddComponent<Ftue::FtueManager>();
    manager._ftuePopup = AddPopup(frame.tipsLayer);
    const std::pair<const char*, const char*> tips[] = {
        {"GamePage", "FTUE_Game"}, {"ShopPage", "FTUE_Shop"}, {"SocialPage", "FTUE_Friends"}};
    for (const auto& [page, key] : tips) {
        if (const Ref<SceneObject> found = frame.canvas.FindDescendant(page)) AddDialogTip(*found, key);
    }
}

}  // namespace LobbyScene
