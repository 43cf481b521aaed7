#include "scenes/RewardPresentation.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "lobby/screens/shop/StoreProceedingsView.h"
#include "scenes/kit/Kit.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/SmallAnimators.h"

using namespace kit;

namespace {

using Settings = MilestoneRewardMovingPoint::MoveToCenterSettings;

/// Where a reward rises from, below the middle of the screen.
constexpr Vec2 RiseFrom{0, -760};
constexpr float CountBelow = 200;

struct Material {
    const char* name;
    const char* icon;
};

constexpr Material Materials[] = {
    {"spin", "spin"},
    {"ticket", "ticket"},
    {"trainingTicket", "training_ticket"},
    {"universalTimeSlow", "hourglass"},
    {"universalDoubleScore", "double"},
    {"universalInvulnerability", "shield"},
    {StoreProceedingsView::BoostersName, "bolt"},
};

MilestoneRewardMovingPoint::MaterialConfig AddMaterial(SceneObject& flight, const Material& material) {
    SceneObject& look = Node(flight, std::string("Look_") + material.name);
    SceneObject& icon = Icon(look, material.icon, Center(Vec2(240), RiseFrom)).Object();
    auto& piece = icon.AddComponent<MilestoneRewardMovingPointPiece>();
    piece._scaleOverLifeTime = Curve::Linear(1, 0.45f);
    piece._speedOverLifeTime = Curve::Linear(0.8f, 1.6f);

    SceneObject& countRoot = Pill(look, "Amount", Center({220, 100}, {0, -CountBelow}), UIPalette::Ink).Object();
    Text& count = Label(countRoot, "Count", "", Style::Heading.Sized(66), Fill({.left = 20, .right = 20}));
    SceneObject& holder = Node(look, "AmountLook");
    MBTweenAnimation& showCount = ShowHide(holder, countRoot).Pop(countRoot, 0.4f).Animation();
    return {
        .Name = material.name,
        .VisualRoot = icon,
        .SpawnRoot = look,
        .Anim = look.AddComponent<ClipPlayer>().AddClip(
            Clip("Arrive", 0.35f).Stretch("Icon", {{0, Vec3(1)}, {0.4f, Vec3(1.25f), Ease::OutQuad}, {1, Vec3(1)}})),
        .PieceSpawnPoint = icon,
        .CountRoot = countRoot,
        .CountLabel = count,
        .ShowCountAnim = showCount};
}

MilestoneRewardMovingPoint& FlightPrototype(SceneObject& overlay) {
    SceneObject& object = Node(overlay, "RewardFlight", Center(Vec2(0)));
    auto& flight = object.AddComponent<MilestoneRewardMovingPoint>();
    flight._maxPiecesCount = 8;
    flight._piecesSpawnPeriod = 0.12f;
    for (const Material& material : Materials) flight._configs.push_back(AddMaterial(object, material));
    return flight;
}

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
    loading.SetActive(false);
    view._loading = loading;
}

}  // namespace

StoreProceedingsView& AddRewardPresentation(SceneObject& layer) {
    SceneObject& root = Node(layer, "StoreProceedings");
    auto& view = root.AddComponent<StoreProceedingsView>();
    SceneObject& overlay = Node(root, "Overlay");
    Dim(overlay);
    Picture(overlay, "Rays", ShapeSprite("rays"), Center(Vec2(1400), {0, 0}), UIPalette::Yellow.WithAlpha(0.22f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -12};
    Picture(overlay, "Glow", ShapeSprite("glow"), Center(Vec2(700)), UIPalette::White.WithAlpha(0.3f));
    view._fadeButton = TapArea(overlay, "CollectReward");
    view._showHideAnim = ShowHide(root, overlay).Fade(overlay).Animation();

    SceneObject& nameHolder = Node(overlay, "NameLook");
    Text& name = Label(nameHolder, "RewardName", "", Style::Title, Center({1000, 140}, {0, 360}));
    view._rewardName = name;
    view._setRewardNameAnim = ShowHide(nameHolder, name.Object()).Pop(name.Object(), 0.5f, 0.3f).Animation();

    SceneObject& hintHolder = Node(overlay, "HintLook");
    Text& hint = Label(hintHolder, "Hint", Term("Store_TapToContinue"), Style::Heading, BottomBand(120, 360));
    Animate(hint.Object(), Clip("Beckon", 1.2f).Loop().Pulse("", Vec3(0.06f)));
    view._tapToContinueAnim = ShowHide(hintHolder, hint.Object()).Fade(hint.Object(), 0.4f).Animation();
    view._timeToTapToContinue = 2;

    SceneObject& center = Node(overlay, "Centre", Center(Vec2(0), {0, 60}));
    view._movingPointsPrototype = FlightPrototype(overlay);
    view._showInCenterSettings = Rise(overlay, center, "First", {-520, -420}, {-300, 420}, 0.8f);
    view._moveToCenterSettings = Rise(overlay, center, "Next", {420, -500}, {260, 200}, 0.55f);
    AddLoading(view, layer);
    return view;
}
