/// The box of a gift that a friend sent: a wrapped present that opens with a tap, in place of the usual buttons.
#pragma once

#include "app/wiring/MessageEvents.h"
#include "ui/popups/MessageBoxPopup.h"

class SocialGiftMessageBoxPopup;

/// The present in the box.
class SocialGiftBox : public Component {
public:
    Ref<SocialGiftMessageBoxPopup> popup;

    /// The present's button calls it.
    void OnClick();
};

class SocialGiftMessageBoxPopup : public EventMessageBoxPopup<SocialGiftMessageEvent> {
public:
    Ref<Text> bottom_text;

    using EventMessageBoxPopup::ShowPopup;
    Task<bool> ShowPopup(Ref<MessageBoxManager> manager, std::shared_ptr<SocialGiftMessageEvent> reward) override;
    /// Collects the gift, and answers true.
    void GiftBoxOpened(SocialGiftBox& box);

private:
    Transient<std::shared_ptr<SocialGiftMessageEvent>> _reward;
};
