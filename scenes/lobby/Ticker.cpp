/*
 * Builds the ticker, a news banner that floats above the tab bar and can be tapped. The outer
 * object holds the view, the confetti and the show and hide animations, while the card inside it
 * is what fades and slides. The view gets references to all the parts it changes: label, mascots,
 * confetti and two animations.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "lobby/screens/ticker/OnlineNotificationsView.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Bars.h"
#include "ui/tweens/ShowHide.h"

namespace LobbyScene {
namespace {

using namespace kit;

const Vec2 BannerSize{1000, 190};

/// The goose, with one thing or another to show.
SceneObject& AddMascot(SceneObject& banner, const std::string& prop) {
    SceneObject& mascot = Node(banner, "Mascot", BottomLeft(Vec2(230), {-6, 2}));
    Icon(mascot, "goose");
    SceneObject& held = Icon(mascot, prop, BottomRight(Vec2(100), {-16, 18})).Object();
    // The empty path means the held object itself, so only the prop swings and the goose stays
    // still.
    Animate(held, Clip("Wave", 0.8f).Loop().Swing("", {0, 0, 12}));
    return mascot;
}

ParticleSystem& AddConfetti(SceneObject& parent) {
    // It neither loops nor plays when enabled, so the burst of 36 comes only when something starts
    // it.
    return AddParticles(parent, "Confetti",
                        {.loop = false,
                         .playOnEnable = false,
                         .burst = 36,
                         .shape = EmitterShape::Box({900, 120, 0}, -Axis::Up),
                         .lifetime = {0.9f, 1.5f},
                         .speed = {140, 320},
                         .size = {18, 28},
                         .spin = {-300, 300},
                         .colors = {UIPalette::Yellow, UIPalette::Pink, UIPalette::Blue, UIPalette::Green},
                         .sizeOverLife = {{0, 1}, {0.8f, 1}, {1, 0}},
                         .look = ParticleLook::Confetti},
                        {0, 260, -10});
}

}  // namespace

void AddTicker(SceneObject& parent) {
    // Leaves a gap of 56 over the 200 high tab bar.
    SceneObject& object = Node(parent, "Ticker", Bottom(BannerSize, {0, TabBarHeight + 56}));
    Image& card = Card(object, "News", Fill(), UIPalette::Cream);
    SceneObject& banner = card.Object();

    auto& view = object.AddComponent<OnlineNotificationsView>();
    view._displayMessageTime = 3.5f;
    view._messageButton = Pressable(card);
    view._messageLabel = Label(banner, "Message", "", Style::Body.Sized(46).FlushLeft(), Fill({260, 30, 16, 26}));
    // The three mascots stand in the same place and differ only in what they hold, so they are
    // meant to be shown one at a time.
    for (const char* prop : {"trophy", "crown", "star"}) view.characterImages.emplace_back(AddMascot(banner, prop));
    // Hangs on the outer object, so the confetti does not fade or slide with the banner.
    view.confettiDrop = AddConfetti(object);
    view._showHideAnim = ShowHide(object, banner).Fade(banner, 0.25f).Slide(banner, {0, -140}, 0.35f).Animation();
    // The quick variant only fades, in 0.1 instead of 0.25, and sits on a child of its own, apart
    // from the first animation, though both act on the same banner.
    view._fashShowHideAnim = ShowHide(object.AddChild("FastHide"), banner).Fade(banner, 0.1f).Animation();
}

}  // namespace LobbyScene
