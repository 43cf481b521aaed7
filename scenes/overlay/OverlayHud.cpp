/*
 * Builds the sheet that stays on screen during play and wires it to the HUD component that
 * `options.addHud` puts on its root. The pause button and the sheet's animation go to that
 * component, and the hearts' loss animations go to an attempts counter on a node of its own. The
 * score label is made on request, so the `score` handed back stays unset for a game that turns it
 * off.
 */
#include "scenes/overlay/OverlayHud.h"

#include "engine/ui/BackKey.h"
#include "minigames/framework/GUIAttemptsCounterControl.h"
#include "scenes/kit/Kit.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/TransformTweens.h"

using namespace kit;

namespace {

constexpr int Attempts = 3;
constexpr float Margin = 36;
constexpr float HeartSize = 80;

/// The heart swells and bursts, leaving its hollow. The animation sits on `owner`, to end even if the HUD hides.
MBTweenAnimation& AddHeart(SceneObject& row, SceneObject& owner) {
    SceneObject& hollow = Icon(row, "heart_empty", Center(Vec2(HeartSize))).Object();
    ShowHide loss(owner);
    auto& burst = loss.Add<MBTweenScale>(0.55f);
    // A child of the hollow, so that shrinking the full heart to nothing uncovers the empty one.
    burst.target = Icon(hollow, "heart").Object();
    burst.startScale = Vec3(1);
    burst.endScale = Vec3(0);
    burst.easingMethod = EasingMethod::Curve;
    // Scale runs from 1 to 0, so a negative value overshoots upwards: -0.7 at 0.4 gives 1.7 times
    // the size after 0.22 s.
    burst.curve = {{0, 0}, {0.4f, -0.7f, Ease::OutQuad}, {1, 1, Ease::InQuad}};
    return loss.Animation();
}

void AddAttempts(const PopupFrame& frame) {
    SceneObject& pill = Pill(frame.body, "Attempts", TopRight({286, 108}, {Margin, Margin + 14})).Object();
    SceneObject& row = Row(pill, "Hearts", Fill(), 2).Object();
    auto& counter = Node(frame.root, "AttemptsCounter").AddComponent<GUIAttemptsCounterControl>();
    for (int i = 0; i < Attempts; ++i) counter.failAttemptsAnimations.emplace_back(AddHeart(row, counter.Object()));
}

}  // namespace

OverlayHud AddOverlayHud(SceneObject& parent, const OverlayOptions& options) {
    const PopupFrame frame = Sheet(parent, "HUD");
    MinigameHUD& hud = options.addHud(frame.root);
    hud.showHideAnimation = frame.animation;
    hud.pauseButton = IconButton(frame.body, "Pause", "pause", TopLeft(ButtonSize::Round, Vec2(Margin)));
    hud.pauseButton->onClick.AddListener(hud, &MinigameHUD::PauseMinigame);
    hud.pauseButton->Object().AddComponent<BackKey>();
    AddAttempts(frame);

    Ref<Text> score;
    if (options.scoreLabel) score = Label(frame.body, "Score", "0", Style::Huge.Sized(140), Top({410, 170}, {0, 22}));
    return {hud, frame.content, score};
}
