/*
 * Assembles the screen on which rewards are collected and hands its parts to a
 * StoreProceedingsView, which decides when they play. The prize stage is built first, because the
 * caption, the flight and its paths are placed on its overlay. The sign for a purchase in progress
 * stands apart from the stage, directly on the layer.
 */
#include "scenes/RewardPresentation.h"

#include "engine/ui/BackKey.h"
#include "lobby/screens/shop/StoreProceedingsView.h"
#include "scenes/PrizeStage.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/SmallAnimators.h"

using namespace kit;

namespace {

using Settings = MilestoneRewardMovingPoint::MoveToCenterSettings;

/// Where a reward rises from, below the middle of the screen.
constexpr Vec2 RiseFrom{0, -760};

// Pairs a look's name with its picture. The two may differ: "universalTimeSlow" shows the
// "hourglass".
struct Material {
    const char* name;
    const char* icon;
};

// The flight gets a look for these names and no others, so a new kind of reward needs a row here.
constexpr Material Materials[] = {
    {"spin", "spin"},
    {"ticket", "ticket"},
    {"trainingTicket", "training_ticket"},
    {"universalTimeSlow", "hourglass"},
    {"universalDoubleScore", "double"},
    {"universalInvulnerability", "shield"},
    {StoreProceedingsView::BoostersName, "bolt"},
};

// Only the icons start at RiseFrom. The amounts stay 200 below the flight's centre, since
// `countRidesIcon` is left off.
MilestoneRewardMovingPoint& FlightPrototype(SceneObject& overlay) {
    MilestoneRewardMovingPoint& flight = AddPrizeFlight(overlay, "RewardFlight");
    for (const Material& material : Materials) AddPrizeLook(flight, material.name, material.icon, {.start = RiseFrom});
    return flight;
}

// The bends are empty nodes, placed from the middle of the overlay and not from the start of the
// path. On the way the reward grows from 0.4 to its full size.
Settings Rise(SceneObject& overlay, SceneObject& center, const std::string& name, Vec2 bend1, Vec2 bend2,
              float seconds) {
    return {.BezierPoint1 = Node(overlay, name + "Bend1", Center(Vec2(0), bend1)),
            .BezierPoint2 = Node(overlay, name + "Bend2", Center(Vec2(0), bend2)),
            .CenterPoint = center,
            .ScaleCurve = Curve::Linear(0.4f, 1),
            .Time = seconds};
}

void AddLoading(StoreProceedingsView& view, SceneObject& layer) {
    SceneObject& loading = Node(layer, "Purchasing");
    Dim(loading);
    Picture(loading, "Ring", ShapeSprite("ring"), Center(Vec2(180), {0, 60}), UIPalette::Yellow)
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -240};
    Label(loading, "Caption", Term("Store_Processing"), Style::Heading, Center({900, 100}, {0, -110}));
    // Off from the start; the view receives the node and can switch it on.
    loading.SetActive(false);
    view._loading = loading;
}

}  // namespace

StoreProceedingsView& AddRewardPresentation(SceneObject& layer) {
    SceneObject& root = Node(layer, "StoreProceedings");
    auto& view = root.AddComponent<StoreProceedingsView>();
    const PrizeStage stage = AddPrizeStage(root, "CollectReward");
    Picture(stage.overlay, "Glow", ShapeSprite("glow"), Center(Vec2(700)), UIPalette::White.WithAlpha(0.3f));
    view._fadeButton = stage.tap;
    // Below the counters, which the pieces fly to.
    Button& close = IconButton(stage.overlay, "Close", "close", TopRight(ButtonSize::Round, {40, 200}), UIPalette::Red);
    close.Object().AddComponent<BackKey>();
    view._closeButton = close;
    view._showHideAnim = stage.showHide;
    view._tapToContinueAnim = stage.hint;
    const PrizeCaption name = AddPrizeCaption(stage.overlay, "RewardName", Style::Title, Center({1000, 140}, {0, 360}));
    view._rewardName = name.text;
    view._setRewardNameAnim = name.pop;

    // Where both paths end, 60 above the middle. An icon of 240 reaches up to 60 + 120 = 180 here,
    // clear of the name, whose box begins at 360 - 70 = 290.
    SceneObject& center = Node(stage.overlay, "Centre", Center(Vec2(0), {0, 60}));
    view._movingPointsPrototype = FlightPrototype(stage.overlay);
    // The first path bends out to the left and takes 0.8; the next bends to the right and takes
    // 0.55, so later rewards arrive faster.
    view._showInCenterSettings = Rise(stage.overlay, center, "First", {-520, -420}, {-300, 420}, 0.8f);
    view._moveToCenterSettings = Rise(stage.overlay, center, "Next", {420, -500}, {260, 200}, 0.55f);
    // Given the layer instead of the overlay, so that it can show while the stage is faded out.
    AddLoading(view, layer);
    return view;
}
