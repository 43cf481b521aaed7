/*
 * Builds the tab bar at the bottom of the lobby and the animation that marks the chosen tab. A tap
 * passes the tab's part number to SwitchMainViewStatesBar, and the animator's integer parameter
 * decides which tab's clip plays. Each tab therefore has one looping state and one transition that
 * leads to it from any other, and both go by the tab's name.
 */
#include <array>

#include "app/audio/PlaySoundBindsOnButtonClick.h"
#include "app/audio/SoundsEnum.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Bars.h"

namespace LobbyScene {
namespace {

using namespace kit;

struct Tab {
    PartTypes part;
    const char* icon;
};

constexpr std::array Tabs{Tab{PartTypes::Shop, "cart"}, Tab{PartTypes::Spin, "spin"}, Tab{PartTypes::Game, "gamepad"},
                          Tab{PartTypes::Leaders, "trophy"}, Tab{PartTypes::Social, "friends"}};
constexpr PartTypes FirstPart = PartTypes::Game;
// 1080 / 5 = 216; another entry in Tabs narrows them all.
constexpr float TabWidth = Canvas::ReferenceSize.x / Tabs.size();
constexpr float SwitchSeconds = 0.16f;

std::string NameOf(const Tab& tab) { return EnumName(tab.part) + "Tab"; }

// The place comes from the part's enum value and not from its position in Tabs: with five tabs,
// value 2 lies in the middle at 0 and value 4 at 2 * 216 = 432.
float OffsetOf(const Tab& tab) {
    return TabWidth * static_cast<float>(static_cast<int>(tab.part) - int(Tabs.size()) / 2);
}

void AddTab(SwitchMainViewStatesBar& bar, const Tab& tab) {
    Button& button = TapArea(bar.Object(), NameOf(tab), Center({TabWidth, TabBarHeight}, {OffsetOf(tab), 0}));
    Icon(button.Object(), tab.icon, Center(Vec2(112), {0, 20}));
    Label(button.Object(), "Label", Term("Tab_" + EnumName(tab.part)), Style::Tag, BottomBand(52, 14, 14));
    button.onClick.AddListener([bar = Ref(bar), index = static_cast<int>(tab.part)] { bar->SetState(index); });
    // Set here and not through WithClick, because tabs have the secondary click sound.
    button.Object().AddComponent<PlaySoundBindsOnButtonClick>()._clickSoundSettings._binds = {
        {._sfx = SoundsEnum::mainmenu_buttons_secondaryButtonClick}};
}

/// The highlight slides behind the tab, whose icon rises out of the bar and rocks.
Clip ChosenClip(const Tab& tab) {
    // Clips address objects by their path below the bar, so these names must stay equal to the
    // ones that AddTab gives.
    const std::string icon = NameOf(tab) + "/Icon";
    return Clip(NameOf(tab), 2.4f)
        .Loop()
        .Move("Highlight", Vec3(OffsetOf(tab), 0, 0))
        .Move(icon, Vec3(0, 26, 0))
        .Stretch(icon, Vec3(1.35f))
        .Swing(icon, {0, 0, 5})
        .Stretch(NameOf(tab) + "/Label", Vec3(1.1f));
}

}  // namespace

void AddTabBar(SceneObject& parent) {
    Image& ground = Picture(parent, "TabBar", nullptr, BottomBand(TabBarHeight), UIPalette::Night);
    ground.raycastTarget = true;
    SceneObject& object = ground.Object();
    Picture(object, "Rim", nullptr, TopBand(8, -4), UIPalette::Ink);
    Picture(object, "Sheen", nullptr, TopBand(6, 4), UIPalette::White.WithAlpha(0.15f));
    // Added before the tabs, so that it lies behind their icons. At 290 high and 15 below the
    // middle, it stands 30 above the 200 high bar and runs 60 past its lower edge.
    Card(object, "Highlight", Center({TabWidth + 4, TabBarHeight + 90}, {0, -15}), UIPalette::Orange);

    auto& animator = object.AddComponent<Animator>();
    auto& bar = object.AddComponent<SwitchMainViewStatesBar>();
    bar._animator = animator;
    // The first state is chosen before any tap, so that the bar opens with the Game tab marked.
    animator.SetInteger(SwitchMainViewStatesBar::ActiveParameter, static_cast<int>(FirstPart));
    for (const Tab& tab : Tabs) {
        AddTab(bar, tab);
        animator.graph.State(ChosenClip(tab));
        animator.graph.FromAny(NameOf(tab))
            .IfEqual(SwitchMainViewStatesBar::ActiveParameter, static_cast<int>(tab.part))
            .Fade(SwitchSeconds);
    }
}

}  // namespace LobbyScene
