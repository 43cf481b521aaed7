/*
 * Builds the tray's screens on top of the shared overlay. BuildScreens makes the overlay first,
 * because the helpers hang their parts on its layers and on its score text: the multiplier and the
 * flying coin's path on the HUD layer, the damage frame on the touch layer, the tuning texts on
 * the game layer. The components made here receive their labels, tweens and templates as fields.
 */
#include "scenes/tray/TrayOverlay.h"

#include "minigames/framework/MinigameManager.h"
#include "minigames/tray/hud/ScoreLabel.h"
#include "minigames/tray/hud/TrayGameDebugInfo.h"
#include "minigames/tray/hud/TrayScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "ui/flights/ScoreItemMovingPoint.h"
#include "ui/tweens/LookTweens.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/TransformTweens.h"
#include "ui/widgets/UIGradient.h"

using namespace kit;

namespace TrayGame {

namespace {
// The flash starts at the given colour and ends at yellow, the label's resting colour, so a
// finished flash leaves the text as it was. Change one yellow and the other has to follow.
MBTweenBase& AddFlash(ShowHide& tweens, Text& label, Color color) {
    auto& flash = tweens.Add<MBTweenColor>(0.7f);
    flash.target = label.Object();
    flash.easingMethod = EasingMethod::None;
    flash.startColor = color;
    flash.endColor = UIPalette::Yellow;
    return flash;
}

TrayMultiplierCounter& AddMultiplier(SceneObject& hud) {
    SceneObject& pill = Pill(hud, "Multiplier", Top({270, 104}, {0, 196})).Object();
    Icon(pill, "goose", Left(Vec2(88), {18, 0}));
    auto& multiplier = pill.AddComponent<TrayMultiplierCounter>();
    multiplier.counter =
        Label(pill, "Count", "x1", Style::Title.Sized(76).Colored(UIPalette::Yellow), Right({150, 100}, {16, 0}));

    // The counter keeps the three tweens one by one, so a gain and a loss can flash differently.
    // No joint animation is taken from this ShowHide, unlike the one for the damage frame.
    ShowHide tweens(pill);
    multiplier.greenAnimation = AddFlash(tweens, *multiplier.counter, UIPalette::Green);
    multiplier.redAnimation = AddFlash(tweens, *multiplier.counter, UIPalette::Red);
    auto& pop = tweens.Add<MBTweenScale>(0.3f);
    pop.target = pill;
    pop.startScale = Vec3(1.4f);
    pop.endScale = Vec3(1);
    multiplier.scaleAnimation = pop;
    return multiplier;
}

void AddScore(const Overlay& overlay) {
    SceneObject& flight = CreateTemplate("FlyingScore");
    Center(Vec2(90)).ApplyTo(flight);
    Icon(flight, "coin");
    flight.AddComponent<ScoreItemMovingPoint>();

    auto& score = overlay.score->Object().AddComponent<ScoreLabel>();
    score._countLabel = overlay.score;
    score._multipler = AddMultiplier(overlay.hudLayer);
    score._scoreMovingPointTemplate = flight;
    // The handles are nodes of no size, there for their positions alone: they bend the path of the
    // flying coin.
    score._bezierHandlePoints = {Node(overlay.hudLayer, "FlightHandle", Center(Vec2(0), {380, 0})),
                                 Node(overlay.hudLayer, "FlightHandle", Center(Vec2(0), {260, 600}))};
}

void AddDamageFrame(SceneObject& layer) {
    // The component sits on the owner and only the frame inside is switched off. On the frame
    // itself it would go inactive together with what it has to show.
    SceneObject& owner = Node(layer, "DamageFrame");
    SceneObject& frame = Node(owner, "Frame");
    // Bands that overlap towards the screen's edge make a soft rim.
    for (const float depth : {24.f, 52.f, 84.f}) {
        // The side bands are written out: anchors from 0 to 1 stretch them over the full height,
        // and a pivot on their own edge makes the depth grow inwards.
        const Place edges[] = {TopBand(depth),
                               BottomBand(depth),
                               {{0, 0}, {0, 1}, {0, 0.5f}, {}, {depth, 0}},
                               {{1, 0}, {1, 1}, {1, 0.5f}, {}, {depth, 0}}};
        // With ordinary blending, three layers of 0.4 cover 1 - 0.6 * 0.6 * 0.6 = 0.78 of the
        // picture in the outer 24 units, two cover 0.64 up to 52, and one 0.4 up to 84.
        for (const Place& edge : edges) Picture(frame, "Edge", nullptr, edge, UIPalette::Red.WithAlpha(0.4f));
    }
    owner.AddComponent<TrayDamageFrame>().showHideAnimation = ShowHide(owner, frame).Fade(frame, 0.8f).Animation();
    frame.SetActive(false);
}

void AddDebugInfo(SceneObject& layer) {
    auto& info = Node(layer, "DebugInfo").AddComponent<TrayGameDebugInfo>();
    info.debugInfoRoot = Node(info.Object(), "Lines");
    float inset = 0;
    // The loop fills the fields through their addresses. The inset grows before each use, giving
    // 50, 100, 150, 200 and 250, so the first label in the list lies lowest.
    for (Ref<Text>* line : {&info.modificatorsLabel, &info.scoreMultipler, &info.playerSpeedLabel,
                            &info.milestoneInfoLabel, &info.playTimeLabel}) {
        *line = Label(*info.debugInfoRoot, "Line", "", Style::Tag.FlushLeft(), BottomBand(50, inset += 50, 40));
    }
}
}  // namespace

void BuildScreens() {
    const Overlay overlay =
        BuildOverlay({.gameKey = MinigameManager::MinigameName_TrayGame_Key, .addHud = HudOfClass<TrayHUD>});
    AddScore(overlay);
    AddDamageFrame(overlay.touchLayer);
    AddDebugInfo(overlay.gameLayer);
}

}  // namespace TrayGame
