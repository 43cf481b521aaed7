/*
 * Makes the loading manager and the two views it can show: a plain cover with tips, and one where
 * a ticket flies in, spins and breaks. The functions here only build nodes and clips and hand them
 * to the view's fields; the view components run the sequence. AddLoadingManager builds both views
 * as templates that outlast the scene, while AddSpendView can also turn any given object into a
 * view.
 */
#include "scenes/boot/LoadingViews.h"

#include "app/loading/DefaultLoadingView.h"
#include "app/loading/LoadingIndicator.h"
#include "app/loading/LoadingManager.h"
#include "app/loading/SpendResourceLoadingView.h"
#include "app/text/LoadingText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/boot/BootArt.h"
#include "ui/tweens/ShowHide.h"
#include "ui/tweens/UITweens.h"

namespace boot {
namespace {

using namespace kit;

constexpr float CoverFadeSeconds = 0.2f;
/// A scene loads in a few frames: without this the cover would be a mere flash.
constexpr float CoverHoldSeconds = 0.35f;
// Shared by the flying, spinning and breaking tickets and the sparkles' node, so that one can
// replace another without a change of size or place.
const Vec2 TicketSize{560, 560};

SceneObject& AddIndicator(SceneObject& parent) {
    SceneObject& reel = AddReel(parent, "Indicator", Bottom(Vec2(130), {0, 70})).Object();
    reel.AddComponent<LoadingIndicator>();
    return reel;
}

void AddTips(SceneObject& parent) {
    // Flush left, so that the dots do not push the words about.
    SceneObject& card = Card(parent, "TipCard", Center({940, 190}, {0, -630}), UIPalette::Cream).Object();
    Icon(card, "star", Left(Vec2(110), {36, 4}));
    // The text starts empty and LoadingText supplies it. The left margin of 170 clears the star,
    // which ends at 36 + 110 = 146.
    Text& tip = Label(card, "Tip", "", Style::Body.Sized(48).FlushLeft(), Fill({170, 30, 20, 28}));
    tip.Object().AddComponent<LoadingText>().isRandom = true;
}

DefaultLoadingView& AddDefaultView(SceneObject& object) {
    MakeScreenCanvas(object, LoadingViewOrder);
    SceneObject& cover = Node(object, "Cover");
    AddSpotlight(cover);
    AddRunningGoose(cover);
    Label(cover, "Title", Term("Loading_Title"), Style::Huge.Sized(140), Center({960, 220}, {0, 560}));
    AddTips(cover);

    // The fade works through a CanvasGroup on the cover, so one alpha reaches the ground, the
    // goose, the title and the tips together.
    ShowHide fade(object);
    auto& alpha = fade.Add<MBTweenCanvasGroup>(CoverFadeSeconds, CoverHoldSeconds);
    alpha.target = cover.AddComponent<CanvasGroup>();
    alpha.startAlpha = 1;
    alpha.endAlpha = 0;

    auto& view = object.AddComponent<DefaultLoadingView>();
    view._viewRoot = cover;
    view._showAnimation = fade.Animation();
    view._loadingIndicatorRoot = AddIndicator(cover);
    // Hidden at first. Only the cover is switched off, not the object that carries the view.
    cover.SetActive(false);
    return view;
}

// Fakes a turning coin by scale alone. The icon narrows to a twentieth of its width at 0.09 and
// 0.27 seconds and swells after each, so two edge-on moments make one whole turn. It starts and
// ends at scale 1, which lets it follow the landed ticket and give way to the halves unnoticed.
ClipPlayer& AddSpinningTicket(SceneObject& parent, const std::string& icon) {
    SceneObject& spin = Node(parent, "Spin", Center(TicketSize));
    Icon(spin, icon);
    const Vec3 edgeOn{0.05f, 1.15f, 1};
    const Vec3 swollen{1.2f, 1.2f, 1};
    return spin.AddComponent<ClipPlayer>().AddClip(
        Clip("Spin", 0.45f)
            .Scale("Icon",
                   {{0, Vec3(1)}, {0.2f, edgeOn}, {0.4f, swollen}, {0.6f, edgeOn}, {0.8f, swollen}, {1, Vec3(1)}}));
}

// Tears the ticket without a second picture: the whole icon is placed twice, and each copy is
// filled halfway from its own outer edge, so at time 0 they join into one. The left half has side
// -1 and ends at x -280, y -320, turned by 40 degrees; the right half mirrors it.
ClipPlayer& AddBreakingTicket(SceneObject& parent, const std::string& icon) {
    SceneObject& halves = Node(parent, "Break", Center(TicketSize));
    Clip tear("Break", 0.5f);
    for (const float side : {-1.f, 1.f}) {
        const std::string name = side < 0 ? "Left" : "Right";
        Image& half = Picture(halves, name, IconSprite(icon));
        half.SetFillMethod(side < 0 ? Image::Fill::LeftToRight : Image::Fill::RightToLeft);
        half.SetFillAmount(0.5f);
        // The names tie the tracks to the pictures made above. Fading waits until 0.6 of the clip,
        // 0.3 seconds, so the tear is seen before the halves vanish.
        tear.Position(name, {{0, Vec3(0)}, {0.3f, {side * 110, 30, 0}}, {1, {side * 280, -320, 0}}})
            .Rotation(name, {{0, Vec3(0)}, {1, {0, 0, side * -40}}})
            .Fade(name, {{0, 1}, {0.6f, 1}, {1, 0}});
    }
    return halves.AddComponent<ClipPlayer>().AddClip(tear);
}

SceneObject& AddSparkles(SceneObject& parent) {
    constexpr int Count = 10;
    SceneObject& sparkles = Node(parent, "Sparkles", Center(TicketSize));
    Clip burst("Burst", 0.55f);
    for (int i = 0; i < Count; ++i) {
        const std::string name = "Sparkle" + std::to_string(i);
        Picture(sparkles, name, IconSprite("sparkle"), Center(Vec2(120)));
        // Ten sparkles stand 36 degrees apart, and the reach alternates: number 0 flies 480 along
        // x, number 1 flies 340 at 36 degrees. The float 360.f keeps the division from being cut
        // to whole numbers.
        const Vec3 end = Euler(0, 0, 360.f * i / Count) * Vec3(i % 2 == 0 ? 480 : 340, 0, 0);
        // Three quarters of the way is covered in the first 0.4 of the time, so the burst starts
        // fast and then slows while the sparkles shrink to nothing.
        burst.Position(name, {{0, Vec3(0)}, {0.4f, end * 0.75f}, {1, end}})
            .Scale(name, {{0, Vec3(0.3f)}, {0.4f, Vec3(1)}, {1, Vec3(0)}});
    }
    AnimateInRealTime(sparkles, burst);
    return sparkles;
}

// Builds everything for one kind of resource under a root named after it, and returns the
// references the view needs. The two kinds share no nodes.
SpendResourceLoadingView::ResourceConfig AddResource(SceneObject& parent, const std::string& resourceName,
                                                     const std::string& icon, Color color) {
    SceneObject& root = Node(parent, resourceName);
    SceneObject& blocker = TouchArea(root, "Blocker").Object();
    SceneObject& back = Node(root, "Back");
    AddSpotlight(back, color);

    SceneObject& spent = Node(back, "Spent", Center({560, 300}, {0, 400}));
    Label(spent, "Amount", Term("Loading_Spent"), Style::Huge, Left({300, 300}));
    Icon(spent, icon, Right(Vec2(300)));

    // Values in braces are worked out from top to bottom, so the order of the fields is also the
    // order in which the remaining children of the root are made. The back is made before them
    // all.
    return {
        .ResourceName = resourceName,
        .Root = root,
        .ResourceRoot = Picture(root, "Flying", IconSprite(icon), Center(TicketSize)).Object(),
        .FlyingDuration = 0.35f,
        .MoveInRoot = blocker,
        .MoveInTarget = Node(root, "Target", Center(TicketSize)),
        // The flying ticket vanishes as it lands, and the spinning one takes its place.
        .ScaleOverLifeTime = {{0, 0.2f}, {0.999f, 1}, {1, 0}},
        .BackShowAnimation = ShowHide(Node(root, "BackAnimation"), back).Fade(back, CoverFadeSeconds).Animation(),
        .SpinAnimation = AddSpinningTicket(root, icon),
        .BreakAnimation = AddBreakingTicket(root, icon),
        .BreakParticlesRoot = AddSparkles(root),
        .SpendLabelAnimation = ShowHide(Node(root, "SpentAnimation"), spent).Pop(spent, 0, 0.3f, 0.15f).Animation(),
    };
}

SceneObject& KeptTemplate(std::string name) {
    SceneObject& object = CreateTemplate(std::move(name));
    KeepAcrossScenes(object);
    return object;
}

}  // namespace

SpendResourceLoadingView& AddSpendView(SceneObject& object) {
    MakeScreenCanvas(object, LoadingViewOrder).overrideSorting = true;
    SceneObject& content = Node(object, "Content");

    auto& view = object.AddComponent<SpendResourceLoadingView>();
    view._viewType = LoadingViewTypes::ResourceSpend;
    view._view = content;
    // The names are the view's own constants, and the icon and the ground's colour tell the two
    // resources apart.
    view._resourceConfigs = {
        AddResource(content, LoadingView::CHALLENGE_MODE_SPEND_NAME, "ticket", UIPalette::Purple),
        AddResource(content, LoadingView::ARCADE_MODE_SPEND_NAME, "training_ticket", UIPalette::Blue),
    };
    view._loadingIndicatorRoot = AddIndicator(content);
    return view;
}

LoadingManager& AddLoadingManager(SceneObject& object) {
    auto& manager = object.AddComponent<LoadingManager>();
    manager._loadingViewTemplates = {
        AddDefaultView(KeptTemplate("DefaultLoadingView")),
        AddSpendView(KeptTemplate("SpendResourceLoadingView")),
    };
    return manager;
}

}  // namespace boot
