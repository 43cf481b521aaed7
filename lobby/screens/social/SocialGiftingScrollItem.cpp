/*
 * Runs one friend's row as a state machine over its button: Send, Sending, Sent, Waiting and
 * Timer. ChangeButtonMode makes the transitions and holds one back while Sending has not had its
 * time; ForceChangeButtonMode skips that hold. CheckState and TrueState derive the state from the
 * controller's gift balance and the friend's next gift time. A tap goes to the controller, and the
 * result comes back through ProcessGift. The avatar loads apart from all this, and a download
 * drops out when a newer request has been made.
 */
#include "lobby/screens/social/SocialGiftingScrollItem.h"

#include "app/text/TextProvider.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Texture.h"
#include "engine/network/Http.h"
#include "engine/time/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "lobby/screens/social/SocialGiftingScrollController.h"

using Mode = SocialGiftingScrollItem::ButtonState;

namespace {

constexpr auto SendKey = "SocialTab_Social_Button_Send";
constexpr auto SentKey = "SocialTab_Social_Button_Sent";
constexpr auto SendingKey = "SocialTab_Social_Button_Sending";
constexpr auto WaitingKey = "SocialTab_Social_Button_Waiting";
constexpr auto NoGiftsKey = "SocialTab_Social_No_Gifts_Available";
constexpr auto Dots = "...";

// AnimateCaption ends its own timer in any other state.
bool Animates(Mode state) { return state == Mode::Sending || state == Mode::Waiting; }

/// Only pictures from the web: no file of this machine, nor any other scheme.
bool IsWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

// Returns the height that the row takes up, 0 for one hidden for lack of a friend. A new row
// hidden this way gets no controller, which makes its CheckState do nothing.
float SocialGiftingScrollItem::SetFriend(SocialGiftingScrollController& controller,
                                         const Schema::FriendshipPtr& friendship) {
    if (!friendship || !friendship->Friend) {
        Object().SetActive(false);
        return 0;
    }
    _controller = controller;
    *_friend = friendship;
    StartAvatarDownload(friendship->Friend->Avatar);
    if (_playerName) {
        _playerName->SetLiteralText(TextProvider::GetNickname(friendship->Friend->Nickname, friendship->Friend->Id));
    }
    *_nextGiftTime = friendship->NextGiftTime;
    // Comes after _controller and _nextGiftTime are set, as it reads both.
    CheckState();
    return itemHeight;
}

void SocialGiftingScrollItem::CheckState() {
    if (!_controller) return;
    // Having no gifts outranks the rest, even a Sending that is still under way.
    if (_controller->GiftBalance() <= 0) return ForceChangeButtonMode(Mode::Waiting);
    // A time already past is cleared by ShowCountdown, which then moves on to TrueState().
    if (*_nextGiftTime) ChangeButtonMode(Mode::Timer);
    // Limited to Waiting, so that Sending and Sent run their course. When the balance goes from 0
    // to 2, a row with no next gift time passes from Waiting to Send here.
    if (*_buttonState == Mode::Waiting) ChangeButtonMode(Mode::Send);
}

void SocialGiftingScrollItem::OnSendButtonClicked() {
    if (_controller) _controller->SendFriendGift(*this);
    ChangeButtonMode(Mode::Sending);
}

// Asking for the present state does nothing, so its timers are not restarted. A change asked for
// before Sending has lasted SendingSeconds is kept in _waitSubscription, and this method is called
// again with it when _sendingFinished turns true.
void SocialGiftingScrollItem::ChangeButtonMode(Mode state) {
    if (state == *_buttonState) return;
    const std::string current(EnumName(*_buttonState));
    if (_sendButtonAnimator) _sendButtonAnimator->ResetTrigger(current);
    if (*_sendingSubscription) {
        if (!_sendingFinished->Value()) {
            // Sending shows for a while, however soon the server answers.
            *_waitSubscription =
                _sendingFinished->Filter([](bool done) { return done; }).First().Subscribe([this, state] {
                    ChangeButtonMode(state);
                });
            return;
        }
        _sendingSubscription->Dispose();
        _sendingFinished->Set(true);
    }
    // Both of these write to _sentText, so neither may outlive the state that started it.
    _animateSubscription->Dispose();
    _timerSubscription->Dispose();

    *_buttonState = state;
    if (_sendButtonAnimator) _sendButtonAnimator->SetTrigger(std::string(EnumName(state)));
    // Tappable in Send alone, so a second tap cannot send again while the first gift is on its
    // way.
    if (_sendButton) _sendButton->interactable = state == Mode::Send;
    if (_sendText) _sendText->Object().SetActive(state == Mode::Send);
    if (_sentText) _sentText->Object().SetActive(state != Mode::Send);
    switch (state) {
        case Mode::Send:
            if (_sendText) _sendText->SetText(TextProvider::Translate(SendKey));
            break;
        case Mode::Sending: {
            // Lowered before the delay starts; until it rises again, ChangeButtonMode holds
            // changes back.
            _sendingFinished->Set(false);
            *_sendingSubscription = After(SendingSeconds).Subscribe([this] { _sendingFinished->Set(true); });
            const std::string base = TextProvider::Translate(SendingKey);
            if (_sentText) _sentText->SetText(base);
            *_animateSubscription = Every(0.1).Subscribe([this, base] { AnimateCaption(base); });
            break;
        }
        case Mode::Sent:
            if (_sentText) _sentText->SetText(TextProvider::Translate(SentKey));
            break;
        case Mode::Waiting:
            if (_sentText) _sentText->SetText(TextProvider::Translate(WaitingKey));
            break;
        case Mode::Timer:
            ShowCountdown();
            *_timerSubscription = Every(1).Subscribe([this] { ShowCountdown(); });
            break;
    }
}

void SocialGiftingScrollItem::ForceChangeButtonMode(Mode state) {
    // Dropped before _sendingFinished is raised, which would otherwise set off the held change.
    // With the flag up, ChangeButtonMode then goes through at once.
    _waitSubscription->Dispose();
    if (*_sendingSubscription) {
        _sendingSubscription->Dispose();
        _sendingFinished->Set(true);
    }
    ChangeButtonMode(state);
}

void SocialGiftingScrollItem::ShowCountdown() {
    if (_controller && *_nextGiftTime && **_nextGiftTime > _controller->GetServerTimeNow()) {
        if (_sentText) _sentText->SetText(TextProvider::ConvertTime(**_nextGiftTime - _controller->GetServerTimeNow()));
        return;
    }
    // The time has come, or there was none. It is cleared before the next state is chosen, so that
    // a later CheckState does not start the countdown again.
    _timerSubscription->Dispose();
    _sendingFinished->Set(true);
    *_nextGiftTime = std::nullopt;
    ChangeButtonMode(TrueState());
}

// With a base of "Sending..." the root is "Sending", and the dots go round in four steps: none,
// one, two, three, and none again. A caption that does not begin with the root starts over from
// it.
void SocialGiftingScrollItem::AnimateCaption(const std::string& baseText) {
    if (!Animates(*_buttonState) || !_sentText) return _animateSubscription->Dispose();
    std::string base = baseText;
    if (base.ends_with(Dots)) base.resize(base.size() - 3);
    std::string text = _sentText->GetText();
    if (!text.starts_with(base)) text = base;
    if (text.ends_with(Dots)) {
        text.resize(text.size() - 3);
    } else {
        text += '.';
    }
    _sentText->SetText(text);
}

void SocialGiftingScrollItem::StartAvatarDownload(const std::string& address) {
    // Counted even when no download follows, so that an older one still under way cannot put its
    // picture on the row's new friend.
    const int download = ++*_downloads;
    if (!IsWebAddress(address) || !_playerAvatar) return;
    DownloadAvatar(address, download);
}

// The address is taken by value, as the coroutine goes on after the caller's string may be gone.
Task<> SocialGiftingScrollItem::DownloadAvatar(std::string url, int number) {
    const HttpResponse response = co_await Http::Send({.url = url, .timeoutSeconds = 20, .maxBytes = AvatarMaxBytes});
    // A different number means that the row has since been given another avatar address.
    if (*_downloads != number || !response.IsSuccess() || !_playerAvatar) co_return;
    // Whatever else came, the default picture stays.
    const auto picture = Texture::Decode(response.body, AvatarMaxPixels);
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) co_return;
    // Limits the view to AvatarPixels each way, starting at 0, 0: a picture twice that wide gives
    // 0.5, a smaller one 1. The size test above keeps zero out of the division.
    const auto share = [](int pixels) { return std::min(1.0f, static_cast<float>(AvatarPixels) / pixels); };
    _playerAvatar->texture = picture;
    _playerAvatar->SetUvRect({0, 0, share(picture->Width()), share(picture->Height())});
    _playerAvatar->SetColor(Color::White);
}

// The balance is asked before the time: with no gifts the answer is Waiting, even if the friend
// has a next gift time ahead.
Mode SocialGiftingScrollItem::TrueState() const {
    if (!_controller || _controller->GiftBalance() <= 0) return Mode::Waiting;
    if (*_nextGiftTime && **_nextGiftTime > _controller->GetServerTimeNow()) return Mode::Timer;
    return Mode::Send;
}

void SocialGiftingScrollItem::CopyNextGiftTime(const std::optional<GiftResult>& result) {
    // A result without a time leaves the known one in place.
    if (result && result->nextGiftTime) *_nextGiftTime = result->nextGiftTime;
}

void SocialGiftingScrollItem::AfterStay(Mode state) {
    *_staySubscription = After(_sentStayTime).Subscribe([this, state] { ChangeButtonMode(state); });
}

void SocialGiftingScrollItem::ProcessGift(const std::optional<GiftResult>& result) {
    if (result && result->success) {
        // Needed before the later change to Timer, which counts down to this time.
        CopyNextGiftTime(result);
        ChangeButtonMode(Mode::Sent);
        AfterStay(Mode::Timer);
        return;
    }
    const std::string message = ProcessGiftMessage(result);
    // The box appears for each failure, even with an empty message; ProcessGiftMessage has dealt
    // with the button by then.
    if (_controller && *_friend) _controller->ShowGiftNotAvailablePopup((*_friend)->Friend, message);
}

std::string SocialGiftingScrollItem::ProcessGiftMessage(const std::optional<GiftResult>& result) {
    CopyNextGiftTime(result);
    const std::string details = result ? result->GetErrorMessage("friendId") : std::string();
    // With exceptions off, text that is not JSON gives a discarded value, for which is_object() is
    // false, and the search for words below takes over. A missing result goes the same way with
    // empty details.
    const Json read = Json::parse(details, nullptr, false);
    if (read.is_object()) {
        // The server explains itself; the row goes back to what is true.
        ForceChangeButtonMode(TrueState());
        // {"message":"Too late"} gives "Too late"; a message that is not a string gives an empty
        // text.
        const auto found = read.find("message");
        return found != read.end() && found->is_string() ? found->get<std::string>() : std::string();
    }
    // These refusals keep Sending for its while, as an answer does; nothing here says that the gift went.
    using Strings::Contains;
    if (Contains(details, "code")) {
        if (Contains(details, "unopened_rewards_limit")) {
            ChangeButtonMode(Mode::Waiting);
            return {};
        }
        if (Contains(details, "cool_down_limit")) {
            CopyNextGiftTime(result);
            // If no future time is known by then, the countdown ends at once in TrueState().
            AfterStay(Mode::Timer);
            return {};
        }
        if (Contains(details, "no_friend_gifts") && !Contains(details, "no_material")) {
            ChangeButtonMode(Mode::Waiting);
            return TextProvider::Translate(NoGiftsKey);
        }
    }
    // For an unknown refusal or a missing result, Sending is cut short and the button takes the
    // state that balance and time call for.
    ForceChangeButtonMode(TrueState());
    return {};
}

void SocialGiftingScrollItem::OnCreate() {
    if (_sendText) _sendText->SetText(TextProvider::Translate(SendKey));
    if (_sentText) _sentText->SetText(TextProvider::Translate(WaitingKey));
    if (_sendText) _sendText->Object().SetActive(true);
    if (_sentText) _sentText->Object().SetActive(false);
    // No Sending is under way at the start, so the first change is not held back.
    _sendingFinished->Set(true);
}

void SocialGiftingScrollItem::OnEnable() {
    if (_sendButtonAnimator) _sendButtonAnimator->Play("SendButton_Default");
    // Brings a row that was switched off up to date. Before SetFriend has run there is no
    // controller, and the call does nothing.
    CheckState();
}
