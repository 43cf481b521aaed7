/*
 * Builds the lobby's tips: a dialog that may bring a gift, arrows that point at controls, and the
 * events that open them. BuildTips puts one manager and one popup on the tips layer, gives them
 * templates, then hangs a dialog event on each listed page that it finds. An event carries text
 * keys, a gift kind and links to what follows it. On the Game page these links form a chain, from
 * the welcome to a pointer at the first tile to a word about the ticket.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "lobby/screens/games/StartMinigameButton.h"
#include "lobby/screens/tips/CallToActionViews.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtueManager.h"
#include "lobby/screens/tips/FtuePopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;
using Ftue::FtueGift;
using Gift = FtueGift::FTUEKeyType;

// GiftSpot follows from the height: 820 / 2 + 150 = 560 above the centre. The glow, the amount and
// the end of the gift's path all hang on that spot.
constexpr Vec2 DialogSize{880, 820};
/// Where a gift waits for the player's "Got it": above the dialog.
constexpr Vec2 GiftSpot{0, DialogSize.y / 2 + 150};

Ftue::FtuePopup& AddPopup(SceneObject& layer) {
    const PopupFrame frame = Dialog(layer, "TipsPopup", {.size = DialogSize, .ribbon = UIPalette::Green});
    auto& popup = frame.Add<Ftue::FtuePopup>();
    SceneObject& rim = Pill(*frame.body.Parent(), "Badge", Top(Vec2(180), {0, -90}), UIPalette::Ink).Object();
    Icon(Pill(rim, "Disc", Fill(10), UIPalette::Yellow).Object(), "goose", Fill(20));
    popup._titleText = Label(frame.body, "Title", "", Style::Heading.Sized(64), TopBand(100, 70));
    // The title ends at 70 + 100 = 170 from the top, so the text starts 20 below it. The 330 below
    // leave room for both buttons, of which the lower ends at 100 and the upper starts at 120.
    popup._dialogText = Label(frame.body, "Text", "", Style::Body, Fill({.top = 190, .bottom = 330}));
    Button& action =
        WithClick(TextButton(frame.body, "TipOK", Term("Tips_GotIt"), Bottom(ButtonSize::Medium, {0, 120})));
    popup._actionButton = action;
    popup._actionButtonText = LabelOf(action);
    popup._turnOffTipsButton = WithClick(
        TextButton(frame.body, "TipsOff", Term("Tips_TurnOff"), Bottom({400, 100}, {0, 0}), UIPalette::Blue, "slash"));
    // Invisible, but it takes the presses that miss the buttons, so they do not reach the page
    // behind. Being made last, it would cover its siblings and take their presses too, hence the
    // move to first place.
    popup._raycastBlocker = Picture(frame.content, "Blocker", nullptr, Fill(), Color::Clear).Object();
    popup._raycastBlocker->GetComponent<Image>()->raycastTarget = true;
    popup._raycastBlocker->SetAsFirstSibling();
    return popup;
}

/// A gift's look: its icon rises from below the screen to the gift's spot, with its amount beside it for more than one.
MilestoneRewardMovingPoint::MaterialConfig AddGiftLook(SceneObject& flight, const char* name, const char* icon) {
    SceneObject& look = Node(flight, std::string("Look_") + name);
    SceneObject& picture = Icon(look, icon, Center(Vec2(220), {0, -1100})).Object();
    auto& piece = picture.AddComponent<MilestoneRewardMovingPointPiece>();
    piece._scaleOverLifeTime = Curve::Linear(1, 0.45f);
    piece._speedOverLifeTime = Curve::Linear(0.8f, 1.6f);
    // The amount does not fly: it waits beside the spot, where the icon waits.
    SceneObject& slot = Node(look, "Amount", Center({160, 90}, GiftSpot + Vec2{170, -70}));
    SceneObject& pill = Pill(slot, "Pill", Fill(), UIPalette::Ink).Object();
    Text& count = Label(pill, "Count", "", Style::Heading.Sized(60), Fill({.left = 16, .right = 16}));
    return {.Name = name,
            .VisualRoot = picture,
            .SpawnRoot = look,
            .PieceSpawnPoint = picture,
            .CountRoot = slot,
            .CountLabel = count,
            .ShowCountAnim = ShowHide(slot, pill).Pop(pill, 0.4f).Animation()};
}

/// The gift of a dialog rises from below and waits, glowing, above the dialog until the player takes it.
void AddGift(Ftue::FtuePopup& popup, SceneObject& layer) {
    // The flight is made after the glow, so the gift is drawn over it. The glow node has no size
    // and sits at GiftSpot, so the rays and the light pop about that point.
    SceneObject& root = Node(layer, "TipGift");
    SceneObject& glow = Node(root, "Glow", Center(Vec2(0), GiftSpot));
    Picture(glow, "Rays", ShapeSprite("rays"), Center(Vec2(560)), UIPalette::Yellow.WithAlpha(0.5f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -30};
    Picture(glow, "Light", ShapeSprite("glow"), Center(Vec2(400)), UIPalette::White.WithAlpha(0.6f));
    popup._showHideAnim = ShowHide(root, glow).Fade(glow, 0.3f).Pop(glow, 0.4f, 0.3f).Animation();
    SceneObject& flight = Node(root, "GiftFlight", Center(Vec2(0)));
    auto& point = flight.AddComponent<MilestoneRewardMovingPoint>();
    point._maxPiecesCount = 6;
    point._piecesSpawnPeriod = 0.12f;
    // Each pair is a gift's name and its icon's, which differ for the training ticket. The first
    // spells out std::pair because the list's element type is deduced from it; bare braces give
    // none.
    for (const auto& [name, icon] :
         {std::pair{"spin", "spin"}, {"ticket", "ticket"}, {"trainingTicket", "training_ticket"}}) {
        point._configs.push_back(AddGiftLook(flight, name, icon));
    }
    popup._movingPointsPrototype = point;
    // From 1100 below the centre the path swings out to the left and ends at (0, 560). The second
    // bend is as high as the end, so the gift comes in level, from the left, growing from 0.4 to
    // full size.
    popup._moveToCenterSettings = {.BezierPoint1 = Node(root, "Bend1", Center(Vec2(0), {-460, -300})),
                                   .BezierPoint2 = Node(root, "Bend2", Center(Vec2(0), {-420, GiftSpot.y})),
                                   .CenterPoint = Node(root, "GiftSpot", Center(Vec2(0), GiftSpot)),
                                   .ScaleCurve = Curve::Linear(0.4f, 1),
                                   .Time = 0.8f};
}

/// An arrow that bobs at a control: below it, pointing up, or turned over above it.
SceneObject& AddArrow(Ftue::CallToActionBaseView& view, SceneObject& object) {
    // Nested nodes keep the movements apart: the view gets the container and the pointer, while
    // the clip moves only the arrow. As the bob happens inside the pointer, turning that over
    // takes the arrow from 120 below to 120 above, and it still bobs toward the control.
    SceneObject& container = Node(object, "Container", Center(Vec2(0)));
    SceneObject& pointer = Node(container, "Pointer", Center(Vec2(0)));
    SceneObject& arrow = Node(pointer, "Arrow", Center(Vec2(110)));
    Icon(Pill(arrow, "Disc", Fill(), UIPalette::Yellow).Object(), "arrow_up", Fill(18));
    Animate(pointer,
            Clip("Bob", 0.8f).Loop().Move("Arrow", {{0, {0, -120, 0}}, {0.5f, {0, -94, 0}}, {1, {0, -120, 0}}}));
    view._containerTransform = container;
    view._pointerTransform = pointer;
    return container;
}

template <class View>
View& PointerTemplate(const std::string& name) {
    SceneObject& object = CreateTemplate(name);
    Fill().ApplyTo(object);
    auto& view = object.AddComponent<View>();
    SceneObject& container = AddArrow(view, object);
    if constexpr (std::derived_from<View, Ftue::CallToActionInteractableView>) {
        view._ctaButton = TapArea(container, "TipPointer", Center(Vec2(100)));
    }
    if constexpr (std::same_as<View, Ftue::CallToActionMinigameButtonInteractableView>) {
        // Hangs on the view and not on the container, so it can lie over the tile while the arrow
        // is placed elsewhere.
        view._overlayCtaButton = TapArea(object, "TipTile", Center(Vec2(100)));
    }
    return view;
}

template <class Tip>
Tip& AddTip(SceneObject& page, const std::string& key) {
    auto& tip = Node(page, key).AddComponent<Tip>();
    tip.key = key;
    return tip;
}

/// A dialog tip on a page, shown the first time the page is, pointing at the control that it speaks of.
Ftue::DialogFtueEvent& AddDialogTip(const Frame& frame, SceneObject& page, const std::string& key, const char* target,
                                    Gift gift = Gift::None) {
    auto& tip = AddTip<Ftue::DialogFtueEvent>(page, key);
    tip.titleTextKey = key + "_Title";
    tip.buttonTextKey = "Tips_GotIt";
    tip._delayDisplayView = 0.6f;
    tip.optionalFtueGift.ftueKey = gift;
    // Searched for in the whole canvas, so the control may lie outside the page. If there is none
    // of that name, the dialog still comes, without a pointer.
    const Ref<SceneObject> control = frame.canvas.FindDescendant(target);
    if (!control) return tip;
    // The pointer is an event of its own, but it must not open by itself with the page; the dialog
    // brings it in through callToActionData.
    auto& pointer = AddTip<Ftue::CallToActionHighlightOnlyFtueEvent>(page, key + "_Highlight");
    pointer._opensOnSelfActive = false;
    pointer.highlightedItem = control;
    pointer.forcePositionMatch = true;
    pointer.pointerDirection = Ftue::CallToActionFtueEvent::PointerDirection::Down;
    tip.callToActionData = {pointer};
    return tip;
}

/// After the Game page's welcome, a pointer at the first tile, whose press explains the ticket before the game starts.
void ChainFirstGame(const Frame& frame, SceneObject& page, Ftue::DialogFtueEvent& welcome) {
    // Closing the welcome leads to the pointer, and closing the pointer leads to the explanation.
    // Both have _opensOnSelfActive off, so that they wait for their turn.
    auto& pointer = AddTip<Ftue::CallToActionMinigameButtonInteractableFtueEvent>(page, "FTUE_Game_Tile_CTA");
    pointer._opensOnSelfActive = false;
    pointer.forcePositionMatch = true;
    // From above, inside the tile: below the price the arrow would reach over the next tile's corner.
    pointer.pointerDirection = Ftue::CallToActionFtueEvent::PointerDirection::Up;
    auto& explain = AddTip<Ftue::DialogFtueEvent>(page, "FTUE_Game_Ticket");
    explain.titleTextKey = "FTUE_Game_Ticket_Title";
    explain.buttonTextKey = "Tips_Play";
    explain._opensOnSelfActive = false;
    pointer.nextFtueEventOnClose = explain;
    welcome.nextFtueEventOnClose = pointer;
    // The tiles come with the server's schedule, so the pointer is aimed when the welcome opens.
    const Ref<SceneObject> list = frame.canvas.FindDescendant("Games");
    // Aims the pointer while the welcome is open, before its closing leads there. The handler
    // outlives this function, so it keeps Refs and does nothing if either is null.
    welcome.onDisplayEvents.AddListener([list, target = Ref(pointer)] {
        if (!list || !target) return;
        for (const auto& tile : list->GetComponentsInChildren<StartMinigameButton>()) {
            // The first tile is the one with index 0, wherever the search finds it. If there is
            // none yet, the pointer's aim is left as it was.
            if (tile->Index() != 0) continue;
            target->startMinigameButton = tile;
            target->ctaButton = tile->GetComponent<Button>();
            // The arrow points at the tile's price, where a press plays.
            target->highlightedItem = tile->_ticketPrice ? tile->_ticketPrice : Ref(tile->Object());
        }
    });
}

}  // namespace

// The pages and the controls named below must already be on the canvas, since they are looked up
// here. On the layer the dialog comes first, then the pointers, then the gift, each over the one
// before.
void BuildTips(const Frame& frame) {
    auto& manager = Node(frame.tipsLayer, "Tips").AddComponent<Ftue::FtueManager>();
    Ftue::FtuePopup& popup = AddPopup(frame.tipsLayer);
    manager._ftuePopup = popup;
    manager._ctaViewTemplate = PointerTemplate<Ftue::CallToActionHighlightOnlyView>("TipPointer");
    manager._ctaInteractableViewTemplate = PointerTemplate<Ftue::CallToActionInteractableView>("TipButton");
    manager._ctaInteractableMinigameButtonViewTemplate =
        PointerTemplate<Ftue::CallToActionMinigameButtonInteractableView>("TipTilePointer");
    popup._callToActionParentContainer = Node(frame.tipsLayer, "Pointers");
    popup._callToActionHighlightTemplate = PointerTemplate<Ftue::CallToActionHighlightOnlyView>("TipHighlight");
    AddGift(popup, frame.tipsLayer);

    struct Tip {
        const char* page;
        const char* key;
        const char* target;
        Gift gift;
    };
    for (const Tip& tip : {Tip{"GamePage", "FTUE_Game", "FreeTicketButton", Gift::Arcade_Game},
                           Tip{"SpinPage", "FTUE_Spin", "FreeWheelTab", Gift::Ad_Wheel},
                           Tip{"ShopPage", "FTUE_Shop", "TicketsButton", Gift::None},
                           Tip{"SocialPage", "FTUE_Friends", "Gifts", Gift::None}}) {
        const Ref<SceneObject> page = frame.canvas.FindDescendant(tip.page);
        if (!page) continue;
        Ftue::DialogFtueEvent& dialog = AddDialogTip(frame, *page, tip.key, tip.target, tip.gift);
        // Two const char pointers would be compared by address and not by text, hence the
        // string_view.
        if (std::string_view(tip.key) == "FTUE_Game") ChainFirstGame(frame, *page, dialog);
    }
}

}  // namespace LobbyScene
