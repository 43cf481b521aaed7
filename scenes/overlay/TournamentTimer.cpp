/*
 * Builds a clock under the HUD bar and gives its popup component a label for the time and two
 * animations. One fades the content in while the clock slides, and the other is an alarm that
 * shakes, throbs and reddens. The component and the alarm sit on nodes outside the content that
 * fades.
 */
#include "scenes/overlay/TournamentTimer.h"

#include "lobby/competition/prizes/DrellingTournamentsTimersPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "ui/tweens/LookTweens.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/TransformTweens.h"

using namespace kit;

namespace {

const Vec2 ClockSize{560, 150};
constexpr float Gap = 20;  ///< Between the HUD's bar and the clock.

/// Wobbles, throbs and reddens, over and over, until it is set back.
MBTweenAnimation& AddShake(SceneObject& owner, SceneObject& clock, Image& ground) {
    ShowHide shake(owner);
    auto& wobble = shake.Add<MBTweenRotationEulers>(0.32f);
    wobble.target = clock;
    wobble.endRotation = {0, 0, 6};
    wobble.easingMethod = EasingMethod::Curve;
    // Swings to 6 degrees at a quarter of the way and to -6 at three quarters, and ends where it
    // began, so the loop joins without a jerk.
    wobble.curve = {{0, 0}, {0.25f, 1, Ease::OutSine}, {0.75f, -1, Ease::InOutSine}, {1, 0, Ease::InSine}};
    wobble.looping = LoopType::Loop;
    auto& throb = shake.Add<MBTweenScale>(0.5f);
    throb.target = clock;
    throb.startScale = Vec3(1);
    throb.endScale = Vec3(1.1f);
    throb.looping = LoopType::PingPong;
    auto& redden = shake.Add<MBTweenColor>(0.3f);
    redden.target = ground.Object();
    redden.uiGraphicElement = ground;
    // Read at this moment, so the ground must already have its resting colour when the shake is
    // built.
    redden.startColor = ground.GetColor();
    redden.endColor = UIPalette::Red;
    return shake.Animation();
}

}  // namespace

void AddTournamentTimer(SceneObject& safeArea) {
    SceneObject& object = Node(safeArea, "TournamentTimer");
    auto& popup = object.AddComponent<DrellingTournamentsTimersPopup>();
    SceneObject& content = Node(object, "Content");
    // The top edge is 210 + 20 = 230 below the top of the safe area.
    SceneObject& clock = Node(content, "Clock", Top(ClockSize, {0, Overlay::HudBarHeight + Gap}));
    popup.showHideAnimation = ShowHide(object, content).Fade(content).Slide(clock, {0, 160}, 0.3f).Animation();

    Image& ground = Pill(clock, "Ground", Fill(), UIPalette::Night);
    // Six units larger than the ground on every side and moved behind it, so that just a thin
    // border shows.
    Pill(clock, "Rim", Fill(-6), UIPalette::Yellow).Object().SetAsFirstSibling();
    Icon(Pill(clock, "Face", Left(Vec2(124), {14, 0}), UIPalette::Yellow).Object(), "clock", Fill(14));
    Label(clock, "Caption", Term("TournamentTimer_EndsIn"), Style::Tag.Sized(32).Colored(UIPalette::Yellow),
          Fill({.left = 150, .right = 30, .top = 14, .bottom = 86}));
    // Both texts start at 150, clear of the face, which ends at 14 + 124 = 138.
    popup.timeText = Label(clock, "Time", "", Style::Heading.Sized(64), Fill({.left = 150, .right = 30, .top = 52}));
    popup.shakeAnim = AddShake(Node(object, "Shaker"), clock, ground);
}
