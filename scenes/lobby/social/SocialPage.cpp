/*
 * Builds the social page: a gift counter with an invite button, a scroll list of friends, an
 * invite banner and, on the frame's popup layer, the invite popup. The counter, its button and the
 * popup are handed to MainViewSocialPart, and the list's controller receives the row template and
 * the banner. No friend rows are made here beyond that one template. Taps on a row's send button
 * and on the banner go back through listeners to the row and the part.
 */
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "lobby/screens/social/FriendGiftCounter.h"
#include "lobby/screens/social/InviteFriendsPopup.h"
#include "lobby/screens/social/MainViewSocialPart.h"
#include "lobby/screens/social/SocialGiftingScrollController.h"
#include "lobby/screens/social/SocialGiftingScrollItem.h"
#include "scenes/kit/Kit.h"
#include "scenes/lobby/Pages.h"

namespace LobbyScene {
namespace {

using namespace kit;

constexpr float CounterHeight = 210;
constexpr float BannerHeight = 390;  // Five rows fit above it.
const Vec2 RowSize{1000, 140};

FriendGiftCounter& AddGiftCounter(SceneObject& area) {
    SceneObject& card = Card(area, "Gifts", TopBand(CounterHeight, 24, 30), UIPalette::Pink).Object();
    auto& counter = card.AddComponent<FriendGiftCounter>();
    SceneObject& disc = Pill(card, "Disc", Left(Vec2(160), {24, 0}), UIPalette::Ink).Object();
    Icon(Pill(disc, "Face", Fill(7), UIPalette::Yellow).Object(), "gift", Fill(22));
    // The insets are left, right, top and bottom. The right one of 380 keeps the texts off the
    // invite button, which reaches 344 in from the card's right edge.
    counter._labelText = Label(card, "Label", "", Style::Tag.Sized(40).FlushLeft(), Fill({200, 380, 24, 110}));
    counter._counterText = Label(card, "Count", "", Style::Title.Sized(80).FlushLeft(), Fill({200, 380, 80, 20}));
    return counter;
}

/// The friend's picture over a goose, until a picture has come.
Ref<RawImage> AddAvatar(SceneObject& row) {
    SceneObject& rim = Pill(row, "Portrait", Left(Vec2(116), {18, 0}), UIPalette::Ink).Object();
    SceneObject& face = Pill(rim, "Face", Fill(6), UIPalette::Sky).Object();
    face.AddComponent<Mask>();  // A picture is cut round.
    Icon(face, "goose", Fill(14));
    auto& picture = Node(face, "Picture").AddComponent<RawImage>();
    // Clear at first, so the goose shows through; the picture needs a visible colour as well as a
    // texture before it can be seen.
    picture.SetColor(Color::Clear);
    picture.raycastTarget = false;
    return picture;
}

SocialGiftingScrollItem& RowTemplate() {
    SceneObject& object = Center(RowSize).ApplyTo(CreateTemplate("FriendRow")).Object();
    auto& row = object.AddComponent<SocialGiftingScrollItem>();
    row.itemHeight = RowSize.y;
    SceneObject& card = Card(object, "Card", Fill(), UIPalette::Cream).Object();
    row._playerAvatar = AddAvatar(card);
    row._playerName = Label(card, "Name", "", Style::Line.Sized(50).FlushLeft(), Fill({.left = 160, .right = 340}));
    Button& send = WithClick(BlankButton(card, "Send", Right({300, 112}, {20, 0})));
    send.onClick.AddListener(row, &SocialGiftingScrollItem::OnSendButtonClicked);
    row._sendButton = send;
    SceneObject& face = FaceOf(send);
    // The icon ends at 70 - 6 = 64, just where the texts begin.
    Icon(face, "gift", Left(Vec2(70), {-6, 0}));
    row._sendText =
        Label(face, "SendText", Term("SocialTab_Social_Button_Send"), Style::Heading.Sized(50), Fill({.left = 64}));
    // It shares the send text's box, so the two must not be shown together.
    row._sentText = Label(face, "SentText", "", Style::Tag.Sized(40), Fill({.left = 64}));
    return row;
}

SceneObject& AddBanner(SceneObject& area, MainViewSocialPart& part) {
    SceneObject& banner = Card(area, "InviteBanner", BottomBand(BannerHeight, 30, 30), UIPalette::Yellow).Object();
    Icon(Pill(banner, "Disc", TopLeft(Vec2(150), {30, 30}), UIPalette::White).Object(), "friends", Fill(20));
    Label(banner, "Text", Term("Social_InviteBanner"), Style::Body.Sized(44), Fill({200, 36, 26, 160}));
    Button& invite = WithClick(TextButton(banner, "InviteFromBanner", Term("Social_Invite"),
                                          Bottom({400, 130}, {0, 24}), UIPalette::Blue, "share"));
    invite.onClick.AddListener(part, &MainViewSocialPart::OnInviteFriendsButtonPressed);
    return banner;
}

/// A line for a way of inviting. The logo sprites are looked up by the provider's name.
void AddInviteLine(SceneObject& list, InviteFriendsPopup& popup, const std::string& provider) {
    SceneObject& object = Node(list, "Line", Center({760, 170}));
    auto& line = object.AddComponent<InviteFriendsLineItem>();
    SceneObject& card = Card(object, "Card", Fill(), UIPalette::White).Object();
    line.providerLogoImage = Icon(card, "", Left(Vec2(110), {24, 0}));
    line.providerLabel = Label(card, "Label", "", Style::Line.FlushLeft(), Fill({.left = 160, .right = 250}));
    line._acceptButton = WithClick(
        TextButton(card, "Invite" + provider, Term("Social_Invite"), Right({210, 110}, {24, 0}), UIPalette::Green));
    // Called last, when the logo, label and button are already set. The provider must also be a
    // key of the popup's sprite lookup, as "Mail" is.
    line.SetProviderType(provider, popup);
}

InviteFriendsPopup& BuildInvitePopup(const Frame& frame) {
    const PopupFrame dialog = Dialog(frame.popupLayer, "InviteFriendsPopup",
                                     {.size = {880, 860}, .title = Term("InviteFriends_Title"), .closeButton = true});
    auto& popup = dialog.Add<InviteFriendsPopup>();
    // There is a button to dereference because the dialog is asked for with closeButton set.
    popup._closebutton = WithClick(*dialog.close);
    // Filled before the lines are added, as each line is given the popup and its logo comes from
    // here by name.
    popup.providerSpriteLookup = {{"Link", IconSprite("share")}, {"Mail", IconSprite("mail")}};
    Label(dialog.body, "Hint", Term("InviteFriends_Hint"), Style::Body.Sized(44), TopBand(140, 30));
    SceneObject& list = Column(dialog.body, "Lines", Fill({.top = 200, .bottom = 40}), 30).Object();
    AddInviteLine(list, popup, "Link");
    AddInviteLine(list, popup, "Mail");
    return popup;
}

}  // namespace

void BuildSocialPage(const Frame& frame, MainViewSocialPart& part, SceneObject& area) {
    // The counter comes first, since the invite button is placed through its parent. The button
    // lies over the card, not in it: at 54 from the top, with a height of 150, it leaves 30 above
    // and below within the card's 24 to 234.
    part._friendGiftCounter = AddGiftCounter(area);
    part._inviteFriendsButton =
        WithClick(TextButton(*part._friendGiftCounter->Object().Parent(), "InviteFriends", Term("Social_Invite"),
                             TopRight({320, 150}, {54, 54}), UIPalette::Blue, "share"));
    part.inviteFriendsPopup = BuildInvitePopup(frame);

    // The list starts at 250, below the counter's end at 234, and runs down behind the banner,
    // which is added after it.
    ScrollView& list = ScrollList(area, "Friends", Fill({.top = CounterHeight + 40}), 18);
    auto& friends = list.Object().AddComponent<SocialGiftingScrollController>();
    friends._contentRoot = list.content->Object();
    friends._itemsPrototype = RowTemplate();
    friends._inviteFriendsBanner = AddBanner(area, part);
}

}  // namespace LobbyScene
