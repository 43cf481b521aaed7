/*
 * Builds the parts of a prize's appearance and their animations, and leaves it to the caller to
 * play them. AddPrizeStage comes first, because its overlay is the parent for the captions and
 * flights. A flight starts without looks, and AddPrizeLook appends one entry at a time to its
 * `_configs`.
 */
#include "scenes/PrizeStage.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "scenes/kit/Kit.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SmallAnimators.h"

using namespace kit;

PrizeStage AddPrizeStage(SceneObject& root, std::string tapName) {
    SceneObject& overlay = Node(root, "Overlay");
    Dim(overlay);
    Picture(overlay, "Rays", ShapeSprite("rays"), Center(Vec2(1400)), UIPalette::Yellow.WithAlpha(0.22f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -12};
    Button& tap = TapArea(overlay, std::move(tapName));
    const Ref<MBTweenAnimation> showHide = ShowHide(root, overlay).Fade(overlay).Animation();

    // The hint has a holder of its own, so that it can fade in later than the stage around it.
    SceneObject& hintHolder = Node(overlay, "HintLook");
    Text& hint = Label(hintHolder, "Hint", Term("Store_TapToContinue"), Style::Heading, BottomBand(120, 360));
    Animate(hint.Object(), Clip("Beckon", 1.2f).Loop().Pulse("", Vec3(0.06f)));
    return {.overlay = overlay,
            .tap = tap,
            .showHide = showHide,
            .hint = ShowHide(hintHolder, hint.Object()).Fade(hint.Object(), 0.4f).Animation()};
}

// The line starts empty, and needs its words before `pop` plays.
PrizeCaption AddPrizeCaption(SceneObject& overlay, const std::string& name, const Lettering& style,
                             const Place& place) {
    SceneObject& holder = Node(overlay, name + "Look");
    Text& text = Label(holder, name, "", style, place);
    return {.text = text, .pop = ShowHide(holder, text.Object()).Pop(text.Object(), 0.5f, 0.3f).Animation()};
}

MilestoneRewardMovingPoint& AddPrizeFlight(SceneObject& overlay, std::string name) {
    auto& flight = Node(overlay, std::move(name), Center(Vec2(0))).AddComponent<MilestoneRewardMovingPoint>();
    // At 0.12 apart, 8 pieces take 7 × 0.12 = 0.84 from the first to the last.
    flight._maxPiecesCount = 8;
    flight._piecesSpawnPeriod = 0.12f;
    return flight;
}

// `material` becomes the entry's name, so it should differ from look to look within one flight.
// The icon is both what waits on the stage and the point where the pieces start.
void AddPrizeLook(MilestoneRewardMovingPoint& flight, const std::string& material, const std::string& icon,
                  const PrizeLookPlace& place) {
    SceneObject& look = Node(flight.Object(), "Look_" + material);
    SceneObject& picture = Icon(look, icon, Center(Vec2(place.iconSize), place.start)).Object();
    auto& piece = picture.AddComponent<MilestoneRewardMovingPointPiece>();
    // A piece shrinks to 0.45 of its size while its speed doubles, from 0.8 to 1.6.
    piece._scaleOverLifeTime = Curve::Linear(1, 0.45f);
    piece._speedOverLifeTime = Curve::Linear(0.8f, 1.6f);

    // Decides what `countBelow` is measured from. Riding the icon, the amount hangs 200 below it
    // wherever it goes; otherwise it stays 200 below the flight's centre, whatever `start` says.
    SceneObject& countParent = place.countRidesIcon ? picture : look;
    SceneObject& countRoot =
        Pill(countParent, "Amount", Center({220, 100}, {0, -place.countBelow}), UIPalette::Ink).Object();
    Text& count = Label(countRoot, "Count", "", Style::Heading.Sized(66), Fill({.left = 20, .right = 20}));
    // Beside the pill, not inside it, so that the animation does not sit on the object that it
    // shows and hides.
    SceneObject& holder = Node(countParent, "AmountLook");
    const Ref<MBTweenAnimation> showCount = ShowHide(holder, countRoot).Pop(countRoot, 0.4f).Animation();
    // Each piece that splits off the icon carries a copy of the amount, and drops it as it leaves.
    if (place.countRidesIcon) piece._counterAnimation = showCount;
    // The clip plays on the look and finds the picture by its name, "Icon". Key times are shares
    // of the length: the swell to 1.25 peaks at 0.4 × 0.35 = 0.14.
    flight._configs.push_back({
        .Name = material,
        .VisualRoot = picture,
        .SpawnRoot = look,
        .Anim = look.AddComponent<ClipPlayer>().AddClip(
            Clip("Arrive", 0.35f).Stretch("Icon", {{0, Vec3(1)}, {0.4f, Vec3(1.25f), Ease::OutQuad}, {1, Vec3(1)}})),
        .PieceSpawnPoint = picture,
        .CountRoot = countRoot,
        .CountLabel = count,
        .ShowCountAnim = showCount,
    });
}
