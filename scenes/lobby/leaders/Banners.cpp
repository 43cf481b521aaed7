/*
 * Builds the banner carousel at the top of the games page, and the milestone chest beside it.
 * BuildBanners puts a mask and the carousel on the slot, then makes three cards from a table of
 * looks and gives each the component that runs it. Every card is registered with the carousel
 * together with its dot. The chest is added last, to the slot's parent.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "lobby/competition/challenges/ChallengeInfoBar.h"
#include "lobby/screens/games/GamePartTournamentBanner.h"
#include "lobby/screens/info/InfoBars.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"

namespace LobbyScene {
namespace {

using namespace kit;

constexpr float DotsHeight = 30;

// `name` becomes the card's object name, while `title` and `text` are keys of terms and not the
// words themselves.
struct BannerLook {
    const char* name;
    const char* icon;
    const char* title;
    const char* text;
    Color color;
};

/// A rounded card: a disc with an icon on the left, a title and a line beside it.
SceneObject& AddBanner(SceneObject& slot, const BannerLook& look) {
    SceneObject& banner = Card(slot, look.name, Fill({.bottom = DotsHeight}), look.color).Object();
    SceneObject& disc = Pill(banner, "Disc", Left(Vec2(170), {24, 0}), UIPalette::Ink).Object();
    Icon(Pill(disc, "Face", Fill(8), UIPalette::White).Object(), look.icon, Fill(26));
    Label(banner, "Title", Term(look.title), Style::Heading.FlushLeft(), Fill({220, 30, 24, 110}));
    Label(banner, "Text", Term(look.text), Style::Tag.Sized(36).FlushLeft().Wrapped(), Fill({220, 30, 92, 18}));
    return banner;
}

/// The daily challenge's banner counts down its time in a pill at the top right, and a tap shows its prize.
void AddChallengeBar(const Frame& frame, SceneObject& banner) {
    auto& bar = banner.AddComponent<ChallengeInfoBar>();
    bar._challengeType = "daily";
    bar._popupTemplate = PrizePopupTemplate();
    bar._popupParent = frame.popupLayer;
    SceneObject& pill = Pill(banner, "TimeLeft", TopRight({330, 64}, {22, 18}), UIPalette::Shade).Object();
    Icon(pill, "clock", Left(Vec2(50), {10, 0}));
    bar._timerText = Label(pill, "Time", "", Style::Tag.Sized(32), Fill({.left = 64, .right = 14}));
    // The title gives way to the pill, which takes 330 + 22 = 352 from the right edge; an inset of
    // 370 leaves 18 between them. The title is found by the name that AddBanner gave it, so the
    // two must agree.
    Fill({220, 370, 24, 110}).ApplyTo(*banner.Find("Title"));
}

}  // namespace

void BuildBanners(const Frame& frame, SceneObject& slot) {
    slot.AddComponent<RectMask>();
    auto& carousel = slot.AddComponent<GamePartTournamentBanner>();
    // The whole slot takes the finger, so that a drag that starts between banners still moves them.
    Picture(slot, "Reach", nullptr, Fill(), Color::Clear).raycastTarget = true;

    const BannerLook looks[] = {
        {"StoreBanner", "cart", "Banner_Store_Title", "Banner_Store_Text", UIPalette::Orange},
        {"DailyBanner", "trophy", "Banner_Daily_Title", "Banner_Daily_Text", UIPalette::Pink},
        {"SpinBanner", "star", "Banner_Climb_Title", "Banner_Climb_Text", UIPalette::Blue},
    };
    SceneObject& dots = Row(slot, "Dots", BottomBand(DotsHeight - 6), 16).Object();
    // The index ties a look to its component, so a change to the order or the length of `looks`
    // must be followed here.
    for (int i = 0; i < 3; ++i) {
        SceneObject& banner = AddBanner(slot, looks[i]);
        if (i == 0)
            banner.AddComponent<StoreInfoBar>();
        else if (i == 1)
            AddChallengeBar(frame, banner);
        else
            banner.AddComponent<OneTimePromoInfoBar>();
        // Banner and dot are added in the same turn, so that the same index stands for both.
        carousel._banners.push_back(LayoutTransform::Of(banner));
        carousel._indicators.push_back(Pill(dots, "Dot", Center(Vec2(18)), UIPalette::White));
    }
    carousel._activeIndicatorColor = UIPalette::Yellow;
    carousel._inactiveIndicatorColor = UIPalette::White.WithAlpha(0.45f);
    carousel._maxSpeed = 0.06f;
    carousel._smoothTime = 0.12f;
    // The factor stays at 1 up to 0.6 and then falls to 0.15 at 1.
    carousel._speedByDistance = {{0, 1}, {0.6f, 1}, {1, 0.15f}};
    // The slot's mask would cut the chest off, since it hangs down past the slot's lower edge, so
    // the chest goes into the parent. BuildChallengeScreens looks for it later.
    AddMilestoneChest(*slot.Parent());
}

}  // namespace LobbyScene
