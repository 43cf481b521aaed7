/*
 * Builds the looks of a special offer, registers them as resources and sets up the places in the
 * lobby where they appear. Each look is a template with a view component whose fields point at its
 * labels and buttons; the labels for the offer's data start empty. What is registered are
 * builders, while the functions at the end create place nodes with a controller on each, given a
 * display name and a root. The advert popup has a watch button where the plain one has a price.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Resources.h"
#include "lobby/controllers/SpecialOffersController.h"
#include "lobby/screens/offers/SpecialOfferView.h"
#include "lobby/screens/offers/SpecialOfferViewController.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;
using Lobby::Controller::SpecialOffersController;

const Vec2 ShopCardSize{1020, 470};
const Vec2 OfferButtonSize{190, 150};

/// An icon with an amount under it; the view hides the cell of a reward that the offer lacks.
Ref<Text> AddReward(SceneObject& row, const std::string& name, const std::string& icon) {
    // The disc's 130 and the count's 60 fill the cell's height of 190 exactly. The label is
    // returned, not the cell, so the cell is reached as the label's parent.
    SceneObject& cell = Node(row, name, Center({150, 190}));
    Icon(Pill(cell, "Disc", Top(Vec2(130)), UIPalette::White).Object(), icon, Fill(14));
    return Label(cell, "Count", "", Style::Heading.Sized(52), BottomBand(60));
}

// The popups pass their own view type here, so it has to stay derived from SpecialOfferView.
void AddRewards(SpecialOfferView& view, SceneObject& parent, const Place& place) {
    SceneObject& row = Row(parent, "Rewards", place, 16).Object();
    view._ticketsCounter = AddReward(row, "Tickets", "ticket");
    view._freeTicketsCounter = AddReward(row, "TrainingTickets", "training_ticket");
    view._spinsCounter = AddReward(row, "Spins", "spin");
    view._boostersCounter = AddReward(row, "Boosters", "bolt");
}

void AddTimer(SpecialOfferView& view, SceneObject& parent, const Place& place) {
    SceneObject& pill = Pill(parent, "Timer", place, UIPalette::Ink).Object();
    Icon(pill, "clock", Left(Vec2(60), {14, 0}));
    view._timer = Label(pill, "TimeLeft", "", Style::Tag.Sized(42), Fill({.left = 80, .right = 20}));
}

void AddBuy(SpecialOfferView& view, SceneObject& parent, const Place& button, const Place& oldPrice) {
    Button& buy = WithClick(BlankButton(parent, "BuyOffer", button));
    view._buy = buy;
    view._price = Label(FaceOf(buy), "Price", "", Style::Heading.Sized(58));
    Text& old = Label(parent, "OldPrice", "", Style::Heading.Sized(44).Colored(UIPalette::Grey), oldPrice);
    // A child of the old price, so hiding that label's object takes the strike with it.
    Picture(old.Object(), "Strike", nullptr, Center({170, 6}), UIPalette::Red);
    view._oldPrice = old;
}

/// At the top of the store.
SceneObject& ShopCardTemplate() {
    SceneObject& object = Center(ShopCardSize).ApplyTo(CreateTemplate("ShopOffer")).Object();
    auto& view = object.AddComponent<SpecialOfferView>();
    // The card starts 70 below the object's top, so the ribbon of 150 stands 70 above it and
    // covers its first 80; the rewards begin at 110, below the ribbon.
    SceneObject& card = Card(object, "Card", Fill({.top = 70}), UIPalette::Yellow).Object();
    Picture(card, "Rays", ShapeSprite("rays"), Center(Vec2(900), {-250, 0}), UIPalette::White.WithAlpha(0.3f));
    Ribbon(object, Term("Offer_Title"), Top({640, 150}), UIPalette::Red);
    AddRewards(view, card, Fill({.left = 20, .right = 340, .top = 110, .bottom = 40}));
    AddTimer(view, card, TopRight({280, 76}, {30, 100}));
    AddBuy(view, card, BottomRight({290, 120}, {30, 36}), BottomRight({290, 60}, {30, 170}));
    // The clip finds the button by this path, so it must follow the names of the card and the
    // button.
    Animate(object, Clip("Beckon", 1.6f).Loop().Pulse("Card/BuyOffer", Vec3(0.04f)));
    return object;
}

/// A whole screen, with the offer on a panel.
SceneObject& PopupTemplate(const std::string& name, bool advert) {
    SceneObject& object = CreateTemplate(name);
    Fill().ApplyTo(object);
    SceneObject& content = Node(object, "Content");
    Dim(content);
    // The advert's panel is taller by its hint; the price sits close under the timer.
    SceneObject& panel = Panel(content, "Panel", Center({900, advert ? 880.0f : 780.0f}), UIPalette::Cream).Object();
    Picture(panel, "Rays", ShapeSprite("rays"), Center(Vec2(1100), {0, 120}), UIPalette::Yellow.WithAlpha(0.35f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -10};
    Ribbon(panel, Term(advert ? "Offer_Free" : "Offer_Title"), Top({700, 160}, {0, -70}), UIPalette::Red);
    auto& view = object.AddComponent<SpecialOfferPopupView>();
    view._closeButton =
        WithClick(IconButton(panel, "CloseOffer", "close", TopRight(Vec2(120), {-30, -30}), UIPalette::Red));
    AddRewards(view, panel, TopBand(220, 140, 40));
    AddTimer(view, panel, Top({320, 84}, {0, 380}));
    // Each kind of popup fills different fields: the advert sets the watch button and no price or
    // buy button, the other the reverse. Code that uses the view must not count on both.
    if (advert) {
        Label(panel, "Hint", Term("Offer_WatchHint"), Style::Body.Sized(46), TopBand(140, 500, 60));
        view._watchAdsButton = WithClick(TextButton(panel, "WatchOffer", Term("Offer_Watch"),
                                                    Bottom(ButtonSize::Medium, {0, 60}), UIPalette::Green, "video"));
    } else {
        // In the panel of 780 the old price spans 498 to 568 from the top, 34 below the timer,
        // which ends at 464.
        AddBuy(view, panel, Bottom(ButtonSize::Medium, {0, 50}), Bottom({400, 70}, {0, 212}));
    }
    view._showHideAnim = ShowHide(object, content).Fade(content).Pop(panel).Animation();
    return object;
}

/// A round button on the Game page that opens the popup.
SceneObject& ButtonTemplate() {
    SceneObject& object = Center(OfferButtonSize).ApplyTo(CreateTemplate("OfferButton")).Object();
    auto& view = object.AddComponent<SpecialOfferButtonView>();
    // The display plays the click itself when it opens the popup.
    Button& open = IconButton(object, "OpenOffer", "gift", Top(Vec2(118), {0, 2}), UIPalette::Pink);
    view._showPopupButton = open;
    Badge(open.Object(), "Sale", TopRight(Vec2(52), {-14, -8})).SetLiteralText("%");
    Animate(object, Clip("Beckon", 1.2f).Loop().Pulse("OpenOffer", Vec3(0.08f)));
    // The button ends at 2 + 118 = 120 and the pill starts at 150 + 4 - 46 = 108, so the time
    // overlaps the button by 12.
    SceneObject& pill = Pill(object, "Timer", Bottom({190, 46}, {0, -4}), UIPalette::Ink).Object();
    view._timer = Label(pill, "TimeLeft", "", Style::Tag.Sized(30), Fill({.left = 10, .right = 10}));
    return object;
}

}  // namespace

// The builders capture nothing, so they can be kept and run at any later time. The two popups
// share one builder function and differ by its flag.
void RegisterOfferTemplates() {
    Resources::Register<SceneObject>("SpecialOffers/Shop", [] { return &ShopCardTemplate(); });
    Resources::Register<SceneObject>("SpecialOffers/Popup", [] { return &PopupTemplate("OfferPopup", false); });
    Resources::Register<SceneObject>("SpecialOffers/AdsPopup", [] { return &PopupTemplate("AdsOfferPopup", true); });
    Resources::Register<SceneObject>("SpecialOffers/Button", [] { return &ButtonTemplate(); });
}

void AddShopOffer(SceneObject& list) {
    // The place starts with no height and takes it from its content, so while it is empty it needs
    // no height in the list.
    SceneObject& place = Node(list, "Offer", Top({ShopCardSize.x, 0}));
    place.AddComponent<VerticalLayoutGroup>().childAlignment = Alignment::UpperCenter;
    FitHeight(place);
    auto& controller = place.AddComponent<SpecialOfferViewController>();
    controller._displayName = "ShopVisual";
    controller._displayRoot = place;
    controller._triggerPlace = SpecialOffersController::MainScene;
}

void AddOfferButton(SceneObject& area) {
    // Between the player's name and the free ticket, on the bar over the page.
    SceneObject& place = Node(area, "OfferButton", Top(OfferButtonSize, {-10, -StickyBarHeight - 6}));
    BlockSwipes(place);
    auto& controller = place.AddComponent<SpecialOfferViewController>();
    controller._displayName = "ButtonVisual";
    controller._displayRoot = place;
    controller._triggerPlace = SpecialOffersController::MainScene;
}

void BuildOffers(const Frame& frame) {
    // The popup's place hangs on the frame's popup layer, not in a page, and uses the popup's own
    // controller type.
    SceneObject& place = Node(frame.popupLayer, "SpecialOfferPopup");
    auto& controller = place.AddComponent<SpecialOfferPopupViewController>();
    controller._displayName = "PopupVisual";
    controller._displayRoot = place;
    controller._triggerPlace = SpecialOffersController::MainScene;
}

}  // namespace LobbyScene
