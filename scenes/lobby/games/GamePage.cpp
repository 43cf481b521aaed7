/*
 * Lays out the games page: a scrolling list of tiles, a column of pips at its right edge and the
 * banners above both. BuildGamePage gives the page's part the list's content, a tile template and
 * the pip scroller. The list and the scroller are tied both ways: the scroller holds the list, and
 * the list reports its moves to the scroller. The rail and the banners are added after the list,
 * so that they lie over the tiles.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "lobby/screens/games/MainViewGamePart.h"
#include "lobby/screens/games/MainViewPipScroll.h"
#include "lobby/screens/games/PipButton.h"
#include "lobby/screens/games/StartMinigameButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "scenes/lobby/games/GameTile.h"

namespace LobbyScene {
namespace {

using namespace kit;

const Vec2 BannerSize{1000, 230};
constexpr float ListTop = 240;
constexpr float ListLeft = 30;
constexpr float PipsWidth = 50;

PipButton& PipTemplate() {
    SceneObject& object = Center({PipsWidth, 56}).ApplyTo(CreateTemplate("Pip")).Object();
    // The marker colours its first image; the second makes it large enough for a finger.
    Pill(object, "Dot", Center(Vec2(18)));
    Picture(object, "Reach", nullptr, Fill(), Color::Clear).raycastTarget = true;

    auto& pip = object.AddComponent<PipButton>();
    pip._colorChallenge = UIPalette::Yellow;
    pip._colorArcade = UIPalette::Sky;
    pip._pipAnimator = object.AddComponent<Animator>();
    pip._pipAnimator->graph.State("Normal");
    pip._pipAnimator->graph.State(
        Clip("Highlighted", 0.2f).Stretch("Dot", {{0, Vec3(1)}, {1, Vec3(1.8f), Ease::OutBack}}));
    // The state follows a parameter named by StartMinigameButton, the same one that drives the
    // focus look of the tiles.
    pip._pipAnimator->graph.Switch("Normal", "Highlighted", StartMinigameButton::FocusParameter);
    object.AddComponent<Button>().onClick.AddListener([pip = Ref(pip)] { pip->PipButtonPressed(false); });
    return pip;
}

MainViewPipScroll& AddPips(SceneObject& area, ScrollView& list) {
    // The list begins ListTop below the area's top, so its middle lies half of that, 120, below
    // the area's middle. The column is moved down by as much to stay centred on the list.
    auto& pips =
        Column(area, "Pips", Right({PipsWidth, 700}, {4, -ListTop / 2}), 0).Object().AddComponent<MainViewPipScroll>();
    pips._pipButton = PipTemplate();
    pips._scrollRect = list;
    list.onValueChanged.AddListener(pips, &MainViewPipScroll::UpdateScrollVal);
    list.Object().AddComponent<PipScrollDragEnd>().pipScroll = pips;
    return pips;
}

}  // namespace

void BuildGamePage(const Frame& frame, MainViewGamePart& part, SceneObject& area) {
    ScrollView& list = ScrollList(area, "Games", Fill({.left = ListLeft, .right = PipsWidth - 10, .top = ListTop}), 26);
    part._minigamesListContent = list.content->Object();
    // The width repeats the list's insets, 30 on the left and 50 - 10 = 40 on the right, so a tile
    // is 70 narrower than the reference width. Change both lines together.
    part._buttonTemplate = GameTileTemplate(list, Canvas::ReferenceSize.x - ListLeft - PipsWidth + 10);
    part._pipScroll = AddPips(area, list);
    // The tiles scroll away under this rail.
    Pill(area, "Rail", TopBand(10, ListTop - 4, 22), UIPalette::Ink);

    SceneObject& banners = Node(area, "Banners", Top(BannerSize));
    BlockSwipes(banners);
    BuildBanners(frame, banners);
    AddOfferButton(area);
}

}  // namespace LobbyScene
