/*
 * Builds the template of a full-screen prize popup and the template of the scene that shows the
 * prize. The popup component receives the scene's template and a parent node for it, so the scene
 * is not placed in the popup here. One integer animator parameter picks which of three prizes
 * comes in. Clips find their nodes by path from the animator's object, so the node names and the
 * paths spelled in AddSequence must change together.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/ui/BackKey.h"
#include "lobby/competition/prizes/RealGoldEnvironment.h"
#include "lobby/competition/prizes/RealGoldPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"
#include "ui/tweens/ShowHide.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;
using RealGold::RealGoldEnvironment;

constexpr float StageRise = 250;  ///< The prize's middle, above the screen's.
const Vec2 ArtSize{800, 640};

// The name becomes the node's name and must equal the prize passed to AddSequence; the art is a
// file name under ui/prizes/.
struct PrizeLook {
    const char* name;
    const char* art;
    Color glow;
};

/// A period's prize, on its own glow. The animator brings it in and keeps it shining.
SceneObject& AddPrize(SceneObject& stage, const PrizeLook& look) {
    SceneObject& prize = Node(stage, look.name);
    Picture(prize, "Glow", ShapeSprite("glow"), Center(Vec2(1100)), look.glow.WithAlpha(0.55f));
    Picture(prize, "Art", Sprite::Load(std::string("ui/prizes/") + look.art), Center(ArtSize)).SetPreserveAspect(true);
    return prize;
}

/// Comes down big, bounces into place and sparkles; then breathes until the popup goes.
void AddSequence(Animator& animator, const std::string& state, const std::string& prize, int flag) {
    // Paths start below the object that holds the animator: for "Daily" the art is
    // "Stage/Daily/Art".
    const std::string art = "Stage/" + prize + "/Art", glow = "Stage/" + prize + "/Glow";
    // The art grows from 0.15, overshoots to 1.12 wide by 0.92 high, rebounds to 0.96 by 1.05 and
    // ends at 1, while its turn runs from -25 through 4 to 0. Ending unscaled and unturned lets
    // the looping state take over from a neutral pose.
    animator.graph.State(state + "In",
                         Clip(state + "In", 0.7f)
                             .Stretch(art, {{0, Vec3(0.15f)},
                                            {0.55f, Vec3(1.12f, 0.92f, 1), Ease::OutBack},
                                            {0.8f, Vec3(0.96f, 1.05f, 1), Ease::InOutSine},
                                            {1, Vec3(1), Ease::OutSine}})
                             .Turn(art, {{0, {0, 0, -25}}, {0.55f, {0, 0, 4}, Ease::OutBack}, {1, {0, 0, 0}}})
                             .Fade(glow, {{0, 0}, {0.5f, 1}}));
    animator.graph.State(state + "Shine", Clip(state + "Shine", 2.4f)
                                              .Loop()
                                              .Pulse(art, Vec3(0.035f))
                                              .Swing(art, {0, 0, 2.5f})
                                              .Pulse(glow, Vec3(0.08f), 1, 0.25f));
    // One parameter serves the three prizes, whatever its name says: with the value 2 just
    // "WeeklyIn" starts, and with a value that matches no flag the animator stays in "Waiting".
    animator.graph.Transition("Waiting", state + "In")
        .IfEqual(RealGold::AnimationConsts::ANIMATION_DailyFlag, flag)
        .Instant();
    animator.graph.Transition(state + "In", state + "Shine").Fade(0.2f);
}

SceneObject& EnvironmentTemplate() {
    SceneObject& object = Fill().ApplyTo(CreateTemplate("RealGoldEnvironment")).Object();
    Picture(object, "Rays", ShapeSprite("rays"), Center(Vec2(1800), {0, StageRise}), UIPalette::Yellow.WithAlpha(0.28f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -9};
    // The stage is a point without size, and the prizes are centred on it. The shadow lies 300
    // below that point, near the lower edge of the art, whose box reaches 320 down.
    SceneObject& stage = Node(object, "Stage", Center(Vec2(0), {0, StageRise}));
    Pill(stage, "Shadow", Center({620, 90}, {0, -300}), UIPalette::Ink.WithAlpha(0.35f));

    auto& environment = object.AddComponent<RealGoldEnvironment>();
    environment._dailyPrize = AddPrize(stage, {"Daily", "coins", UIPalette::Yellow});
    environment._weeklyPrize = AddPrize(stage, {"Weekly", "bars", UIPalette::Orange});
    environment._monthlyPrize = AddPrize(stage, {"Monthly", "chest", UIPalette::Pink});

    auto& animator = object.AddComponent<Animator>();
    animator.graph.State("Waiting");
    AddSequence(animator, "Daily", "Daily", 1);
    AddSequence(animator, "Weekly", "Weekly", 2);
    AddSequence(animator, "Monthly", "Monthly", 3);
    environment._animator = animator;
    return object;
}

}  // namespace

SceneObject& PrizePopupTemplate() {
    SceneObject& object = Fill().ApplyTo(CreateTemplate("RealGoldPopup")).Object();
    const PopupFrame frame = Sheet(object, "Screen", true);
    // Deeper than the usual dim: the prize stands out from a busy page.
    Picture(frame.content, "Shade", nullptr, Fill(), UIPalette::Dim.WithAlpha(0.5f));
    auto& popup = object.AddComponent<RealGoldPopup>();
    popup.showHideAnimation = frame.animation;
    // A tap on the backdrop, the OK button and the close button call the same handler, so a change
    // to closing is made in one place.
    TapArea(frame.content, "PrizeBackdrop").onClick.AddListener(popup, &RealGoldPopup::OnCloseClick);
    popup._environmentTemplate = EnvironmentTemplate();
    popup._environmentParent = Node(frame.content, "Prize");
    Ribbon(frame.content, Term("RealGold_Title"), Top({900, 190}, {0, 150}), UIPalette::Orange);

    // The panel waits for the prize to arrive, then slides up.
    SceneObject& look = Node(frame.content, "PanelLook");
    SceneObject& panel = Panel(look, "Panel", BottomBand(600, 130, 60)).Object();
    // This animation is separate from the popup's own show and hide, so the popup can start it at
    // another moment. The panel comes up from 500 below.
    popup._showUiAnim = ShowHide(look, panel).Fade(panel, 0.2f).Slide(panel, {0, -500}, 0.4f).Animation();
    popup._goldCountLabel =
        Label(panel, "Prize", "", Style::Heading.Sized(72).Colored(UIPalette::Orange).Wrapped(), TopBand(200, 60, 60));
    Label(panel, "Terms", Term("RealGold_Terms"), Style::Caption.Sized(40), TopBand(120, 260, 70));
    WithClick(TextButton(panel, "RealGoldOK", Term("Button_OK"), Bottom(ButtonSize::Medium, {0, 60})))
        .onClick.AddListener(popup, &RealGoldPopup::OnCloseClick);
    Button& close = IconButton(frame.content, "Close", "close", TopRight(ButtonSize::Round, {40, 60}), UIPalette::Red);
    WithClick(close).onClick.AddListener(popup, &RealGoldPopup::OnCloseClick);
    close.Object().AddComponent<BackKey>();
    return object;
}

}  // namespace LobbyScene
