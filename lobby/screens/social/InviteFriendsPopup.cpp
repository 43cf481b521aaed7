/*
 * Opens and closes the popup with its sounds, and fills its lines. Setting a line's provider
 * starts the rest: SetProviderType stores the parent and then the provider, the subscription made
 * in OnCreate calls Setup, and Setup fills in logo, name and action before it decides whether the
 * line shows. The popup serves its lines as the source of logos.
 */
#include "lobby/screens/social/InviteFriendsPopup.h"

#include "app/audio/SoundManager.h"
#include "app/text/TextProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/controllers/UserController.h"

void InviteFriendsPopup::ShowPopup(float delay) {
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::WindowOpen);
    GUIPopup::ShowPopup(delay);
}

void InviteFriendsPopup::HidePopup() {
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::WindowClose);
    GUIPopup::HidePopup();
}

// Names are compared exactly, and the first match wins if a name is listed twice.
std::shared_ptr<Sprite> InviteFriendsPopup::GetSpriteByProvider(const std::string& provider) const {
    for (const SpriteLookup& entry : providerSpriteLookup) {
        if (entry.name == provider) return entry.sprite;
    }
    return nullptr;
}

int InviteFriendsPopup::GetUserId() const { return _userController ? _userController->User.Id().Value() : -1; }

void InviteFriendsPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _soundManager = container.GetService<Audio::SoundManager>();
    _userController = container.GetService<Lobby::Controller::UserController>();
    _analytics = container.GetService<Analytics::AnalyticsAggregator>();
    if (_closebutton) _closebutton->onClick.Subscribe([this] { OnCloseButtonPressed(); }).AddTo(lifetime);
}

void InviteFriendsLineItem::SetProviderType(const std::string& provider, InviteFriendsPopup& parent) {
    // The parent comes first, because setting the provider can run Setup, which asks the parent
    // for the logo.
    _parent = parent;
    _provider->Set(provider);
    Object().SetName("InviteFriendsLineItem_" + provider);
}

void InviteFriendsLineItem::Setup(const std::string& provider) {
    if (providerLogoImage) providerLogoImage->SetSprite(_parent ? _parent->GetSpriteByProvider(provider) : nullptr);
    if (providerLabel) providerLabel->SetText(TextProvider::GetInviteFriendsProviderName(provider));
    SetAction();
    // Last, because it reads back the logo, the label and the action that were set above.
    EnableBasedOnSettings();
}

void InviteFriendsLineItem::SetAction() {
    *inviteFriendsAction = [] {};
}

void InviteFriendsLineItem::EnableBasedOnSettings() {
    const std::string label = providerLabel ? providerLabel->GetText() : std::string();
    // A name wrapped in > and < counts as no name: ">abc<" hides the line, "abc" does not.
    const bool named = !label.empty() && !(label.starts_with('>') && label.ends_with('<'));
    const bool shown = !_provider->Value().empty() && providerLogoImage && providerLogoImage->GetSprite() &&
                       *inviteFriendsAction && named;
    Object().SetActive(shown);
}

void InviteFriendsLineItem::OnAcceptButtonPressed() {
    // Calling an empty std::function throws, so a tap that comes before SetAction has run is
    // ignored.
    if (*inviteFriendsAction) (*inviteFriendsAction)();
}

void InviteFriendsLineItem::OnCreate() {
    if (_acceptButton) *_acceptClick = _acceptButton->onClick.Subscribe([this] { OnAcceptButtonPressed(); });
    *_providerChanges = _provider->Subscribe([this](const std::string& provider) {
        // An empty provider is ignored, so the line is left as it was.
        if (!provider.empty()) Setup(provider);
    });
}
