/*
 * Builds two message boxes, one for rewards and one for friends' gifts, and hands them to the
 * MessageBoxManager. Each box is a dialog with a round badge on its top edge, texts that start
 * empty, and a popup component that holds references to the parts it has to fill or show. The
 * reward box carries one hidden cell as a template for its row of rewards, while the gift box has
 * a present that is opened by a tap.
 */
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "lobby/competition/rewards/RewardMessageBoxPopup.h"
#include "lobby/screens/social/SocialGiftMessageBoxPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Frame.h"
#include "scenes/lobby/LobbyScene.h"
#include "ui/popups/MessageBoxManager.h"
#include "ui/widgets/SmallAnimators.h"

namespace LobbyScene {
namespace {

using namespace kit;

constexpr float BadgeSize = 190;

/// The icon of each balance name.
std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> RewardIcons() {
    // On the left is the balance name that a reward is matched by, on the right the name of the
    // icon sprite. A name that is missing here has no picture in the list.
    const std::pair<const char*, const char*> icons[] = {
        {"friendGift", "gift"},
        {"spin", "spin"},
        {"ticket", "ticket"},
        {"trainingTicket", "training_ticket"},
        {"cutTimer", "clock"},
        {"universalDoubleScore", "double"},
        {"universalInvulnerability", "shield"},
        {"universalTimeSlow", "hourglass"},
    };
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites;
    for (const auto& [name, icon] : icons) sprites.emplace_back(name, IconSprite(icon));
    return sprites;
}

Text& AddMessage(SceneObject& body, const Place& place, const Lettering& style) {
    Text& message = Label(body, "Message", "", style, place);
    message.SetRichText(false);  // Names of friends come in it.
    return message;
}

// The badge hangs on the body's parent, and is lifted by half its size, 190 / 2 = 95, so that its
// middle lies on the parent's top edge. The disc is inset by 10 on each side, which leaves an ink
// ring around a disc of 170, and the icon is inset by 22 more, to 126.
void AddBadge(const PopupFrame& frame, const std::string& icon, Color color) {
    SceneObject& rim =
        Pill(*frame.body.Parent(), "Badge", Top(Vec2(BadgeSize), {0, -BadgeSize / 2}), UIPalette::Ink).Object();
    Icon(Pill(rim, "Disc", Fill(10), color).Object(), icon, Fill(22));
}

RewardMessageBoxPopup& AddRewardBox(SceneObject& parent) {
    const PopupFrame frame = Dialog(parent, "RewardPopup", {.size = {920, 900}});
    AddBadge(frame, "chest", UIPalette::Yellow);
    auto& box = frame.Add<RewardMessageBoxPopup>();
    box.text = AddMessage(frame.body, TopBand(200, 60), Style::Body);
    SceneObject& row = Row(frame.body, "Rewards", TopBand(230, 280), 20).Object();
    SceneObject& cell = Node(row, "Reward", Center({170, 230}));
    auto& image = cell.AddComponent<RewardImageBox>();
    image.sprites = RewardIcons();
    Picture(cell, "Glow", ShapeSprite("glow"), Center(Vec2(240), {0, 20}), UIPalette::Yellow.WithAlpha(0.6f));
    image.rewardImage = Icon(cell, "", Top(Vec2(160)));
    image.countText = Label(cell, "Count", "", Style::Heading.Sized(60), BottomBand(70));
    // The cell only serves as a template, so it is switched off and does not show as an empty
    // reward in the row.
    cell.SetActive(false);
    box.rewardImageTemplate = image;
    box.layoutGroup = row;
    // The parts are stacked by hand: message from 60 to 260, rewards from 280 to 510, this text
    // from 520 to 620. A taller part needs the ones below it moved too.
    box.bottom_text = AddMessage(frame.body, TopBand(100, 520), Style::Caption.Sized(44));
    // A button that the reward does not name leaves no gap.
    const Vec2 size{390, ButtonSize::Medium.y};
    SceneObject& buttons = Row(frame.body, "Buttons", BottomBand(size.y), 40).Object();
    box.cancelButton = TextButton(buttons, "RewardCancel", "", Center(size), UIPalette::Blue);
    box.okButton = TextButton(buttons, "RewardOK", "", Center(size));
    return box;
}

SocialGiftMessageBoxPopup& AddGiftBox(SceneObject& parent) {
    const PopupFrame frame = Dialog(parent, "SocialGiftPopup", {.size = {880, 900}});
    AddBadge(frame, "friends", UIPalette::Pink);
    auto& box = frame.Add<SocialGiftMessageBoxPopup>();
    box.text = AddMessage(frame.body, TopBand(110, 50), Style::Body.Sized(56));
    box.bottom_text = AddMessage(frame.body, TopBand(80, 170), Style::Caption.Sized(44));

    SceneObject& spot = Node(frame.body, "Present", Bottom(Vec2(420), {0, 20}));
    Picture(spot, "Glow", ShapeSprite("rays"), Center(Vec2(520)), UIPalette::Yellow.WithAlpha(0.55f))
        .Object()
        .AddComponent<Rotator>()
        ._axis = {0, 0, -30};
    Button& open = WithClick(Pressable(Icon(spot, "gift", Center(Vec2(300)))));
    // The wobble clip below finds the present by this name, relative to the spot, so the two must
    // change together.
    open.Object().SetName("OpenGift");
    Animate(spot, Clip("Wobble", 1.4f).Loop().Pulse("OpenGift", Vec3(0.07f)));
    auto& present = spot.AddComponent<SocialGiftBox>();
    present.popup = box;
    open.onClick.AddListener(present, &SocialGiftBox::OnClick);
    return box;
}

}  // namespace

// Both boxes are built under the manager's own object, so they live as long as it does and not as
// long as the lobby.
void AddLobbyBoxes(MessageBoxManager& manager) {
    manager.rewardPopup = AddRewardBox(manager.Object());
    manager.socialGiftPopup = AddGiftBox(manager.Object());
}

}  // namespace LobbyScene
