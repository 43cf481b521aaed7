/*
 * Builds the lobby's counter bar, the sticky bar under it and the boosters' bar, and wires their
 * parts into the behaviours that drive them. AddCounterBars makes the sticky bar first, because
 * the player's name and the free ticket go into its controls, and then the ground that holds the
 * settings button and three counters. It returns the behaviours together as Counters. Much of the
 * wiring goes by object name: clips and lookups expect a child called "Icon", which is the name
 * that the kit's Icon gives.
 */
#include "app/audio/SoundsEnum.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/competition/counters/BalanceCounters.h"
#include "lobby/competition/counters/FreeTicketButton.h"
#include "lobby/screens/info/NameViews.h"
#include "lobby/screens/main/StateButtons.h"
#include "lobby/screens/main/StickyBar.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Bars.h"
#include "ui/flights/TicketMovingPoint.h"
#include "ui/flights/boosters/BoostersCollectBar.h"
#include "ui/popups/PopupButtons.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;

const Vec2 CounterSize{238, 84};
// From one counter's left edge to the next, which leaves 296 - 238 = 58 between them for the icon
// that sticks out of the following pill.
constexpr float CounterPitch = 296;
constexpr float FirstCounterInset = 52;
const Vec2 ChipSize{400, 108};

Clip BounceClip(const std::string& path) {
    // The path is looked up from the object that holds the ClipPlayer, so that object needs a
    // child of this name. The scale starts and ends at 1, so a finished bounce leaves the icon at
    // its own size.
    return Clip("Bounce", 0.28f).Stretch(path, {{0, Vec3(1)}, {0.3f, Vec3(1.35f), Ease::OutQuad}, {1, Vec3(1)}});
}

ParticleSystem& AddSparkles(SceneObject& parent, bool playOnEnable = false) {
    return AddParticles(parent, "Sparkles",
                        {.loop = false,
                         .playOnEnable = playOnEnable,
                         .burst = 8,
                         .shape = EmitterShape::Ring(20, Axis::Forward),
                         .lifetime = {0.3f, 0.55f},
                         .speed = {160, 300},
                         .size = {22, 40},
                         .colors = {UIPalette::Yellow, UIPalette::White},
                         .sizeOverLife = Curve::Linear(1, 0),
                         .look = ParticleLook::Star},
                        {0, 0, -10});
}

/// A tap on it leads to the shop.
template <class Behaviour>
Behaviour& AddCounter(SceneObject& bar, int slot, const std::string& name, const std::string& icon) {
    // Slots 0, 1 and 2 start at 52, 348 and 644. The last one ends at 882, clear of the settings
    // button, which starts at 1080 - 22 - 120 = 938. A fourth slot would not fit.
    const float inset = FirstCounterInset + CounterPitch * static_cast<float>(slot);
    SceneObject& object = Node(bar, name, Left(CounterSize, {inset, 0}));
    Text& count = Counter(object, name + "Button", icon, Fill());
    // Counter returns the number's label; the pill with the picture and the icon is its parent.
    SceneObject& pill = *count.Object().Parent();
    pill.GetComponent<Image>()->SetColor(UIPalette::Ink);
    // Replaces the margins that Counter set. The right one grows from 0.3 * 84 = 25.2 to 58 to
    // make room for the "More" disc.
    Fill({.left = 84, .right = 58}).ApplyTo(count.Object());
    Icon(Pill(pill, "More", Right(Vec2(56), {8, 0}), UIPalette::Green).Object(), "plus", Fill(7));

    auto& link = object.AddComponent<SetMainViewUIStateBehaviour>();
    link._button = Pressable(*pill.GetComponent<Image>());
    link._partType = PartTypes::Shop;

    auto& counter = object.AddComponent<Behaviour>();
    counter._countLabel = count;
    // This finds the counter's own icon, since the plus, also named "Icon", sits one level lower
    // under "More". It has to be set before the sparkles below are attached to it.
    counter._receptacleTarget = pill.Find("Icon");
    counter._blinkAnimation = pill.AddComponent<ClipPlayer>().AddClip(BounceClip("Icon"));
    counter._blinkParticles = AddSparkles(*counter._receptacleTarget);
    return counter;
}

void AddSettingsButton(SceneObject& bar) {
    Button& button = WithClick(IconButton(bar, "Settings", "settings", Right(Vec2(120), {22, 0})));
    auto& opener = button.Object().AddComponent<ShowPopupButton>();
    // The popup is chosen by this string, so the compiler won't notice if the type is renamed.
    opener.popupTypeName = "SettingsPopup";
    button.onClick.AddListener(opener, &ShowPopupButton::OnShowOverlayClick);
}

void AddPlayerName(SceneObject& parent) {
    SceneObject& chip = Pill(parent, "Player", Left({ChipSize.x, 84}, {52, 0})).Object();
    // The portrait is 108 high on a chip of 84, so it stands out by 12 above and below. It ends at
    // 108 - 18 = 90, and the name starts at 106.
    SceneObject& rim = Pill(chip, "Portrait", Left(Vec2(ChipSize.y), {-18, 0}), UIPalette::Ink).Object();
    Icon(Pill(rim, "Face", Fill(6), UIPalette::Sky).Object(), "goose", Fill(8));
    chip.AddComponent<PlayerNameBehaviour>()._name =
        Label(chip, "Name", "", Style::Tag.Sized(44).FlushLeft(), Fill({.left = 106, .right = 24}));
}

TicketMovingPoint& TicketFlightTemplate() {
    SceneObject& object = Center(Vec2(0)).ApplyTo(CreateTemplate("FreeTicketFlight")).Object();
    auto& flight = object.AddComponent<TicketMovingPoint>();
    flight._movingTicket = Icon(object, "ticket", Center(Vec2(130))).Object();
    // The take-off ends at a scale of 1.9, the value at which the flight's scale curve starts.
    // Change the two together, or the ticket's size will jump between them.
    flight._animation =
        object.AddComponent<ClipPlayer>().AddClip(Clip("TakeOff", 0.45f)
                                                      .Move("Icon", {{0, Vec3(0)}, {1, {0, -160, 0}, Ease::OutBack}})
                                                      .Stretch("Icon", {{0, Vec3(1)}, {1, Vec3(1.9f), Ease::OutBack}}));
    flight._bezierHandlers = {object.AddChild("Outwards", {-120, -420, 0}),
                              object.AddChild("Inwards", {-480, -260, 0})};
    flight._scaleCurve = Curve::Linear(1.9f, 0.85f);
    flight._speedOverLifeTime = Curve::Linear(0.7f, 1.8f);
    flight._moveTime = 0.7f;
    return flight;
}

void AddTimerLook(FreeTicketButton& ticket, SceneObject& root) {
    SceneObject& look = Pill(root, "Timer", Fill({.left = 20, .top = 4, .bottom = 4})).Object();
    // Caption and time share a height of 108 - 8 = 100: the caption takes 6 to 46 and the time 40
    // to 96, counted from the top. Their boxes overlap by 6.
    Label(look, "Caption", Term("FreeTicket_Title"), Style::Tag.Sized(30).Colored(UIPalette::Yellow),
          Fill({.left = 100, .right = 24, .top = 6, .bottom = 54}));
    Text& time =
        Label(look, "TimeLeft", "", Style::Tag.Sized(44), Fill({.left = 100, .right = 24, .top = 40, .bottom = 4}));
    ticket._timerStateRoot = look;
    ticket._timeLeftLabel = time;
    ticket._timerBounceTweenAnim = ShowHide(ticket.Object()).Pop(time.Object(), 1.5f, 0.4f).Animation();
}

void AddCollectLook(FreeTicketButton& ticket, SceneObject& root) {
    // Takes nearly the same room as the timer look and is handed over as the root of the other
    // state, so the two are alternatives rather than neighbours.
    SceneObject& look = Card(root, "Collect", Fill({.left = 20}), UIPalette::Green).Object();
    Label(look, "Label", Term("FreeTicket_Collect"), Style::Heading.Sized(46),
          Fill({.left = 100, .right = 24, .bottom = 10}));
    Animate(look, Clip("Beckon", 1).Loop().Pulse("", Vec3(0.03f)));
    ticket._collectStateRoot = look;
}

FreeTicketButton& AddFreeTicket(SceneObject& parent) {
    auto& ticket = Node(parent, "FreeTicketButton", Right(ChipSize, {34, 0})).AddComponent<FreeTicketButton>();
    // A clear rectangle serves as the button, and both looks are its children, so one button
    // covers the ticket in either state.
    ticket._button = Pressable(Picture(ticket.Object(), "FreeTicket", nullptr, Fill(), Color::Clear));
    SceneObject& root = ticket._button->Object();
    ticket._buttonRoot = root;
    AddTimerLook(ticket, root);
    AddCollectLook(ticket, root);

    // Made after the two looks so that the ticket lies over them. It ends at 120 - 6 = 114, and
    // their lettering starts at 20 + 100 = 120.
    SceneObject& spot = Node(root, "Spot", Left(Vec2(120), {-6, 0}));
    ticket._collectGlowRoot = Picture(spot, "Glow", ShapeSprite("rays"), Center(Vec2(260)), UIPalette::Yellow).Object();
    ticket._collectGlowRoot->AddComponent<Rotator>()._axis = {0, 0, -40};
    ticket._freeTicketOnButton = Icon(spot, "ticket").Object();
    ticket._ticketBounceAnim = spot.AddComponent<ClipPlayer>().AddClip(BounceClip("Icon"));
    // These sparkles play when enabled, so they are switched off here and activating the object
    // sets off the burst.
    ticket._collectParticlesRoot = AddSparkles(spot, true).Object();
    ticket._collectParticlesRoot->SetActive(false);
    ticket._receptacleTarget = spot;
    ticket._ticketFlightTemplate = TicketFlightTemplate();
    return ticket;
}

/// Slides in from the left edge for as long as boosters land.
BoostersCollectBar& AddBoostersBar(SceneObject& parent) {
    const Vec2 size{520, 140};
    SceneObject& object = Node(parent, "BoostersBar", TopLeft(size, {30, CounterBarHeight + StickyBarHeight}));
    SceneObject& card = Card(object, "Card", Fill(), UIPalette::Cream).Object();
    // Shared by the icon and the landing target, so that boosters arrive where the icon stands
    // once the card has slid in.
    const Place iconPlace = Left(Vec2(108), {20, 4});

    auto& bar = object.AddComponent<BoostersCollectBar>();
    // The target hangs on the bar and not on the card: it stays in place and active while the card
    // slides or is switched off.
    bar._receptacleTarget = Node(object, "Target", iconPlace);
    bar._iconImage = Icon(card, "bolt", iconPlace);
    // The margins are left, right, top and bottom. The icon ends at 128 and the name starts at
    // 144; the name ends at 520 - 130 = 390, where the count's box begins.
    bar._boosterName = Label(card, "Name", "", Style::Line.Sized(42).FlushLeft(), Fill({144, 130, 0, 10}));
    bar._minigameName = Label(card, "Game", "", Style::Caption.FlushLeft(), BottomBand(44, 14, 144));
    bar._countLabel = Label(card, "Count", "0", Style::Heading, Right({110, 100}, {20, 4}));
    bar._bounceAnimation = card.AddComponent<ClipPlayer>().AddClip(BounceClip("Icon"));
    bar._bounceParticles = AddSparkles(*bar._receptacleTarget);
    // The bar stands 30 from the left edge, so a slide of 520 + 60 = 580 takes the card's right
    // end from 550 to -30, fully off the screen.
    bar._showAnimation = ShowHide(object, card).Slide(card, {-size.x - 60, 0}).Animation();
    card.SetActive(false);
    return bar;
}

SceneObject& AddStickyBar(SceneObject& parent) {
    auto& sticky = Node(parent, "StickyBar").AddComponent<StickyBar>();
    sticky._validParts = {PartTypes::Spin, PartTypes::Game};
    // The controls begin below the counter bar. The caller gets this child, so what it adds
    // belongs to the part that StickyBar holds as its control root.
    sticky._controlRoot = Node(sticky.Object(), "Controls", TopBand(StickyBarHeight, CounterBarHeight));
    return *sticky._controlRoot;
}

}  // namespace

Counters AddCounterBars(SceneObject& parent) {
    SceneObject& sticky = AddStickyBar(parent);
    AddPlayerName(sticky);

    // The ground is 8 short of the bar's full height, and the rim below hangs under it by a
    // negative inset of 8 to make that up.
    Image& ground = Picture(parent, "CounterBar", nullptr, TopBand(CounterBarHeight - 8), UIPalette::Night);
    // Picture turned touches off; the bar takes them so that they don't reach the page behind it.
    ground.raycastTarget = true;
    SceneObject& bar = ground.Object();
    Picture(bar, "Rim", nullptr, BottomBand(8, -8), UIPalette::Ink);
    AddSettingsButton(bar);

    // The initialisers run in the order written, which also settles the order of the children: the
    // boosters' bar is made last and so lies over the other bars.
    return {.tickets = AddCounter<TicketsCountBehaviour>(bar, 0, "Tickets", "ticket"),
            .trainingTickets = AddCounter<TrainingTicketsCountBehaviour>(bar, 1, "TrainingTickets", "training_ticket"),
            .spins = AddCounter<SpinsCountBehaviour>(bar, 2, "Spins", "spin"),
            .freeTicket = AddFreeTicket(sticky),
            .boosters = AddBoostersBar(parent)};
}

}  // namespace LobbyScene
