/*
 * Builds the lobby's spin page: two tabs, a button back to the game and two wheels in the same
 * area, one of them shown at a time. Each wheel gets templates of its own for lots, sectors and
 * prize flights, with a variant for each category, and is wired to its pointer and its buttons.
 * These functions only lay out objects, fill fields and connect clicks; the spinning is left to
 * the components. Creation order matters, since later siblings cover earlier ones.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "lobby/competition/wheels/FreeRouletteWheel.h"
#include "lobby/competition/wheels/MainViewSpinPart.h"
#include "lobby/competition/wheels/PremiumRouletteWheel.h"
#include "lobby/competition/wheels/RouletteControlButtons.h"
#include "lobby/competition/wheels/RouletteWheelItem.h"
#include "lobby/competition/wheels/RouletteWheelPointer.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/flights/RouletteItemMovingPoint.h"

namespace LobbyScene {
namespace {

using namespace kit;

// Sectors and rotor are both 940 - 80 = 860 across and a seam is 430 long, from edge to centre, so
// these sizes must change together.
constexpr float WheelSize = 940;
// The tab bar ends at 10 + 120 = 130 from the top, so the wheel starts 20 below it.
constexpr float WheelTop = 150;
// These keys join a lot's look, its sector and its flight. A new one also needs its own case in
// SectorColor and FlightTemplate, or it falls through to purple and the training ticket.
const std::vector<std::string> Categories{"ticket", "trainingTicket", "spin", "booster", "timer"};

/// The colours of a category's sectors, lighter and darker, so that neighbours of one kind still differ.
Color SectorColor(const std::string& category) {
    if (category == "ticket") return UIPalette::Orange;
    if (category == "trainingTicket") return UIPalette::Blue;
    if (category == "spin") return UIPalette::Pink;
    if (category == "timer") return UIPalette::Green;
    return UIPalette::Purple;
}

SceneObject& SectorTemplate(const std::string& category) {
    SceneObject& object = Center(Vec2(WheelSize - 80)).ApplyTo(CreateTemplate("Sector_" + category)).Object();
    Image& wedge = Picture(object, "Wedge", ShapeSprite("disc"), Fill(), SectorColor(category));
    wedge.SetFillMethod(Image::Fill::Clockwise);
    // A thin darker seam along one edge parts the sectors.
    Picture(object, "Seam", nullptr, Top({6, (WheelSize - 80) / 2}), UIPalette::Ink.WithAlpha(0.35f));
    return object;
}

// Stacks a look for each category in one place and registers each with its root, so that the item
// can show one and hide the rest. The glow comes before the disc and so lies behind it.
RouletteWheelItem& ItemTemplate() {
    SceneObject& object = Center(Vec2(190)).ApplyTo(CreateTemplate("Lot")).Object();
    auto& item = object.AddComponent<RouletteWheelItem>();
    for (const std::string& category : Categories) {
        SceneObject& root = Node(object, "Look_" + category);
        SceneObject& glow = Picture(root, "Highlight", ShapeSprite("glow"), Fill(-70), UIPalette::Yellow).Object();
        Image& disc = Picture(root, "Disc", ShapeSprite("disc"), Center(Vec2(150)), UIPalette::White.WithAlpha(0.92f));
        Image& icon = Icon(disc.Object(), "", Fill(20));
        // The winner also wears a gold ring.
        Picture(glow, "Ring", ShapeSprite("ring"), Center(Vec2(184)), UIPalette::Yellow);
        Text& count = Label(root, "Count", "", Style::Heading.Sized(60), Bottom({160, 70}, {0, -18}));
        // Filled by position. The ring is a child of the glow, so it comes and goes with it.
        item._itemConfigs.push_back({root, glow, category, icon, count});
    }
    SceneObject& skip = Node(object, "Skip");
    Image& disc = Picture(skip, "Disc", ShapeSprite("disc"), Center(Vec2(130)), UIPalette::Ink.WithAlpha(0.5f));
    // It points the way the wheel goes on to the winner, one lot counter-clockwise.
    Icon(disc.Object(), "arrow_up", Fill(24)).Object().SetLocalEulerAngles({0, 0, 90});
    item._skipRoot = skip;
    item._skipHighlightRoot = Picture(skip, "Highlight", ShapeSprite("glow"), Fill(-40), UIPalette::White).Object();
    return item;
}

/// A prize pops where it was won, then its pieces fly to the counter.
RouletteItemMovingPoint& FlightTemplate() {
    SceneObject& object = Center(Vec2(0)).ApplyTo(CreateTemplate("PrizeFlight")).Object();
    auto& flight = object.AddComponent<RouletteItemMovingPoint>();
    flight._moveTime = 0.8f;
    flight._piecesSpawnPeriod = 0.12f;
    for (const std::string& category : Categories) {
        SceneObject& spawn = Node(object, "Spawn_" + category, Center(Vec2(0)));
        Image& icon = Icon(spawn,
                           category == "timer"     ? "clock"
                           : category == "booster" ? "bolt"
                           : category == "spin"    ? "spin"
                           : category == "ticket"  ? "ticket"
                                                   : "training_ticket",
                           Center(Vec2(130)));
        auto& piece = icon.Object().AddComponent<MovingPointPiece>();
        piece._scaleOverLifeTime = Curve::Linear(1.4f, 0.8f);
        piece._speedOverLifeTime = Curve::Linear(0.7f, 1.8f);
        auto& anim = spawn.AddComponent<ClipPlayer>();
        anim.AddClip(Clip("Pop", 0.45f).Stretch("Icon", {{0, Vec3(0.6f)}, {1, Vec3(1.6f), Ease::OutBack}}));
        // Each prize flies as the picture on its lot, such as the very booster won.
        flight._configs.push_back({category, icon.Object(), spawn, anim, nullptr, icon});
    }
    return flight;
}

// The three buttons fill the same bar and cover one another, so the component gets the root of
// each to choose which one shows. The blocker is made last, so it lies over the wheel and the
// buttons.
void AddControls(SceneObject& wheelRoot, RouletteWheel& wheel, const Words& spinText, const std::string& spinIcon,
                 const Words& unavailableText, Color unavailableColor) {
    SceneObject& bar = Node(wheelRoot, "Controls", Bottom({760, 170}, {0, 40}));
    auto& controls = bar.AddComponent<RouletteControlButtons>();
    controls._wheel = wheel;

    Button& spin = WithClick(TextButton(bar, "Spin", spinText, Fill(), UIPalette::Green, spinIcon));
    spin.onClick.AddListener(controls, &RouletteControlButtons::OnSpinButtonPressed);
    controls._spinAvailableRoot = spin.Object();

    Button& none = TextButton(bar, "SpinUnavailable", unavailableText, Fill(), unavailableColor);
    none.onClick.AddListener(controls, &RouletteControlButtons::OnUnavailableButtonPressed);
    controls._spinUnavailableRoot = none.Object();

    Button& collect = TextButton(bar, "Collect", Term("Wheel_Collect"), Fill(), UIPalette::Yellow, "check");
    collect.onClick.AddListener(controls, &RouletteControlButtons::OnCollectButtonPressed);
    controls._rewardCollectRoot = collect.Object();

    // Over the whole page while the wheel turns, so that nothing else is pressed meanwhile.
    Button& blocker = TapArea(wheelRoot, "WheelBusy");
    controls._inputBlocker = blocker.Object();
}

// Returns the component, which sits on the "Wheel" frame, one level below the page's root. The
// discs go from large to small, 940, 912 and 868 across, so each leaves a ring of the one before,
// and the last leaves a dark edge of 4 around the rotor.
template <class Wheel>
Wheel& AddWheel(SceneObject& area, const std::string& name, Color rim) {
    SceneObject& root = Node(area, name, Fill());
    SceneObject& frame = Node(root, "Wheel", Top(Vec2(WheelSize), {0, WheelTop}));
    Picture(frame, "Glow", ShapeSprite("glow"), Fill(-90), rim.WithAlpha(0.55f));
    Picture(frame, "Rim", ShapeSprite("disc"), Fill(), UIPalette::Ink);
    Picture(frame, "Band", ShapeSprite("disc"), Fill(14), rim);
    Picture(frame, "Inner", ShapeSprite("disc"), Fill(36), UIPalette::Ink);
    // This node is handed to the wheel as the part that turns. The hub and the pointer are
    // siblings made later, so they lie over the lots and do not turn along.
    SceneObject& rotor = Node(frame, "Rotor", Center(Vec2(WheelSize - 80)));

    auto& wheel = frame.AddComponent<Wheel>();
    wheel._wheelRootTransform = rotor;
    wheel._wheelItemTemplate = ItemTemplate();
    wheel._movingPointTemplate = FlightTemplate();
    for (const std::string& category : Categories) {
        wheel._sectorConfigs.push_back({category, SectorTemplate(category)});
    }
    // A lot is 190 wide, so at radius 300 it spans 205 to 395: clear of the hub, which ends at 95,
    // and inside the sectors, which end at 430.
    wheel._itemsSpawnRadius = 300;
    wheel._brakeTimeCurve = Curve::Linear(1, 1);
    wheel._stopEffectTimeCurve = Curve::Linear(1, 1);
    wheel._stopEffectSegPercentForwardDistance = 0.3f;
    wheel._stopEffectSegPercentBackDistance = 1;
    wheel._stopEffectsWeights = {{RouletteWheel::StopEffectTypes::Default, 5},
                                 {RouletteWheel::StopEffectTypes::PushBack, 3},
                                 {RouletteWheel::StopEffectTypes::PushForward, 2}};
    wheel._accelSoundName = "roulette_start";
    wheel._brakeSoundName = "roulette_stop";

    SceneObject& hub = Pill(frame, "Hub", Center(Vec2(190)), UIPalette::Ink).Object();
    Pill(hub, "Cap", Fill(14), rim);
    Icon(hub, "star", Fill(46));

    // The pivot is a point 20 above the wheel's edge. The shape is 140 high and centred 40 below
    // it, so it reaches 110 under the pivot and 90 into the wheel.
    SceneObject& pointerPivot = Node(frame, "PointerPivot", Top(Vec2(0), {0, -20}));
    SceneObject& flapper = Node(pointerPivot, "Pointer", Center(Vec2(0)));
    Picture(flapper, "Shape", ShapeSprite("pointer"), Center({110, 140}, {0, -40}), UIPalette::Yellow);
    auto& pointer = flapper.AddComponent<RouletteWheelPointer>();
    pointer._wheel = wheel;
    pointer._segCount = 10;
    pointer._offsetSegPercent = 0.5f;
    // Flat at 0 up to 0.7, then up to 28 at 1, so the pointer rests over most of the span and is
    // pushed aside only near its end.
    pointer._animationCurve = Curve{{0, 0}, {0.7f, 0}, {1, 28}};
    return wheel;
}

/// Two tabs over the wheels; the one pressed shows its wheel. Built first, so that a turning wheel's blocker covers it.
std::pair<Button*, Button*> AddWheelSwitch(SceneObject& area) {
    SceneObject& bar = Row(area, "WheelSwitch", Top({700, 120}, {0, 10}), 20).Object();
    Button& freeTab =
        WithClick(TextButton(bar, "FreeWheelTab", Term("Wheel_Free"), Center({340, 110}), UIPalette::Blue, "video"));
    Button& premiumTab = WithClick(
        TextButton(bar, "PremiumWheelTab", Term("Wheel_Premium"), Center({340, 110}), UIPalette::Orange, "crown"));
    return {&freeTab, &premiumTab};
}

/// Between the wheels and their controls: after a run that led here, it plays that game again for a training ticket.
/// Built before the wheels, so that a turning wheel's blocker covers it too.
Button& AddReturnToGame(SceneObject& area) {
    // The control bar ends at 40 + 170 = 210 from the bottom, so 222 leaves a gap of 12.
    return WithClick(TextButton(area, "ReturnToGame", Term("Wheel_BackToGame"), Bottom({620, 100}, {0, 222}),
                                UIPalette::Blue, "training_ticket"));
}

// Each click sets both wheels, so pressing the tab of the wheel already shown changes nothing. The
// handler outlives this call and holds Refs; both objects must still exist when the tab is
// pressed.
void ShowOnClick(Button& tab, SceneObject& shown, SceneObject& hidden) {
    tab.onClick.AddListener([shown = Ref(shown), hidden = Ref(hidden)] {
        hidden->SetActive(false);
        shown->SetActive(true);
    });
}

}  // namespace

void BuildSpinPage(const Frame&, MainViewSpinPart& part, SceneObject& area) {
    const auto [freeTab, premiumTab] = AddWheelSwitch(area);
    part._returnToMinigameButton = AddReturnToGame(area);
    auto& free = AddWheel<FreeRouletteWheel>(area, "FreeWheel", UIPalette::Sky);
    // The parent of the frame holds the controls and the blocker too, so switching this root hides
    // them together with the wheel.
    SceneObject& freeRoot = *free.Object().Parent();
    AddControls(freeRoot, free, Term("Wheel_Watch"), "video", Term("Wheel_NoVideo"), UIPalette::Grey);

    auto& premium = AddWheel<PremiumRouletteWheel>(area, "PremiumWheel", UIPalette::Yellow);
    SceneObject& premiumRoot = *premium.Object().Parent();
    AddControls(premiumRoot, premium, Term("Wheel_Spin"), "spin", Term("Wheel_GetSpins"), UIPalette::Orange);
    // The free wheel shows first; the tabs change this only when pressed.
    premiumRoot.SetActive(false);

    part._premiumWheel = premium;
    part._premiumRouletteRoot = premiumRoot;
    ShowOnClick(*freeTab, freeRoot, premiumRoot);
    ShowOnClick(*premiumTab, premiumRoot, freeRoot);
}

}  // namespace LobbyScene
