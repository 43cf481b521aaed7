/*
 * Shows a friend's gift and turns the tap on the present into the answer of the box. ShowPopup
 * keeps the event and waits; SocialGiftBox passes the tap to GiftBoxOpened, which runs the event's
 * first callback and then answers through the usual OK path.
 */
#include "lobby/screens/social/SocialGiftMessageBoxPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void SocialGiftBox::OnClick() {
    if (popup) popup->GiftBoxOpened(*this);
}

Task<bool> SocialGiftMessageBoxPopup::ShowPopup(Ref<MessageBoxManager> manager,
                                                std::shared_ptr<SocialGiftMessageEvent> reward) {
    *_reward = reward;
    Task<bool> answer = BeginAnswer(manager);
    if (text) {
        text->Object().SetActive(!reward->text.empty());
        text->SetLiteralText(reward->text);
    }
    if (bottom_text) {
        bottom_text->Object().SetActive(!reward->bottom_text.empty());
        bottom_text->SetLiteralText(reward->bottom_text);
    }
    if (okButton) okButton->Object().SetActive(false);
    if (cancelButton) cancelButton->Object().SetActive(false);
    MessageBoxPopup::ShowPopup();
    try {
        // Awaited inside the try, so that a cancelled box answers false instead of throwing.
        co_return co_await std::move(answer);
    } catch (const Cancelled&) {
        co_return false;
    }
}

void SocialGiftMessageBoxPopup::GiftBoxOpened(SocialGiftBox&) {
    if (*_reward && !(*_reward)->onComplete.empty() && (*_reward)->onComplete[0]) (*_reward)->onComplete[0]();
    MessageBoxPopup::OnOkClick();
}
