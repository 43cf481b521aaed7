/*
 * Builds the store page: a scroll list with the special offer, four titled category blocks and an
 * untitled grid, and the card templates that go with them. No store cards are placed in the list
 * here; StoreView receives the blocks, the grid and the card template for each kind. A grid's cell
 * size and its template's size come from the same constant, and a card fits its cell only while
 * both use it.
 */
#include "lobby/screens/shop/MainViewShopPart.h"
#include "lobby/screens/shop/StoreCategoryView.h"
#include "lobby/screens/shop/StoreItemIndividualDisplayView.h"
#include "lobby/screens/shop/StoreItemView.h"
#include "lobby/screens/shop/StoreView.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"

namespace LobbyScene {
namespace {

using namespace kit;
using Catergory = StoreCategoryView::Catergory;

constexpr float BlockWidth = 1020;
constexpr float BlockTitleHeight = 150;
// Three to a row: 3 * 310 plus two gaps of 20 is 970, which fits the block's grid of 980. A pack's
// 960 leaves room for one.
const Vec2 SmallCardSize{310, 520};
const Vec2 PackCardSize{960, 330};

/// An icon on a disc in the category's colour, and its amount under it.
StoreItemIndividualDisplayView& RewardTemplate(SceneObject& row, float size) {
    // The count's band is 0.44 of the size but the cell adds just 0.36, so the count overlaps the
    // disc by 0.08. A size of 124 gives a cell about 169 high, within the small card's row of 170.
    SceneObject& cell = Node(row, "Reward", Center({size, size + 0.36f * size}));
    auto& reward = cell.AddComponent<StoreItemIndividualDisplayView>();
    Image& disc = Pill(cell, "Disc", Top(Vec2(size)), UIPalette::Sky);
    reward._iconBorderSmallImage = disc;
    reward._iconImage = Icon(disc.Object(), "", Fill(0.12f * size));
    reward._count = Label(cell, "Count", "0", Style::Heading.Sized(0.4f * size), BottomBand(0.44f * size));
    return reward;
}

/// The price on a green button, and over it the higher price struck out.
void AddPrice(StoreItemView& card, SceneObject& parent, const Place& button, const Place& oldPrice) {
    Button& buy = WithClick(BlankButton(parent, "Buy", button));
    card._buy = buy;
    card._price = Label(FaceOf(buy), "Price", "", Style::Heading.Sized(52));
    Text& old = Label(parent, "OldPrice", "", Style::Line.Sized(38).Colored(UIPalette::Slate), oldPrice);
    Picture(old.Object(), "Strike", nullptr, Center({150, 5}), UIPalette::Red.WithAlpha(0.85f));
    card._oldPrice = old;
}

/// A tall card of one kind of reward, three to a row.
StoreItemView& SmallCardTemplate(const std::string& name, Color band) {
    SceneObject& object = Center(SmallCardSize).ApplyTo(CreateTemplate(name)).Object();
    auto& card = object.AddComponent<StoreItemView>();
    // From the top of 520: band 10 to 106, rewards 116 to 286, comment 294 to 344, old price 362
    // to 402, button 410 to 506. Changing one height means moving its neighbours.
    SceneObject& ground = Card(object, "Ground", Fill(), UIPalette::Cream).Object();
    SceneObject& top = Picture(ground, "Band", ShapeSprite("rounded"), TopBand(96, 10, 10), band).Object();
    card._title = Label(top, "Title", "", Style::Tag.Sized(40), Fill({.left = 14, .right = 14}));
    SceneObject& rewards = Row(ground, "Rewards", TopBand(170, 116), 6).Object();
    card._individualItemDisplayTemplate = RewardTemplate(rewards, 124);
    card._comment = Label(ground, "Comment", "", Style::Caption.Sized(32), TopBand(50, 294, 16));
    AddPrice(card, ground, BottomBand(96, 14, 16), BottomBand(40, 118, 16));
    return card;
}

/// A wide card of a pack: its name and rewards, and the price beside them.
StoreItemView& PackCardTemplate() {
    SceneObject& object = Center(PackCardSize).ApplyTo(CreateTemplate("PackCard")).Object();
    auto& card = object.AddComponent<StoreItemView>();
    SceneObject& ground = Card(object, "Ground", Fill(), UIPalette::Cream).Object();
    SceneObject& top = Picture(ground, "Band", ShapeSprite("rounded"), TopBand(90, 10, 10), UIPalette::Pink).Object();
    card._title = Label(top, "Title", "", Style::Tag.Sized(46).FlushLeft(), Fill({.left = 26, .right = 300}));
    // The band is 940 wide, so the title's box ends at 640 and this one starts at 560. They share
    // 80, and the opposite alignments keep shorter texts apart.
    card._comment = Label(top, "Comment", "", Style::Tag.Sized(32).Colored(UIPalette::Yellow).FlushRight(),
                          Fill({.left = 560, .right = 26}));
    SceneObject& rewards =
        Row(ground, "Rewards", Fill({.left = 20, .right = 300, .top = 110, .bottom = 14}), 10).Object();
    card._individualItemDisplayTemplate = RewardTemplate(rewards, 126);
    AddPrice(card, ground, BottomRight({260, 110}, {22, 24}), BottomRight({260, 44}, {22, 140}));
    return card;
}

StoreCategoryView& AddBlock(SceneObject& list, const std::string& name, Catergory category, Vec2 cellSize) {
    SceneObject& object = Node(list, name, Top({BlockWidth, 0}));
    auto& group = object.AddComponent<VerticalLayoutGroup>();
    // The top padding holds the ribbon's place, since the ribbon takes no part in the layout. The
    // block's height comes to this 150, the grid's height and 36.
    group.padding = {.top = BlockTitleHeight, .bottom = 36};
    group.childAlignment = Alignment::UpperCenter;
    FitHeight(object);

    auto& block = object.AddComponent<StoreCategoryView>();
    block._category = category;
    Image& ground = Card(object, "Ground", Fill({.top = 60}), UIPalette::White);
    // The ground lies behind the cards; left in the layout it would be stacked with the grid as
    // one more item.
    IgnoreLayout(ground.Object());
    block._rootBGImage = ground;
    Image& strip = Picture(ground.Object(), "Strip", ShapeSprite("rounded"), BottomBand(26, 10, 10));
    block._stripBGImage = strip;
    Text& title = Ribbon(object, Term("Store_" + name), Top({640, 150}));
    // The ribbon returns its text, so the text's parent is what has to leave the layout.
    IgnoreLayout(*title.Object().Parent());
    block._title = title;

    GridLayoutGroup& grid = Grid(object, "Cards", Top({BlockWidth - 40, 0}), cellSize, 20);
    FitHeight(grid.Object());
    block._itemContentGroup = grid.Object();
    return block;
}

}  // namespace

void BuildShopPage(const Frame&, MainViewShopPart&, SceneObject& area) {
    ScrollView& list = ScrollList(area, "Store", Fill(), 30);
    SceneObject& content = list.content->Object();

    // The order of these calls is the order of the list from top to bottom.
    AddShopOffer(content);
    // The store view and the status label hang on the area, not on the scrolled content, so the
    // status stays in place while the list moves.
    auto& store = area.AddComponent<StoreView>();
    store._packCat = AddBlock(content, "Packs", Catergory::Packs, PackCardSize);
    store._ticketsCat = AddBlock(content, "Tickets", Catergory::Tickets, SmallCardSize);
    store._spinsCat = AddBlock(content, "Spins", Catergory::Spins, SmallCardSize);
    store._boosterCat = AddBlock(content, "Boosters", Catergory::Boosters, SmallCardSize);
    store._genericContent = Grid(content, "Other", Top({BlockWidth, 0}), SmallCardSize, 20).Object();
    FitHeight(*store._genericContent);

    store._packShopItemViewTemplate = PackCardTemplate();
    store._ticketShopItemViewTemplate = SmallCardTemplate("TicketCard", UIPalette::Orange);
    store._spinShopItemViewTemplate = SmallCardTemplate("SpinCard", UIPalette::Blue);
    store._boosterShopItemViewTemplate = SmallCardTemplate("BoosterCard", UIPalette::Purple);
    store._genericShopItemViewTemplate = SmallCardTemplate("OtherCard", UIPalette::Green);
    store._storeStatus = Label(area, "Status", "", Style::Heading, Center({800, 120}));
}

}  // namespace LobbyScene
